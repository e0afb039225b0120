// What the machine and the player's hands can do to the preference file: links, FIFOs, folders
// and unreadable files in its place, hand-written numbers, leftovers of killed writers, and
// batches that must reach the disk whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using test::WriteText;

constexpr const char* kStored = R"({"int": {"iChapter": 4}, "string": {}})";

// Runs check in a child process that cannot read what root could; its exit status is the result.
bool InChildWithoutRoot(const std::function<bool()>& check) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file the store cannot read is reported, left as it is, and nothing is written over it.
struct UnreadableCase {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* reported;
};

class PrefStoreUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(PrefStoreUnreadable, IsLeftInPlaceAndTheRunDoesNotSave) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);  // the child without root works in it too
  const fs::path file = dir / "prefs.json";
  GetParam().make(file);
  const auto before = fs::symlink_status(file).type();
  EXPECT_TRUE(InChildWithoutRoot([&] {
    LogCapture log;
    PrefStore store(file);
    store.SetInt("iChapter", 9);
    return store.savingDisabled() && store.GetInt("iChapter") == 9 && log.lines().size() == 1 &&
           log.Contains(LogLevel::Error, file.string()) && log.Contains(GetParam().reported) &&
           log.Contains("left where it is");
  }));
  EXPECT_EQ(fs::symlink_status(file).type(), before);
  if (before == fs::file_type::regular) {
    EXPECT_EQ(ReadText(file), kStored);
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path(), file) << "nothing else is written: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreUnreadable,
    testing::Values(
        UnreadableCase{"NoReadPermission",
                       [](const fs::path& f) {
                         WriteText(f, kStored);
                         fs::permissions(f, fs::perms::none);
                       },
                       "Permission denied"},
        UnreadableCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); },
                       "not a regular file"},
        UnreadableCase{"Folder", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
        UnreadableCase{"LinkToDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "symbolic link"},
        UnreadableCase{"DanglingLink", [](const fs::path& f) { fs::create_symlink("made/by/the/game.json", f); },
                       "symbolic link"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.what; });

TEST(PrefStore, FileBeyondTheSizeLimitIsDamage) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  WriteText(file, R"({"int": {"a": 1}, "string": {"s": ")" + std::string(PrefStore::kMaxFileBytes, 'x') + "\"}}");
  LogCapture log;
  PrefStore store(file);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than"));
  store.SetInt("a", 2);
  EXPECT_TRUE(store.lastWriteOk());
  EXPECT_LT(fs::file_size(file), 100u);
}

// In a shared folder a link could point the store's writes at another user's file.
TEST(PrefStore, LeavesALinkAndItsTargetAlone) {
  TempDir dir;
  const fs::path target = dir / "elsewhere/real-prefs.json";
  WriteText(target, "not the game's own");
  fs::create_symlink("elsewhere/real-prefs.json", dir / "prefs.json");
  LogCapture log;
  PrefStore store(dir / "prefs.json");
  store.SetInt("iChapter", 5);
  EXPECT_TRUE(store.savingDisabled());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is a symbolic link"));
  EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
  EXPECT_EQ(ReadText(target), "not the game's own");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator()), 1);
}

// The damaged file stays until its copy is stored; a store missing next to such a copy (a kill
// in an older repair) comes back from the copy.
TEST(PrefStore, RepairKeepsTheDamagedBytesAndAMissingStoreComesBackFromThem) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  const std::string damaged = R"({"int": {"iChapter": 3, "iBad": "x"}, "string": {"sClearInfo": "1,1,0"}})";
  WriteText(file, damaged);
  {
    LogCapture log;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("iChapter"), 3);
  }
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path() != file) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0].filename().string().find("prefs.json.damaged-"), std::string::npos);
  EXPECT_EQ(ReadText(copies[0]), damaged);
  EXPECT_EQ(fs::status(copies[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  fs::remove(file);
  LogCapture log;
  PrefStore recovered(file);
  EXPECT_EQ(recovered.GetInt("iChapter"), 3);
  EXPECT_EQ(recovered.GetString("sClearInfo"), "1,1,0");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "recovered 2 entries from the damaged copy " + copies[0].string()));
  EXPECT_EQ(PrefStore(file).GetInt("iChapter"), 3) << "the recovered store is written";
}

