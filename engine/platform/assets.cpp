/*
 * Keeps one process-wide asset root, "assets" by default, and joins names to it on each call, so a
 * changed root affects only later lookups.
 */
#include "engine/platform/assets.h"

namespace engine {
namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = "assets";
  return root;
}
}  // namespace

void SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& AssetRoot() { return Root(); }
std::filesystem::path AssetPath(std::string_view relative) { return Root() / std::filesystem::path(relative); }

}  // namespace engine
