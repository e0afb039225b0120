// Completing a chapter deletes the saves, starts the clear list again and advances the chapter:
// a process killed at any moment of it must leave the old state or the new one, never a mix
// (before it was one write each, and a kill between them left the chapter with no clears).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "game/progress/clear_list.h"
#include "game/progress/game_manager.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefStore;

constexpr int kChapter = 3;
constexpr int kSaves = 4;

std::vector<std::string> SolvedList() {
  std::vector<std::string> list = EmptyClearList(280);
  for (int slot = 0; slot < 12; ++slot) list[slot] = "1";
  return list;
}

// Completes the chapter again and again from the same starting state, until killed.
[[noreturn]] void CompleteChaptersForever(const fs::path& file, std::atomic<int>* rounds) {
  engine::LogCapture quiet;
  PlayerPrefs::Open(file);
  engine::World world;
  GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (;;) {
    {
      engine::PrefsBatch batch;
      PlayerPrefs::SetInt("iChapter", kChapter);
      PlayerPrefs::SetString("sClearInfo", JoinClearList(SolvedList()));
      for (int slot = 0; slot < kSaves; ++slot) PlayerPrefs::SetString("sSaveData_" + std::to_string(slot), "3,3,0,x");
    }
    gm->clearInfoList = SolvedList();
    gm->SaveClearData(true);
    rounds->fetch_add(1);
  }
}

// "old", "new" or what is wrong.
std::string StateOf(const fs::path& file) {
  engine::LogCapture quiet;
  PrefStore store(file);
  if (!quiet.lines().empty()) return "unreadable: " + quiet.lines()[0].text;
  int saves = 0;
  for (int slot = 0; slot < kSaves; ++slot) saves += store.HasKey("sSaveData_" + std::to_string(slot));
  const std::string list = store.GetString("sClearInfo");
  const int chapter = store.GetInt("iChapter");
  if (chapter == kChapter && list == JoinClearList(SolvedList()) && saves == kSaves) return "old";
  if (chapter == kChapter + 1 && list == JoinClearList(EmptyClearList(280)) && saves == 0) return "new";
  return "mixed: chapter " + std::to_string(chapter) + ", " +
         std::to_string(CountSolvedSlots(ReadClearList(list, 280).list, 280)) + " clears, " + std::to_string(saves) +
         " saves";
}

TEST(ChapterCompletionKill, AKillLeavesTheOldStateOrTheNew) {
  engine::test::TempDir dir;
  const fs::path file = dir / "prefs.json";
  auto* rounds = static_cast<std::atomic<int>*>(
      ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(rounds, MAP_FAILED);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int seen[2] = {0, 0};
  for (int trial = 0; trial < 120; ++trial) {
    new (rounds) std::atomic<int>(0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) CompleteChaptersForever(file, rounds);
    while (rounds->load() == 0) ::usleep(50);  // past the start-up, inside the loop
    ::usleep(delayMicros(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string state = StateOf(file);
    ASSERT_TRUE(state == "old" || state == "new") << "trial " << trial << ": " << state;
    ++seen[state == "new"];
  }
  ::munmap(rounds, sizeof(std::atomic<int>));
  EXPECT_GT(seen[0] + seen[1], 0);
}

}  // namespace
