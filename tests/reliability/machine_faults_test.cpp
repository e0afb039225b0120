// The program against what the machine does to its data folder: another game already running
// on it, a read-only folder, a full disk, an unreadable store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/data_folder_lock.h"
#include "engine/platform/player_prefs.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "tests/reliability/run_game.h"

namespace {
namespace fs = std::filesystem;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;
using reliability::RunGame;

TEST(MachineFaults, SecondGameOnOneFolderSaysSoAndWritesNothing) {
  TempDir dir;
  WriteText(dir / "data/prefs.json", R"({"int": {"iGameNum": 0, "iChapter": 2}, "string": {}})");
  engine::DataFolderLock::Outcome outcome;
  std::string error;
  auto first = engine::DataFolderLock::Acquire(dir / "data", outcome, error);  // the game already running
  ASSERT_TRUE(first) << error;
  reliability::Run run = RunGame(dir, "wait 5\n");
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_NE(run.log.find("already running with the data folder " + (dir / "data").string()), std::string::npos)
      << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), R"({"int": {"iGameNum": 0, "iChapter": 2}, "string": {}})");
  first.reset();
  run = RunGame(dir, "wait 5\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(ReadText(dir / "data/prefs.json").find("sClearInfo"), std::string::npos);
}

TEST(MachineFaults, TwoGamesStartedOnOneFolder) {
  TempDir first, second;
  engine::test::WriteText(first / "run.txt", "wait 3000\n");  // a long session
  pid_t running = reliability::StartGame(first, {});
  ASSERT_GT(running, 0);
  // The second game uses the first one's folder, once the first has started.
  const fs::path folder = first / "data";
  for (int i = 0; i < 500 && !fs::exists(folder / "prefs.json"); ++i) ::usleep(10000);
  ASSERT_TRUE(fs::exists(folder / "prefs.json"));
  reliability::Run run = RunGame(second, "wait 5\n", "--data-dir '" + folder.string() + "'");
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_NE(run.log.find("already running with the data folder " + folder.string()), std::string::npos) << run.log;
}

TEST(MachineFaults, PlayThatCannotOpenIsABadCommandLine) {
  for (const char* target : {"9:1", "1:99", "1:1:5"}) {
    TempDir dir;
    reliability::Run run = RunGame(dir, "wait 10\n", std::string("--play ") + target);
    EXPECT_EQ(run.status, 2) << target << "\n" << run.log;
    EXPECT_NE(run.log.find(std::string("--play ") + target), std::string::npos) << run.log;
  }
}

}  // namespace

