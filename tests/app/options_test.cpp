/*
 * Checks the command-line parser without starting the program. One long command line must fill the
 * matching fields of Options with an empty error, and a table of single bad command lines must
 * each give an error. Since a parse returns options and error together, the error is checked
 * before the options are relied on.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Most values follow their flag as a separate argument; --data-dir and --ads use the "=" spelling.
TEST(Options, ReadsEveryFlagInBothSpellings) {
  ParsedOptions p = ParseOptions({"--lang",
                                  "ko",
                                  "--data-dir=/d",
                                  "--cloud-dir",
                                  "/c",
                                  "--assets",
                                  "/a",
                                  "--ads=failing",
                                  "--headless",
                                  "--script",
                                  "s.txt",
                                  "--screenshot-dir",
                                  "/s",
                                  "--seed",
                                  "42",
                                  "--play",
                                  "3:7:2",
                                  "--check-content",
                                  "--frame-stats",
                                  "--scene",
                                  "x.json"});
  ASSERT_EQ(p.error, "");
  const Options& o = p.options;
  EXPECT_EQ(o.lang, "ko");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.cloudDir, "/c");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.ads, AdsMode::Failing);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptFile, "s.txt");
  EXPECT_EQ(o.screenshotDir, "/s");
  EXPECT_EQ(o.seed, 42u);
  // The target is optional, so it must be known to be present before its parts are read: "3:7:2"
  // gives chapter 3, stage 7, piece 2.
  ASSERT_TRUE(o.play);
  EXPECT_EQ(o.play->chapter, 3);
  EXPECT_EQ(o.play->stage, 7);
  EXPECT_EQ(o.play->piece, 2);
  EXPECT_TRUE(o.checkContent);
  EXPECT_TRUE(o.frameStats);
  EXPECT_EQ(o.sceneFile, "x.json");
  // A target without a third part leaves piece at 0.
  EXPECT_EQ(ParseOptions({"--play", "1:2"}).options.play->piece, 0);
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
  EXPECT_EQ(ParseOptions({"--window-size", "1920x1080"}).options.windowSize, std::make_pair(1920, 1080));
}

TEST(Options, RejectsWhatItCannotUse) {
  // Each inner list is one whole command line. Some values are malformed or only partly a number
  // ("12x"), and some are well formed but out of range ("0:1", "100x100"). The last rows cover a
  // missing value, an empty one, a value given to a flag that takes none, an unknown flag and a
  // stray word.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{"--lang", "fr"},
                                                                             {"--ads", "many"},
                                                                             {"--seed", "-3"},
                                                                             {"--seed", "12x"},
                                                                             {"--play", "1"},
                                                                             {"--play", "1:2:3:4"},
                                                                             {"--play", "0:1"},
                                                                             {"--play", "a:b"},
                                                                             {"--window-size", "100x100"},
                                                                             {"--window-size", "1200x420"},
                                                                             {"--window-size", "800"},
                                                                             {"--window-size", "800x-5"},
                                                                             {"--script"},
                                                                             {"--data-dir="},
                                                                             {"--headless=yes"},
                                                                             {"--frobnicate"},
                                                                             {"stray"}}) {
    // Only the presence of an error is required, not its wording.
    EXPECT_NE(ParseOptions(args).error, "") << args[0];
  }
}

}  // namespace
}  // namespace app
