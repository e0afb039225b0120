#pragma once
// The main scene's clear-list length, checked against the content before any player runs it.
#include <filesystem>
#include <string>

namespace app {

// What is wrong with the iMaxSplit the GameManager of the scene file sets ("" when it is sound or
// the scene leaves the default).
std::string CheckSceneMaxSplit(const std::filesystem::path& sceneFile);

}  // namespace app
