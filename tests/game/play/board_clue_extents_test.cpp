// Clue numbers measured as the real fonts draw them: on a 20 x 20 board every number stands
// apart from its neighbours, in its own line and beside the next line's, and stays readable: a
// two-digit number or a long row as tall as anything else.
#include <algorithm>

#include "board_fixture.h"
#include "tests/support/real_fonts.h"

using namespace boardtest;

namespace {

// The drawn boxes of the numbers of one label: a digit stands 0.7 of the font size.
std::vector<NumberBox> NumberExtents(engine::Text* label) {
  return NumberBoxes(label, [](float size) { return size * 0.7f; });
}

// Two-digit clues side by side: columns 0..2 read 14, 14, 11; columns 3 and 4 read 11 and 16;
// row 0 reads 11 3 1 1, row 19 ten ones.
std::vector<std::string> TwentyWithTwoDigitClues() {
  std::vector<std::string> rows(20, std::string(20, '0'));
  auto column = [&](int c, int from, int length) {
    for (int r = from; r < from + length; ++r) rows[r][c] = '1';
  };
  column(0, 0, 14);
  column(1, 6, 14);
  column(2, 4, 11);
  column(3, 9, 11);
  column(4, 2, 16);
  rows[0] = "11111111111011101010";
  for (int c = 0; c < 20; c += 2) rows[19][c] = '1';
  return rows;
}

constexpr float kGap = 4;  // design units between two numbers (2.5 pixels in the default window)
// Digits at least 12 pixels tall in the default window (0.625 pixels a unit; a digit stands 0.7
// of the font size).
constexpr float kTall = 12 / 0.625f / 0.7f;

}  // namespace

TEST_F(BoardTest, TwoDigitCluesStandApartAndStayReadable) {
  engine::test::RealFonts fonts;
  Open(TwentyWithTwoDigitClues(), {.autoX = 0});
  world.Step(kFrame);
  for (int c = 0; c + 1 < 20; ++c) {
    auto left = NumberExtents(board->upText[c]), right = NumberExtents(board->upText[c + 1]);
    for (const NumberBox& a : left) {
      EXPECT_GE(a.size, kTall) << "column " << c;
      for (const NumberBox& b : right)
        if (a.bottom < b.top && b.bottom < a.top) {
          EXPECT_GE(b.left - a.right, kGap) << "columns " << c << ", " << c + 1;
        }
    }
  }
  for (int r : {0, 19}) {
    auto numbers = NumberExtents(board->leftText[r]);
    ASSERT_GE(numbers.size(), 4u);
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
      EXPECT_GE(numbers[i + 1].left - numbers[i].right, kGap) << "row " << r << ", numbers " << i << ", " << i + 1;
    for (const NumberBox& n : numbers) EXPECT_GE(n.size, kTall) << "row " << r;
  }
  // Beside a row's two-digit number the gap is clearly wider than between one-digit numbers,
  // so 11 3 never reads as 1 1 3.
  auto row = NumberExtents(board->leftText[0]);
  EXPECT_GE(row[1].left - row[0].right, 1.5f * (row[3].left - row[2].right));
}
