#include "app/window_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace app {
namespace {

TEST(WindowPlace, KeptAndReadBackAndADamagedFileIsReportedAndIgnored) {
  engine::test::TempDir dir;
  const auto file = dir / "data" / kWindowPlaceFile;
  engine::LogCapture log;
  EXPECT_FALSE(LoadWindowPlace(file));  // none yet: nothing to say
  EXPECT_TRUE(log.lines().empty());

  ASSERT_TRUE(SaveWindowPlace(file, {120, 80, 900, 1000, true}, {}));
  auto place = LoadWindowPlace(file);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->x, 120);
  EXPECT_EQ(place->height, 1000);
  EXPECT_TRUE(place->fullScreen);

  for (const char* damaged :
       {"not json", R"({"x": 1, "y": 2, "width": 300})", R"({"x": 1, "y": 2,
      "width": "wide", "height": 600})",
        R"({"x": 1, "y": 2, "width": 300, "height": 600, "fullScreen": 1})",
        // larger than any window the game opens: every start would end
        R"({"x": 1, "y": 2, "width": 16385, "height": 600})", R"({"x": 1, "y": 2, "width": 300, "height": -5})",
        R"({"x": 1, "y": 9999999999, "width": 300, "height": 600})"}) {
    engine::test::WriteText(file, damaged);
    EXPECT_FALSE(LoadWindowPlace(file)) << damaged;
  }
  ASSERT_FALSE(log.lines().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": not a window place"));
}

// Read before anything opens: a FIFO would hang the start, a device would be read without end.
TEST(WindowPlace, OnlyASmallRegularFileIsRead) {
  engine::test::TempDir dir;
  const auto fifo = dir / "fifo.json", device = dir / "zero.json", large = dir / "large.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", device);
  engine::test::WriteText(large, R"({"x": 1, "y": 2, "width": 300, "height": 600})" + std::string(100000, ' '));
  engine::LogCapture log;
  for (const auto& file : {fifo, device, large}) {
    EXPECT_FALSE(LoadWindowPlace(file)) << file;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": cannot be read")) << file;
  }
}

// A window manager puts the frame where a new window is asked to be: a place kept as the
// window's inside would move the window down by its title bar at every start.
TEST(WindowPlace, AWindowUnderAFrameOpensWhereItWasLeft) {
  engine::test::TempDir dir;
  const auto file = dir / kWindowPlaceFile;
  const engine::WindowBorders frame{20, 1};
  engine::WindowGeometry inside{51, 60, 480, 780, false};
  for (int start = 0; start < 3; ++start) {
    ASSERT_TRUE(SaveWindowPlace(file, inside, frame));
    auto asked = LoadWindowPlace(file);
    ASSERT_TRUE(asked);
    inside = {asked->x + frame.left, asked->y + frame.top, asked->width, asked->height, false};
    EXPECT_EQ(inside.x, 51) << "start " << start;
    EXPECT_EQ(inside.y, 60) << "start " << start;
  }
}

}  // namespace
}  // namespace app
