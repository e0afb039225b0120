#pragma once
// The process's resident memory, for the benchmarks' rss_MB counters.
#include <fstream>
#include <string>

namespace bench {

inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace bench
