#pragma once
// Where the game's content lives (the assets/ folder, or --assets DIR).
#include <filesystem>
#include <string_view>

namespace engine {

void SetAssetRoot(std::filesystem::path root);
const std::filesystem::path& AssetRoot();
std::filesystem::path AssetPath(std::string_view relative);  // AssetRoot() / relative

}  // namespace engine
