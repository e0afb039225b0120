// The real game, killed with SIGKILL at random moments of scripted play that ends in a clear
// (half of the runs a chapter-completing one). After every kill the store must read cleanly,
// hold the old state or the new one, and never a solved puzzle without its clear.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/play/play_state_text.h"
#include "game/progress/clear_list.h"
#include "tests/reliability/run_game.h"
#include "tests/reliability/solve_script.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;
using engine::test::TempDir;

constexpr int kTrials = 100;
constexpr int kWorkers = 4;
constexpr int kChapterOneSlots = 24;
constexpr int kSlot = 1;  // stage 2 of chapter 1
const std::string kSave = "sSaveData_1";

enum class Kind { Stage, Chapter };  // the clear solves one puzzle, or the chapter's last

std::vector<std::string> StartingList(Kind kind) {
  std::vector<std::string> list = EmptyClearList(280);
  list[0] = "1";
  if (kind == Kind::Chapter)
    for (int slot = 2; slot < kChapterOneSlots; ++slot) list[slot] = "1";
  return list;
}

// Prefs files to start from: a player in chapter 1 with an unfinished stage 2 (one crossed cell).
class PlayKill : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base_ = new TempDir;
    const auto solution = reliability::Solution(1, 2);
    int emptyColumn = 0;
    while (solution[0][emptyColumn]) ++emptyColumn;
    std::string seed = "wait 6\nkey right\nkey left\n";
    for (int c = 0; c < emptyColumn; ++c) seed += "key right\n";
    seed += "key cross\nwait 0.5\n";
    reliability::Run run = reliability::RunGame(*base_, seed, "--play 1:2");
    ASSERT_EQ(run.status, 0) << run.log;
    engine::LogCapture quiet;
    PrefStore stored((*base_) / "data/prefs.json");
    savedBoard_ = new std::string(stored.GetString(kSave));
    ASSERT_FALSE(savedBoard_->empty()) << "the crossed cell was saved";
    for (Kind kind : {Kind::Stage, Kind::Chapter}) {
      PrefStore start(Template(kind));
      for (const char* key : {"iGameNum", "iChapter", "iAutoX", "iCheckError", "iBColor", "iPopIntro", "iPopHow1",
                              "iPopHow2", "iPopHow3", "iPopHowMain", "iBgm", "iSound", "iContentVersion"})
        start.SetInt(key, stored.GetInt(key));
      start.SetString(kSave, *savedBoard_);
      start.SetString("sClearInfo", JoinClearList(StartingList(kind)));
    }
  }
  static void TearDownTestSuite() {
    delete base_;
    delete savedBoard_;
  }
  static fs::path Template(Kind kind) { return (*base_) / (kind == Kind::Chapter ? "chapter.json" : "stage.json"); }

  // "old", "new" or what is wrong with the store the killed game left.
  static std::string StateOf(const fs::path& file, Kind kind) {
    engine::LogCapture log;
    PrefStore store(file);
    if (!log.lines().empty()) return "the store does not read cleanly: " + log.lines()[0].text;
    const int chapter = store.GetInt("iChapter");
    const std::vector<std::string> list = ReadClearList(store.GetString("sClearInfo"), 280).list;
    const bool saved = store.HasKey(kSave);
    if (saved) {
      const std::string text = store.GetString(kSave);
      const int lifeMode = store.GetInt("iCheckError");
      if (ReadPlayState(text, lifeMode, 25, 3).result == PlayStateRead::Result::Damaged)
        return "the in-progress save does not read: " + text;
    }
    std::vector<std::string> solved = StartingList(kind);
    solved[kSlot] = "1";
    if (chapter == 1 && list == StartingList(kind) && saved) return "old";
    if (kind == Kind::Stage && chapter == 1 && list == solved && !saved) return "new";
    if (kind == Kind::Chapter && chapter == 2 && list == EmptyClearList(280) && !saved) return "new";
    return "mixed: chapter " + std::to_string(chapter) + ", slot 1 \"" + list[kSlot] + "\", " +
           std::to_string(CountSolvedSlots(list, 280)) + " clears, " + (saved ? "a save" : "no save");
  }

  static pid_t Start(const TempDir& dir) { return reliability::StartGame(dir, {"--play", "1:2"}); }

  static void Prepare(const TempDir& dir, Kind kind) {
    fs::create_directories(dir / "data");
    fs::copy_file(Template(kind), dir / "data/prefs.json");
    engine::test::WriteText(dir / "run.txt", reliability::SolvingScript(1, 2));
  }

  static inline TempDir* base_ = nullptr;
  static inline std::string* savedBoard_ = nullptr;
};

