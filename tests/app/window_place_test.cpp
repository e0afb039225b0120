/*
 * Saves a window place and reads it back, with a LogCapture telling a missing file, which is
 * silent, from a damaged one, which is reported.
 */
#include "app/window_place.h"

#include <gtest/gtest.h>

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

  // The data folder does not exist yet, so saving has to create it.
  ASSERT_TRUE(SaveWindowPlace(file, {120, 80, 900, 1000, true}));
  auto place = LoadWindowPlace(file);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->x, 120);
  EXPECT_EQ(place->height, 1000);
  EXPECT_TRUE(place->fullScreen);

  // In turn: no JSON, a missing height, a width of the wrong type, and a number where fullScreen
  // needs a boolean.
  for (const char* damaged : {"not json", R"({"x": 1, "y": 2, "width": 300})", R"({"x": 1, "y": 2,
      "width": "wide", "height": 600})",
                              R"({"x": 1, "y": 2, "width": 300, "height": 600, "fullScreen": 1})"}) {
    engine::test::WriteText(file, damaged);
    EXPECT_FALSE(LoadWindowPlace(file)) << damaged;
  }
  ASSERT_FALSE(log.lines().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": not a window place"));
}

}  // namespace
}  // namespace app
