#pragma once
// The command line of the ravelune executable.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

enum class AdsMode { Rewarded, House, None, Failing };

// --play CHAPTER:STAGE[:PIECE]; piece 0 when not given.
struct PlayTarget {
  int chapter = 0;
  int stage = 0;
  int piece = 0;
};

struct Options {
  std::string lang;       // "en", "ko" or empty (the system's language)
  std::string dataDir;
  std::string importFile;  // a picture or code file for the workshop; empty: none    // empty: the user's data folder
  std::string cloudDir;   // empty: <data folder>/cloud
  std::string assetsDir;  // empty: the assets folder that ships with the game
  AdsMode ads = AdsMode::Rewarded;
  bool headless = false;
  std::string scriptFile;
  std::string screenshotDir;  // empty: the current folder
  std::optional<unsigned long long> seed;
  std::optional<PlayTarget> play;
  bool checkContent = false;
  bool frameStats = false;                        // log frames per second and the work per frame every 10 s
  std::string sceneFile;                          // a scene file to show instead of the game
  std::optional<std::pair<int, int>> windowSize;  // window points; none: remembered or 480 x 780
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

// Accepts "--flag value" and "--flag=value".
ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* HelpText();

}  // namespace app
