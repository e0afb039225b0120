#pragma once
// Where the game reads its content from: the folder given by --assets, else the one installed
// beside the executable (<prefix>/bin/ravelune reads <prefix>/share/ravelune, wherever the prefix
// was moved), else the source tree the game was built from.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

struct ContentRoot {
  std::filesystem::path folder;               // empty when no candidate holds the content
  std::vector<std::filesystem::path> tried;   // the candidates looked at, in order
};

// Pure: `holdsContent` says whether a folder holds the game's content. An --assets folder is taken
// as given; an empty executable or source folder is no candidate.
ContentRoot ChooseContentRoot(const std::string& assetsFlag, const std::filesystem::path& executable,
                              const std::filesystem::path& sourceAssets,
                              const std::function<bool(const std::filesystem::path&)>& holdsContent);

// The running program's own file (symbolic links resolved); empty where the system does not say.
std::filesystem::path ExecutablePath();

// A folder holds the content when its main scene is there.
bool HoldsContent(const std::filesystem::path& folder);

// The candidates of this build for this run.
ContentRoot FindContentRoot(const std::string& assetsFlag);

}  // namespace app
