#pragma once
#include <string>
#include <vector>

namespace app {
// The whole program: flags, set-up, the frame loop; returns the exit status.
int RunApp(const std::vector<std::string>& args);
}  // namespace app
