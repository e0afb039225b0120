#pragma once
// A copy of the shipped assets made of links: real folders, a link to each shipped file, so a
// test can replace one file (remove its link, write its own) without touching the source tree.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// Leaves out the folders and files named in `except` (paths below assets/).
inline void LinkShippedAssets(const std::filesystem::path& to, const std::vector<std::string>& except = {}) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(RAVELUNE_SOURCE_DIR) / "assets";
  fs::create_directories(to);
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = it->path().lexically_relative(from);
    if (std::find(except.begin(), except.end(), relative.generic_string()) != except.end()) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory())
      fs::create_directory(to / relative);
    else
      fs::create_symlink(it->path(), to / relative);
  }
}

}  // namespace engine::test
