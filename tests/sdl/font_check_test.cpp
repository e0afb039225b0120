// A font file cut short can open and still draw no text at all: the game checks each face it
// draws with before it uses it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/sdl_fonts.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The first `share` of the installed default face's bytes.
fs::path Truncated(const fs::path& folder, const std::string& name, double share) {
  std::string error;
  auto installed = FindFont(KnownFontPaths(), &error);
  if (!installed) return {};
  std::string bytes = test::ReadText(installed->regular);
  test::WriteText(folder / name, bytes.substr(0, static_cast<std::size_t>(bytes.size() * share)));
  return folder / name;
}

TEST(FontCheck, ADamagedDefaultFaceStopsTheStartNamingIt) {
  test::TempDir dir;
  for (double share : {0.1, 0.5, 0.9}) {
    const fs::path font = Truncated(dir.path(), "Cut.ttf", share);
    ASSERT_FALSE(font.empty());
    SdlFonts fonts;
    std::string error;
    EXPECT_FALSE(fonts.Open({font, font}, error)) << share;
    EXPECT_NE(error.find(font.string()), std::string::npos) << error;
  }
}

TEST(FontCheck, ADamagedNamedFaceGivesWayToTheDefault) {
  test::TempDir dir;
  std::string error;
  auto installed = FindFont(KnownFontPaths(), &error);
  ASSERT_TRUE(installed) << error;
  fs::copy_file(installed->regular, dir / "Default.ttf");
  const fs::path cut = Truncated(dir.path(), "Rounded.ttf", 0.5);
  SdlFonts fonts;
  ASSERT_TRUE(fonts.Open({dir / "Default.ttf", dir / "Default.ttf"}, error)) << error;
  LogCapture log;
  EXPECT_NE(fonts.Get("Rounded", 20, false, false), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the font " + cut.string() + " is damaged"));
}

}  // namespace
}  // namespace engine
