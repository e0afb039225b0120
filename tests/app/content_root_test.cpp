/*
 * Checks which folder ChooseContentRoot picks from the flag, the executable's path and the source
 * tree, and which folders it reports as tried when none fits. Whether a folder holds the content
 * is asked through a function argument, so a set of paths stands in for the disk and none of these
 * folders has to exist.
 */
#include "app/content_root.h"

#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

struct Case {
  const char* name;
  std::string flag;
  std::filesystem::path executable;
  std::set<std::filesystem::path> withContent;
  std::filesystem::path wanted;  // empty: none found
};

TEST(ContentRoot, TheFlagThenTheInstalledFolderThenTheSourceTree) {
  const std::filesystem::path source = "/src/ravelune/assets";
  const Case cases[] = {
      {"the flag, taken as given", "/mine", "/usr/bin/ravelune", {"/usr/share/ravelune", source}, "/mine"},
      {"installed beside the executable", "", "/usr/bin/ravelune", {"/usr/share/ravelune", source},
       "/usr/share/ravelune"},
      {"a moved prefix", "", "/home/p/games/rl/bin/ravelune", {"/home/p/games/rl/share/ravelune"},
       "/home/p/games/rl/share/ravelune"},
      {"the build tree's binary", "", "/src/ravelune/build/ravelune", {source}, source},
      {"no executable path", "", "", {source}, source},
      {"nowhere", "", "/opt/rl/bin/ravelune", {}, ""},
  };
  for (const Case& c : cases) {
    ContentRoot root = ChooseContentRoot(c.flag, c.executable, source,
                                         [&](const std::filesystem::path& p) { return c.withContent.count(p) > 0; });
    EXPECT_EQ(root.folder, c.wanted) << c.name;
  }
}

TEST(ContentRoot, SaysWhereItLookedWhenNothingHoldsTheContent) {
  auto nothing = [](const std::filesystem::path&) { return false; };
  ContentRoot root = ChooseContentRoot("", "/opt/rl/bin/ravelune", "/src/assets", nothing);
  // The installed folder is derived from the executable: /opt/rl/bin/ravelune gives
  // /opt/rl/share/ravelune.
  EXPECT_EQ(root.tried, (std::vector<std::filesystem::path>{"/opt/rl/share/ravelune", "/src/assets"}));
  // A packaged build has no source tree to fall back on.
  EXPECT_EQ(ChooseContentRoot("", "/opt/rl/bin/ravelune", "", nothing).tried.size(), 1u);
}

}  // namespace
}  // namespace app
