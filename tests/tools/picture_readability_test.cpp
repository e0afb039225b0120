// A plain patch is refused; the same patch with eyes, a patch of another colour inside or a
// shape of thin limbs is not.
#include "tools/puzzle/picture_readability.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

// Takes the width from the first row, so the list must not be empty and each row must be as long
// as the first. The letters b, d and w become opaque colours; any other character, such as the
// dots, becomes a default Rgba.
RgbaImage Paint(const std::vector<std::string>& rows) {
  RgbaImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const char c = rows[y][x];
      image.at(x, y) = c == 'b'   ? Rgba{140, 90, 50, 255}
                       : c == 'd' ? Rgba{120, 75, 40, 255}
                       : c == 'w' ? Rgba{240, 240, 240, 255}
                                  : Rgba{};
    }
  return image;
}

// The first three cases share one outline and differ only inside. The two browns lie 20, 15 and 10
// apart in their channels, and the first case expects that step not to count as detail. The star
// is a single colour, so its shape alone has to save it.
TEST(PictureReadability, OnlyAPlainRoundishPatchIsAFeaturelessBlob) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool blob;
  } cases[] = {
      {"a brown patch in two shades",
       {"..........", "...bbbb...", "..bbbbbb..", ".bbbddbbb.", ".bbddddbb.", ".bbbddbbb.", ".bbbbbbbb.", "..bbbbbb..",
        "...bbbb...", ".........."},
       true},
      {"the patch with two eyes",
       {"..........", "...bbbb...", "..bbbbbb..", ".bb.bb.bb.", ".bbbbbbbb.", ".bbbbbbbb.", ".bbbbbbbb.", "..bbbbbb..",
        "...bbbb...", ".........."},
       false},
      {"the patch with a white belly",
       {"..........", "...bbbb...", "..bbbbbb..", ".bbbwwbbb.", ".bbwwwwbb.", ".bbwwwwbb.", ".bbbwwbbb.", "..bbbbbb..",
        "...bbbb...", ".........."},
       false},
      {"a thin star",
       {"....b.....", "....b.....", "b...b...b.", ".b..b..b..", "..b.b.b...", "bbbbbbbbbb", "..b.b.b...", ".b..b..b..",
        "b...b...b.", "....b....."},
       false},
  };
  for (const auto& c : cases) {
    const RgbaImage image = Paint(c.rows);
    // The judged rectangle is the whole image, including the unpainted border around the shape.
    const Readability r = JudgeReadability(image, {0, 0, image.width, image.height});
    EXPECT_EQ(r.FeaturelessBlob(), c.blob)
        << c.name << ": detail " << r.inner_detail << ", compactness " << r.compactness;
  }
}

}  // namespace
}  // namespace puzzle
