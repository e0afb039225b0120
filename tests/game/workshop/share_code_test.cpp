/*
 * Encodes puzzles as share codes, decodes them and compares the pictures, then feeds the decoder
 * text it must refuse. The random puzzles come from fixed seeds, so a failing case comes back on
 * the next run.
 */
#include "game/workshop/share_code.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/game/workshop/random_puzzle.h"

namespace workshop {
namespace {

using test::RandomPuzzle;

TEST(ShareCode, RoundTripsEverySizeAndPalette) {
  std::mt19937 random(28);
  for (int size : kSizes)
    for (int colours = 1; colours <= kMaxColors; ++colours) {
      // Odd colour counts carry a name with characters outside ASCII, even ones an empty name.
      const WorkshopPuzzle puzzle = RandomPuzzle(random, size, colours, colours % 2 ? "하트 ♥" : "");
      const std::string code = EncodeShareCode(puzzle);
      const ShareCodeRead read = DecodeShareCode(code);
      ASSERT_EQ(read.error, ShareCodeError::None) << code;
      EXPECT_EQ(read.puzzle.size, size);
      // Every cell keeps its colour (the code carries only the colours in use).
      ASSERT_EQ(read.puzzle.cells.size(), puzzle.cells.size());
      // Cell numbers may change on the way, because unused colours are dropped and the rest
      // renumbered. So blanks are compared as blanks and filled cells by the colour they point to;
      // cell value 1 means palette entry 0.
      for (size_t i = 0; i < puzzle.cells.size(); ++i) {
        ASSERT_EQ(read.puzzle.cells[i] == 0, puzzle.cells[i] == 0) << i;
        if (puzzle.cells[i]) {
          EXPECT_EQ(read.puzzle.palette[read.puzzle.cells[i] - 1], puzzle.palette[puzzle.cells[i] - 1]);
        }
      }
      EXPECT_EQ(read.puzzle.name, puzzle.name);
      EXPECT_LE(code.size(), kMaxShareCodeChars);
    }
}

TEST(ShareCode, CarriesOnlyTheColoursInUse) {
  WorkshopPuzzle puzzle = WorkshopPuzzle::Blank(5, DefaultPalette());
  // Cell value 4 is palette entry 3. As the only colour left it comes back as value 1.
  puzzle.cells[3] = 4;
  const ShareCodeRead read = DecodeShareCode(EncodeShareCode(puzzle));
  ASSERT_EQ(read.puzzle.palette, std::vector<engine::Color32>{DefaultPalette()[3]});
  EXPECT_EQ(read.puzzle.cells[3], 1);
}

TEST(ShareCode, ReadsACodeWrappedBySpacesAndLineBreaks) {
  std::mt19937 random(1);
  const WorkshopPuzzle puzzle = RandomPuzzle(random, 10, 2, "cat");
  std::string code = EncodeShareCode(puzzle);
  // Position 20 lies within the code itself, so the break has to be skipped there too, not just
  // trimmed at the ends.
  code.insert(20, "\r\n  ");
  EXPECT_EQ(DecodeShareCode("  " + code + "\n").puzzle.cells, puzzle.cells);
}

TEST(ShareCode, RefusesDamagedOrHostileCodes) {
  std::mt19937 random(2);
  const std::string good = EncodeShareCode(RandomPuzzle(random, 5, 1, "x"));
  std::string flipped = good;
  // Picks a letter that differs from the one in place, so the code is sure to change.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  // A checksum that holds over contents that make no puzzle: a size of 7.
  WorkshopPuzzle odd = RandomPuzzle(random, 5, 1, "");
  odd.size = 7;
  struct Case {
    std::string code;
    ShareCodeError error;
  } cases[] = {
      {"", ShareCodeError::NotACode},
      {"hello there", ShareCodeError::NotACode},
      {good.substr(0, good.size() - 3), ShareCodeError::Damaged},
      {flipped, ShareCodeError::Damaged},
      {"RV1-" + std::string(40, '*'), ShareCodeError::Damaged},
      {"RV1-AAAA", ShareCodeError::Damaged},
      {"RV-" + good.substr(4), ShareCodeError::Damaged},
      {"RV9-" + good.substr(4), ShareCodeError::NewerVersion},
      {"RV1-" + std::string(kMaxShareCodeChars, 'A'), ShareCodeError::TooLarge},
      {std::string(10 * kMaxShareCodeChars, ' ') + good, ShareCodeError::TooLarge},
      {EncodeShareCode(odd), ShareCodeError::Invalid},
  };
  // The size limit covers the text as pasted, blanks included: a good code behind too many spaces
  // is TooLarge. Whatever the error, no cells are handed out.
  for (const Case& c : cases) {
    const ShareCodeRead read = DecodeShareCode(c.code);
    EXPECT_EQ(read.error, c.error) << c.code.substr(0, 60);
    EXPECT_TRUE(read.puzzle.cells.empty());
  }
}

// In one colour, 400 random cells need about 400 bits, or 50 bytes, before they are turned into
// text.
TEST(ShareCode, IsShortForTheLargestPuzzles) {
  std::mt19937 random(3);
  // Short enough for a chat line: a 20 x 20 puzzle in one colour and in six, named, even with no pattern to it.
  EXPECT_LE(EncodeShareCode(RandomPuzzle(random, 20, 1, "my heart")).size(), 100u);
  EXPECT_LE(EncodeShareCode(RandomPuzzle(random, 20, 6, "my heart")).size(), 250u);
}

}  // namespace
}  // namespace workshop
