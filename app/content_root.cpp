/*
 * Settles which folder the run reads its content from. FindContentRoot gathers the flag, the
 * program's own path and the build's source folder, and ChooseContentRoot picks among them with
 * the check it is handed. Each folder considered goes into tried, which App::Start prints when
 * folder stays empty.
 */
#include "app/content_root.h"

#include <system_error>

namespace app {

ContentRoot ChooseContentRoot(const std::string& assetsFlag, const std::filesystem::path& executable,
                              const std::filesystem::path& sourceAssets,
                              const std::function<bool(const std::filesystem::path&)>& holdsContent) {
  ContentRoot root;
  // The flag's folder skips holdsContent, so a mistyped one is still returned instead of another
  // folder quietly taking its place.
  if (!assetsFlag.empty()) {
    root.folder = assetsFlag;
    root.tried.push_back(root.folder);
    return root;
  }
  std::vector<std::filesystem::path> candidates;
  // lexically_normal folds the ".." in the text alone, without touching the disk:
  // /opt/r/bin/ravelune gives /opt/r/share/ravelune.
  if (!executable.empty())
    candidates.push_back((executable.parent_path() / ".." / "share" / "ravelune").lexically_normal());
  if (!sourceAssets.empty()) candidates.push_back(sourceAssets);
  for (const std::filesystem::path& candidate : candidates) {
    root.tried.push_back(candidate);
    if (holdsContent(candidate)) {
      root.folder = candidate;
      break;
    }
  }
  return root;
}

std::filesystem::path ExecutablePath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A failed read sets ec instead of throwing; the empty path then makes ChooseContentRoot leave
  // out the installed folder.
  return ec ? std::filesystem::path() : self;
}

bool HoldsContent(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "scenes" / "Main.json", ec);
}

ContentRoot FindContentRoot(const std::string& assetsFlag) {
#ifdef RAVELUNE_SOURCE_ASSETS
  const std::filesystem::path sourceAssets = RAVELUNE_SOURCE_ASSETS;
#else
  const std::filesystem::path sourceAssets;  // a packaged build names no folder of the machine it was built on
#endif
  return ChooseContentRoot(assetsFlag, ExecutablePath(), sourceAssets, HoldsContent);
}

}  // namespace app