namespace {

constexpr const char* kProgress =
    R"({"int": {"iGameNum": 3, "iChapter": 2, "iPopIntro": 1}, "string": {"sClearInfo": "1,1,0"}})";

// A tmpfs of its own at folder, so its size and its read-only state are the test's to set.
class OwnMount {
 public:
  explicit OwnMount(const fs::path& folder, const std::string& size) : folder_(folder) {
    fs::create_directories(folder);
    mounted_ =
        ::geteuid() == 0 &&
        std::system(("mount -t tmpfs -o size=" + size + " tmpfs '" + folder.string() + "' 2>/dev/null").c_str()) == 0;
  }
  ~OwnMount() {
    if (mounted_) std::system(("umount '" + folder_.string() + "'").c_str());
  }
  bool mounted() const { return mounted_; }
  bool MakeReadOnly() { return std::system(("mount -o remount,ro '" + folder_.string() + "'").c_str()) == 0; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// How much the band at the top of the window, where the toast shows, differs between two shots
// of the same screen: the mean difference of its pixels' channels.
double ToastBandDifference(const TempDir& a, const TempDir& b, const std::string& shot) {
  std::string error;
  auto first = engine::SdlPictureLoader().Load(a / "shots" / (shot + ".png"), &error);
  auto second = engine::SdlPictureLoader().Load(b / "shots" / (shot + ".png"), &error);
  if (!first || !second) {
    ADD_FAILURE() << error;
    return 0;
  }
  double sum = 0;
  int count = 0;
  for (int y = 20; y < 100; ++y)
    for (int x = 40; x < 440; ++x, ++count) {
      engine::Color32 p = first->GetPixel(x, first->height() - 1 - y),
                      q = second->GetPixel(x, second->height() - 1 - y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return sum / (3.0 * count);
}

const std::string kShotTitle = "wait 5\nshot title\n";

std::string Shots(const TempDir& dir) { return "--screenshot-dir '" + (dir / "shots").string() + "'"; }

TEST(MachineFaults, UnreadableStoreIsLeftAloneAndThePlayerIsTold) {
  TempDir dir, healthy;
  fs::create_directories(dir / "data");
  ASSERT_EQ(::mkfifo((dir / "data/prefs.json").c_str(), 0600), 0);
  reliability::Run run = RunGame(dir, kShotTitle, Shots(dir));
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("prefs.json cannot be read (it is not a regular file)"), std::string::npos) << run.log;
  EXPECT_TRUE(fs::is_fifo(dir / "data/prefs.json"));
  RunGame(healthy, kShotTitle, Shots(healthy));
  EXPECT_GT(ToastBandDifference(dir, healthy, "title"), 15) << "the toast shows";
}

// A clear the disk cannot take: the old store stays whole, the log and the screen say so.
void ExpectNothingLost(const TempDir& dir, const reliability::Run& run) {
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), kProgress);
  EXPECT_NE(run.log.find("Could not save preferences to " + (dir / "data/prefs.json").string()), std::string::npos)
      << run.log;
  for (const auto& entry : fs::directory_iterator(dir / "data"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(MachineFaults, ReadOnlyFolderLosesNothing) {
  TempDir dir, healthy;
  OwnMount mount(dir / "data", "1m");
  if (mount.mounted()) {
    WriteText(dir / "data/prefs.json", kProgress);
    ASSERT_TRUE(mount.MakeReadOnly());
  } else if (::geteuid() != 0) {
    WriteText(dir / "data/prefs.json", kProgress);
    fs::permissions(dir / "data", fs::perms::owner_read | fs::perms::owner_exec);
  } else {
    GTEST_SKIP() << "root without a mount of its own cannot make a read-only folder";
  }
  // Chapter 2 is the progress chapter: opening its first puzzle and filling a cell saves the board.
  const std::string script = "wait 6\nkey right\nkey fill\nwait 1\nshot board\n";
  reliability::Run run = RunGame(dir, script, "--play 2:1 " + Shots(dir));
  ExpectNothingLost(dir, run);
  WriteText(healthy / "data/prefs.json", kProgress);
  RunGame(healthy, script, "--play 2:1 " + Shots(healthy));
  EXPECT_GT(ToastBandDifference(dir, healthy, "board"), 15) << "the toast shows";
  std::error_code ec;
  fs::permissions(dir / "data", fs::perms::owner_all, fs::perm_options::add, ec);
}

TEST(MachineFaults, FullDiskLosesNothing) {
  TempDir dir;
  OwnMount mount(dir / "data", "64k");
  if (!mount.mounted()) GTEST_SKIP() << "needs root to mount a small tmpfs";
  WriteText(dir / "data/prefs.json", kProgress);
  // Fill what is left, so the next write of the store cannot be stored.
  std::system(("dd if=/dev/zero of='" + (dir / "data/filler").string() + "' bs=4k 2>/dev/null").c_str());
  reliability::Run run = RunGame(dir, "wait 6\nkey right\nkey fill\nwait 1\n", "--play 2:1");
  ExpectNothingLost(dir, run);
}

// A reset the disk cannot take says so and changes nothing, here or in the cloud; once space is
// free again the progress is all there.
TEST(MachineFaults, ResetOnAFullDiskChangesNothing) {
  TempDir dir;
  OwnMount mount(dir / "data", "64k");
  if (!mount.mounted()) GTEST_SKIP() << "needs root to mount a small tmpfs";
  std::string solved;
  for (int slot = 0; slot < 280; ++slot) solved += std::string(slot ? "," : "") + (slot < 5 ? "1" : "0");
  const std::string progress = R"({"int": {"iGameNum": 3, "iChapter": 3, "iPopIntro": 1, "iPopHowMain": 1}, )"
                               R"("string": {"sClearInfo": ")" +
                               solved + R"("}})";
  WriteText(dir / "data/prefs.json", progress);
  WriteText(dir / "cloud/save_data", "3_" + solved + "_0");
  std::system(("dd if=/dev/zero of='" + (dir / "data/filler").string() + "' bs=4k 2>/dev/null").c_str());
  const std::string set = "Popup/UIResolution/PopupSet/Content/";
  reliability::Run run = RunGame(dir,
                                 "wait 8\ntap 384 1012\nwait 3\ntap Screen/UIResolution/MainScreen/Content/Ui1/"
                                 "BtnSetting\nwait 1\ntap " +
                                     set +
                                     "Resetall\nwait 0.8\n"
                                     "tap Popup/UIResolution/PopupResetAll/Content/BtnYes\nwait 4\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("the reset of all puzzles could not be saved; nothing was reset"), std::string::npos)
      << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), progress);
  EXPECT_EQ(ReadText(dir / "cloud/save_data"), "3_" + solved + "_0") << "the cloud keeps the progress too";
  // With space again the next start holds what a start from the same progress holds.
  fs::remove(dir / "data/filler");
  run = RunGame(dir, "wait 8\n");
  EXPECT_EQ(run.status, 0) << run.log;
  TempDir untouched;
  WriteText(untouched / "data/prefs.json", progress);
  WriteText(untouched / "cloud/save_data", "3_" + solved + "_0");
  RunGame(untouched, "wait 8\n");
  engine::PrefStore after(dir / "data/prefs.json"), expected(untouched / "data/prefs.json");
  EXPECT_EQ(after.GetInt("iChapter"), expected.GetInt("iChapter"));
  EXPECT_EQ(after.GetString("sClearInfo"), expected.GetString("sClearInfo"));
  EXPECT_FALSE(after.HasKey("iResetPending"));
}

}  // namespace
