#include "game/workshop/picture_import.h"

#include <gtest/gtest.h>

#include "tests/game/workshop/grid_rows.h"

#include "engine/sdl/sdl_picture_loader.h"

namespace workshop {
namespace {

using test::Rows;

engine::PicturePtr Load(const std::string& name) {
  engine::SdlPictureLoader loader;
  std::string error;
  engine::PicturePtr picture = loader.Load(std::string(RAVELUNE_TEST_DIR) + "/fixtures/workshop/" + name, &error);
  EXPECT_TRUE(picture && picture->DecodeNow(&error)) << name << ": " << error;
  return picture;
}

TEST(PictureImport, TurnsReferencePicturesIntoTheExpectedGrids) {
  struct Case {
    const char* file;
    ImportChoice choice;
    std::vector<std::string> rows;
    size_t colours;
  } cases[] = {
      // Red on white: the white edge is the background.
      {"heart.png", {5, 1, ImportBackground::Border}, {".1.1.", "11111", "11111", ".111.", "..1.."}, 1},
      // Transparent around a blue ring with an orange middle; the ring has more cells, so it comes first.
      {"ring.png",
       {10, 2, ImportBackground::Border},
       {"..........", "...1111...", "..111111..", ".11122111.", ".11222211.", ".11222211.", ".11122111.",
        "..111111..", "...1111...", ".........."},
       2},
      // A wide JPEG is fitted whole: the rows it does not reach stay empty; the light stripe is the background.
      {"stripes.jpg", {5, 2, ImportBackground::Light}, {".....", "11111", ".....", "22222", "....."}, 2},
  };
  for (const Case& c : cases) {
    engine::PicturePtr picture = Load(c.file);
    ASSERT_TRUE(picture);
    const WorkshopPuzzle puzzle = ImportPicture(*picture, c.choice);
    EXPECT_EQ(Rows(puzzle), c.rows) << c.file;
    EXPECT_EQ(puzzle.palette.size(), c.colours) << c.file;
    EXPECT_EQ(puzzle.Problem(), "") << c.file;
  }
}

TEST(PictureImport, TheBackgroundChoiceDecidesWhatStaysEmpty) {
  engine::PicturePtr picture = Load("heart.png");
  ASSERT_TRUE(picture);
  // Taking the dark red as the background leaves the white around the heart as the picture.
  const WorkshopPuzzle inverse = ImportPicture(*picture, {5, 1, ImportBackground::Dark});
  EXPECT_EQ(Rows(inverse), (std::vector<std::string>{"1.1.1", ".....", ".....", "1...1", "11.11"}));
  EXPECT_GT(inverse.palette[0].g, 200);  // white
}

}  // namespace
}  // namespace workshop
