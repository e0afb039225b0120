#pragma once
// The real program, run headless on a data folder of the test's own, for the reliability suites.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

namespace reliability {

struct Run {
  int status = -1;  // exit status; -1 when killed by a signal
  std::string log;
};

// Runs `ravelune --headless --data-dir DIR/data --cloud-dir DIR/cloud` with the script text
// (when not empty) and the extra arguments (none holds a quote); the log is kept.
inline Run RunGame(const engine::test::TempDir& dir, const std::string& script, const std::string& extra = "") {
  std::string command = std::string("'") + RAVELUNE_BINARY + "' --headless --data-dir '" + (dir / "data").string() +
                        "' --cloud-dir '" + (dir / "cloud").string() + "' ";
  if (!script.empty()) {
    engine::test::WriteText(dir / "run.txt", script);
    command += "--script '" + (dir / "run.txt").string() + "' ";
  }
  command += extra + " 2>'" + (dir / "log.txt").string() + "' >/dev/null";
  int raw = std::system(command.c_str());
  Run run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.log = engine::test::ReadText(dir / "log.txt");
  return run;
}

}  // namespace reliability
