// A writer process is killed at random moments while it rewrites the store; every time, the
// file left behind must load cleanly with either the value being replaced or its successor.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr size_t kPadding = 64 * 1024;

struct WriterProgress {
  std::atomic<int> attempting;  // value being written now
  std::atomic<int> written;     // last value SetInt returned from
};

[[noreturn]] void RunWriter(const fs::path& file, WriterProgress* progress) {
  LogCapture quiet;
  PrefStore store(file);
  // A large neighbour makes every rewrite span many disk blocks, so a torn write would show.
  store.SetString("sPadding", std::string(kPadding, 'p'));
  for (int value = store.GetInt("counter") + 1;; ++value) {
    progress->attempting.store(value);
    store.SetInt("counter", value);
    progress->written.store(value);
  }
}

TEST(PrefStoreDurability, SurvivesWriterKilledAtRandomMoments) {
  test::TempDir dir;
  fs::path file = dir / "prefs.json";
  auto* progress = static_cast<WriterProgress*>(
      ::mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);
  new (progress) WriterProgress{};

  // Kills are spread over a few rewrites, whatever this disk's speed.
  auto writeStart = std::chrono::steady_clock::now();
  {
    LogCapture quiet;
    PrefStore probe(dir / "probe.json");
    for (int i = 1; i <= 5; ++i) probe.SetString("sPadding", std::string(kPadding, static_cast<char>('a' + i)));
  }
  auto writeMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - writeStart).count() / 5;
  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delayMicros(0, 3 * std::max<long>(writeMicros, 50));
  int lastSeen = 0;
  int killsDuringWrites = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    progress->attempting.store(lastSeen);
    progress->written.store(lastSeen);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunWriter(file, progress);

    // Waits until the writer has loaded the store and begun writing, then lets it run a while.
    while (progress->attempting.load() == lastSeen) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the writer died on its own";
      ::usleep(20);
    }
    timespec pause{0, delayMicros(random) * 1000L};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    int written = progress->written.load();
    int attempting = progress->attempting.load();
    LogCapture log;
    PrefStore store(file);
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
    int value = store.GetInt("counter");
    ASSERT_TRUE(value == written || value == attempting)
        << "round " << round << ": read " << value << ", writer was between " << written << " and " << attempting;
    if (store.HasKey("counter")) {
      EXPECT_EQ(store.GetString("sPadding").size(), kPadding);
    }
    if (attempting != written) ++killsDuringWrites;
    lastSeen = value;
  }
  // Most kills must land inside a rewrite, or the test proved nothing.
  EXPECT_GT(killsDuringWrites, kRounds / 2);
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  ::munmap(progress, sizeof(WriterProgress));
}

}  // namespace
}  // namespace engine
