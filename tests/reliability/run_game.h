#pragma once
// The real program, run headless on a data folder of the test's own, for the reliability suites.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern "C" char** environ;

namespace reliability {

struct Run {
  static constexpr int kHung = -2;
  int status = -1;  // exit status; -1 when killed by a signal, kHung when it ran out of time
  std::string log;
};

// Runs `ravelune --headless --data-dir DIR/data --cloud-dir DIR/cloud` with the script text
// (when not empty) and the extra arguments (none holds a quote); the log is kept. With a time
// limit, a run still going after that many seconds is killed: a hang fails the test rather
// than stalling the suite.
inline Run RunGame(const engine::test::TempDir& dir, const std::string& script, const std::string& extra = "",
                   int seconds = 0) {
  std::string command = (seconds > 0 ? "timeout -s KILL " + std::to_string(seconds) + " '" : std::string("'")) +
                        RAVELUNE_BINARY + "' --headless --data-dir '" + (dir / "data").string() + "' --cloud-dir '" +
                        (dir / "cloud").string() + "' ";
  if (!script.empty()) {
    engine::test::WriteText(dir / "run.txt", script);
    command += "--script '" + (dir / "run.txt").string() + "' ";
  }
  command += extra + " 2>'" + (dir / "log.txt").string() + "' >/dev/null";
  int raw = std::system(command.c_str());
  Run run;
  run.status = !WIFEXITED(raw) ? -1 : seconds > 0 && WEXITSTATUS(raw) == 137 ? Run::kHung : WEXITSTATUS(raw);
  run.log = engine::test::ReadText(dir / "log.txt");
  return run;
}

// Starts the same run in the background with its output dropped, the script of DIR/run.txt
// when one is there; the caller waits for or kills the process. -1 when it cannot start.
inline pid_t StartGame(const engine::test::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {RAVELUNE_BINARY,         "--headless",  "--data-dir",
                                   (dir / "data").string(), "--cloud-dir", (dir / "cloud").string()};
  if (std::filesystem::exists(dir / "run.txt")) args.insert(args.end(), {"--script", (dir / "run.txt").string()});
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

}  // namespace reliability