// A replaced store keeps the mode the player gave it; a new one is the user's alone.
TEST(PrefStore, ModesDoNotWiden) {
  TempDir dir;
  const fs::path folder = dir / "new/data";
  PrefStore fresh(folder / "prefs.json");
  fresh.SetInt("a", 1);
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder / "prefs.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder / "prefs.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fresh.SetInt("a", 2);
  EXPECT_EQ(fs::status(folder / "prefs.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(PrefStore, IntegersWrittenAsDigitsReadAsTheirNumber) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  WriteText(file, R"({"int": {"iChapter": "7", "iBColor": "+2"}, "string": {"iGameNum": "12", "sName": "x1"}})");
  LogCapture log;
  PrefStore store(file);
  EXPECT_EQ(store.GetInt("iChapter"), 7);
  EXPECT_EQ(store.GetInt("iBColor"), 2);
  EXPECT_EQ(store.GetInt("iGameNum"), 12);
  EXPECT_EQ(store.GetInt("sName", -1), -1);
  EXPECT_TRUE(log.lines().empty()) << "a readable file is no damage: " << log.lines()[0].text;
  for (const auto& entry : fs::directory_iterator(dir.path())) EXPECT_EQ(entry.path(), file);
}

TEST(PrefStore, BatchReachesTheDiskWholeOrNotAtAll) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  PrefStore store(file);
  store.SetInt("iChapter", 1);
  const std::string before = ReadText(file);
  {
    store.BeginBatch();
    store.SetInt("iChapter", 2);
    store.SetString("sClearInfo", "0,0,0");
    store.BeginBatch();  // nested: still one write
    store.DeleteKey("sSaveData_1");
    store.EndBatch();
    EXPECT_EQ(ReadText(file), before);
    store.EndBatch();
  }
  PrefStore reread(file);
  EXPECT_EQ(reread.GetInt("iChapter"), 2);
  EXPECT_EQ(reread.GetString("sClearInfo"), "0,0,0");
}

// A change that must be stored or not happen at all (a reset): when the disk refuses it, memory
// goes back too, while a plain batch keeps its values for the next write.
TEST(PrefStore, AFailedTransactionIsTakenBackInMemory) {
  TempDir dir;
  PrefStore store(dir / "sub/prefs.json");
  store.SetInt("iChapter", 3);
  fs::remove_all(dir / "sub");
  WriteText(dir / "sub", "a file where the folder was");  // every write fails now
  LogCapture log;
  {
    PrefsTransaction reset(store);
    store.SetInt("iChapter", 1);
    store.SetInt("iResetPending", 1);
    EXPECT_FALSE(reset.Commit());
  }
  EXPECT_EQ(store.GetInt("iChapter"), 3);
  EXPECT_FALSE(store.HasKey("iResetPending"));
  EXPECT_TRUE(store.lastWriteOk()) << "memory agrees with the disk again";
  {
    PrefsBatch batch(store);
    store.SetInt("iChapter", 4);
  }
  EXPECT_EQ(store.GetInt("iChapter"), 4);
  EXPECT_FALSE(store.lastWriteOk());
}

TEST(PrefStore, TemporaryFilesAreTheProcessOwnAndLeftoversOfDeadWritersGo) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const fs::path leftover = dir / ("prefs.json.tmp-" + std::to_string(dead));
  const fs::path oldStyle = dir / "prefs.json.tmp";
  const fs::path living = dir / "prefs.json.tmp-1";  // init never ends
  for (const fs::path& f : {leftover, oldStyle, living}) WriteText(f, "half");
  PrefStore store(file);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_FALSE(fs::exists(oldStyle));
  EXPECT_TRUE(fs::exists(living));
  store.SetInt("a", 1);
  EXPECT_FALSE(fs::exists(dir / ("prefs.json.tmp-" + std::to_string(::getpid()))));
}

TEST(DataFolderLock, OneHolderAtATime) {
  TempDir dir;
  DataFolderLock::Outcome outcome;
  std::string error;
  auto first = DataFolderLock::Acquire(dir / "data", outcome, error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(outcome, DataFolderLock::Outcome::Locked);
  // Another process trying meanwhile is refused.
  pid_t child = ::fork();
  if (child == 0) {
    DataFolderLock::Outcome seen;
    std::string why;
    auto second = DataFolderLock::Acquire(dir / "data", seen, why);
    ::_exit(!second && seen == DataFolderLock::Outcome::HeldByAnother ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  first.reset();
  EXPECT_TRUE(DataFolderLock::Acquire(dir / "data", outcome, error));
}

// A lock file that cannot be taken is never ignored: two games on the folder would lose a clear.
TEST(DataFolderLock, ALockThatCannotBeTakenIsNotIgnored) {
  for (const char* kind : {"link", "fifo", "folder"}) {
    TempDir dir;
    const fs::path lock = dir / "data" / DataFolderLock::kFileName;
    fs::create_directories(dir / "data");
    if (kind == std::string("link")) fs::create_symlink(dir / "elsewhere", lock);
    if (kind == std::string("fifo")) {
      ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    }
    if (kind == std::string("folder")) fs::create_directory(lock);
    DataFolderLock::Outcome outcome;
    std::string error;
    EXPECT_FALSE(DataFolderLock::Acquire(dir / "data", outcome, error)) << kind;
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Unusable) << kind;
    EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "elsewhere")) << kind;
  }
}

}  // namespace
}  // namespace engine