TEST_F(PlayKill, AKillNeverLosesARecordedClearNorTearsTheStore) {
  using Clock = std::chrono::steady_clock;
  // Whole runs, as many at once as the trials will run: each records the clear, and their mean
  // length under that load spreads the kills.
  std::vector<long> lengths(kWorkers);
  std::vector<std::string> ends(kWorkers);
  {
    std::vector<std::thread> runs;
    for (int w = 0; w < kWorkers; ++w)
      runs.emplace_back([&, w] {
        TempDir whole;
        Prepare(whole, Kind::Chapter);
        const auto began = Clock::now();
        pid_t child = Start(whole);
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
        lengths[w] = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count();
        ends[w] = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0
                      ? StateOf(whole / "data/prefs.json", Kind::Chapter)
                      : "the run failed";
      });
    for (std::thread& run : runs) run.join();
  }
  for (const std::string& end : ends) ASSERT_EQ(end, "new");
  const auto runLength = std::chrono::microseconds(std::accumulate(lengths.begin(), lengths.end(), 0L) / kWorkers);

  // The kill moments, drawn up front so the trials are the same whatever runs them: half fall
  // anywhere in the run, half near its end, where the clear is recorded.
  std::mt19937 random(19);
  const long length = runLength.count();
  std::uniform_int_distribution<long> anywhere(0, length), late(length * 6 / 10, length * 11 / 10);
  std::vector<long> delays(kTrials);
  for (int trial = 0; trial < kTrials; ++trial) delays[trial] = trial % 4 < 2 ? anywhere(random) : late(random);

  // Trials run a few at a time: each is a process of its own on a folder of its own.
  std::vector<std::string> states(kTrials), restarts(kTrials);
  std::atomic<int> next{0};
  auto work = [&] {
    for (int trial; (trial = next.fetch_add(1)) < kTrials;) {
      const Kind kind = trial % 2 ? Kind::Chapter : Kind::Stage;
      TempDir dir;
      Prepare(dir, kind);
      pid_t child = Start(dir);
      if (child <= 0) {
        states[trial] = "cannot start the game";
        continue;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(delays[trial]));
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      states[trial] = StateOf(dir / "data/prefs.json", kind);
      if (trial % 10 == 0) {  // the game starts again on what the kill left, and keeps it
        reliability::Run again = reliability::RunGame(dir, "wait 4\n");
        const std::string after = StateOf(dir / "data/prefs.json", kind);
        if (again.status != 0 || again.log.find("damaged") != std::string::npos || after != states[trial])
          restarts[trial] = "the store went from " + states[trial] + " to " + after + "\n" + again.log;
      }
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  int seen[2] = {0, 0};  // old, new
  for (int trial = 0; trial < kTrials; ++trial) {
    EXPECT_TRUE(states[trial] == "old" || states[trial] == "new")
        << "trial " << trial << ", killed after " << delays[trial] << " us: " << states[trial];
    EXPECT_TRUE(restarts[trial].empty()) << "trial " << trial << ": the next start failed:\n" << restarts[trial];
    ++seen[states[trial] == "new"];
  }
  EXPECT_GT(seen[0], 0) << "some kills came before the clear";
  EXPECT_GT(seen[1], 0) << "some kills came after it";
  RecordProperty("killsBeforeTheClear", seen[0]);
  RecordProperty("killsAfterTheClear", seen[1]);
  RecordProperty("runMilliseconds", static_cast<int>(runLength.count() / 1000));
}

}  // namespace
