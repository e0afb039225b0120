/*
 * Follows a stage from its rectangle in the atlas to an opened puzzle. SplitRect finds the area of
 * a sub-puzzle, GetStageTexture cuts and caches that picture, and BuildMapData turns pixels into a
 * filled-or-empty grid with two colour grids. Opening a stage through the fixture puts these
 * results into the game state, along with the save slot and clear mode that follow from
 * DecideOpenMode. Pictures count rows from the bottom and grids from the top, so the rows swap
 * order on the way. Empty cells get random palette colours, which is why some tests seed the
 * generator.
 */
#include "game/catalogue/map_data.h"

#include <gtest/gtest.h>

#include <set>

#include "game/catalogue/stage_rects.h"
#include "game/catalogue/utility.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::ToColor;
using fixture::Game;

// The solved list as one comma-separated text of 280 entries: {1} gives "0,1,0,...". Slots count
// from 0 and must stay below 280.
std::string ClearList(std::initializer_list<int> solved) {
  std::vector<std::string> list(280, "0");
  for (int slot : solved) list[slot] = "1";
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
  return text;
}

TEST(StagePictures, SubPuzzleEdgesFollowTheTopRowAndTheRightmostColumn) {
  auto stage = [](int x, int y, int xCount, int yCount, std::vector<Picross::SplitInfo> splits) {
    Picross::Stage s;
    s.x = x;
    s.y = y;
    s.xCount = xCount;
    s.yCount = yCount;
    s.splitInfos = std::move(splits);
    return s;
  };
  using S = Picross::SplitInfo;
  const Picross::Stage square = stage(100, 200, 2, 2, {S(10, 10), S(10, 10), S(10, 10), S(10, 10)});
  // Rows of different heights and columns of different widths show which entries the edges use:
  // widths from the top row, heights from the rightmost column.
  const Picross::Stage uneven = stage(0, 0, 2, 3, {S(4, 9), S(6, 8), S(1, 1), S(2, 7), S(3, 3), S(5, 5)});
  struct Case {
    const Picross::Stage* stage;
    int k;
    RectInt rect;
  };
  const Case cases[] = {
      {&square, 0, {100, 210, 10, 10}}, {&square, 1, {110, 210, 10, 10}}, {&square, 2, {100, 200, 10, 10}},
      {&square, 3, {110, 200, 10, 10}}, {&uneven, 0, {0, 12, 4, 9}},      {&uneven, 1, {4, 12, 6, 8}},
      {&uneven, 2, {0, 5, 1, 1}},       {&uneven, 3, {4, 5, 2, 7}},       {&uneven, 5, {4, 0, 5, 5}},
  };
  for (const Case& c : cases) {
    auto rect = Picross::SplitRect(*c.stage, c.k);
    ASSERT_TRUE(rect) << c.k;
    EXPECT_EQ(*rect, c.rect) << "sub-puzzle " << c.k;
  }
  // A 2 by 2 stage has sub-puzzles 0 to 3, so 4 has no rectangle.
  EXPECT_FALSE(Picross::SplitRect(square, 4));
  // Three entries cannot fill a 2 by 2 grid, so even the valid number 0 is refused.
  EXPECT_FALSE(Picross::SplitRect(stage(0, 0, 2, 2, {S(5, 5), S(5, 5), S(5, 5)}), 0));  // grid does not fit
}

TEST(StagePictures, CutsTheRightPixelsAndCachesThem) {
  Game game(2, ClearList({}));
  game.gm->iChapter = 2;
  Picross::Stage& hill = game.Stage(2, 1);
  for (int k = 0; k < 6; ++k) {
    engine::PicturePtr piece = game.picross->GetStageTexture(hill, k);
    ASSERT_EQ(piece->width(), 5);
    ASSERT_EQ(piece->height(), 5);
    EXPECT_EQ(piece->filterMode, engine::FilterMode::Point);
    for (const Color32& pixel : piece->pixels()) ASSERT_EQ(pixel, fixture::SplitColor(2, 1, k)) << "sub-puzzle " << k;
    // Compares pointers, not pixels: the second request must hand back the very same picture.
    EXPECT_EQ(game.picross->GetStageTexture(hill, k), piece);
  }
  engine::PicturePtr whole = game.picross->GetStageTexture(hill);
  EXPECT_EQ(whole->width(), 15);
  // Three columns and two rows of 5 by 5 pieces make 15 by 10. With y counted from the bottom,
  // sub-puzzle 0 holds (0, 9) and sub-puzzle 5 holds (14, 0).
  EXPECT_EQ(whole->GetPixel(0, 9), fixture::SplitColor(2, 1, 0));   // top-left
  EXPECT_EQ(whole->GetPixel(14, 0), fixture::SplitColor(2, 1, 5));  // bottom-right
  EXPECT_EQ(game.picross->GetStageTexture(hill), whole);
  EXPECT_EQ(game.picross->cachingedStageTextures.count(game.picross->GetUniqueValue(hill, -1)), 1u);
  EXPECT_EQ(game.picross->cachingedStageTextures.count(game.picross->GetUniqueValue(hill, 5)), 1u);

  game.picross->totalTexture->Fill({});  // a cached picture stays as it was cut
  EXPECT_EQ(game.picross->GetStageTexture(hill, 0)->GetPixel(0, 0), fixture::SplitColor(2, 1, 0));
  // The stage has sub-puzzles 0 to 5, so 6 gives null rather than a wrong cut.
  EXPECT_EQ(game.picross->GetStageTexture(hill, 6), nullptr);
}

TEST(StagePictures, CopyColorWritesTheWholeOutputOnly) {
  engine::LogCapture log;
  engine::Picture source(4, 4);
  source.SetPixel(2, 1, {1, 2, 3, 255});
  engine::Picture output(2, 2);
  uint64_t version = output.version();
  Utility::CopyColor(source, output, {1, 1, 2, 2});
  // The area starts at (1, 1), so source pixel (2, 1) lands at (2 - 1, 1 - 1) = (1, 0).
  EXPECT_EQ(output.GetPixel(1, 0), (Color32{1, 2, 3, 255}));
  EXPECT_GT(output.version(), version);
  // One column wider than the 2 by 2 area. The copy is refused as a whole, with a warning, instead
  // of filling the part that fits.
  engine::Picture wrongSize(3, 2);
  Utility::CopyColor(source, wrongSize, {1, 1, 2, 2});
  EXPECT_EQ(wrongSize.GetPixel(1, 0), Color32{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing copied"));
}

TEST(MapData, GridsAreRowZeroOnTopAndOnlyOpaquePixelsAreFilled) {
  Game game;
  game.Open(1, 1);
  ASSERT_EQ(game.gm->aMapData.size(), 5u);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(game.gm->aMapData[row][column], fixture::kTutorialRows[row][column] == '#' ? 1 : 0)
          << row << "," << column;
  EXPECT_EQ(game.gm->aMapDataColor[0][1], ToColor(fixture::kTutorialTop));
  // Grid row 4 is the bottom row of the picture, where pixel y is 0.
  EXPECT_EQ(game.gm->aMapDataColor[4][1], ToColor(fixture::kTutorialBottom));
  EXPECT_EQ(game.gm->aMapDataColor[4][0], Color::Clear());
  // 254/255: an empty cell whose colour stays and joins the palette.
  EXPECT_EQ(game.gm->aMapDataColor[0][0], ToColor(fixture::kTutorialHalf));
  EXPECT_EQ(game.gm->aMapDataColor2[0][0], ToColor(fixture::kTutorialHalf));
  // The palette, from the bottom row up, is bottom colour, top colour, half colour: transparent
  // cells draw from the first two only.
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column) {
      // aMapDataColor2 repeats the colour of a cell that has one and gives a fully transparent
      // cell a random palette colour. Alpha 0 decides this, not aMapData: the half-opaque cell
      // counts as empty yet keeps its colour.
      Color c = game.gm->aMapDataColor2[row][column];
      if (game.gm->aMapDataColor[row][column].a == 0)
        EXPECT_TRUE(c == ToColor(fixture::kTutorialTop) || c == ToColor(fixture::kTutorialBottom))
            << row << "," << column;
      else
        EXPECT_EQ(c, game.gm->aMapDataColor[row][column]);
    }
}

// The draw leaves out the last palette entry unless it is the only one. {a, b, c} therefore gives
// a or b, {c, a, a, b} gives c or a, and a lone {a} gives a.
TEST(MapData, PaletteDrawNeverReachesTheLastColour) {
  engine::LogCapture log;
  const Color32 a{255, 0, 0, 255}, b{0, 255, 0, 255}, c{0, 0, 255, 255};
  struct Case {
    std::vector<Color32> visible;  // painted along the bottom row, in this order
    std::set<uint32_t> allowed;
  };
  // Packs red, green and blue into one number that std::set can order; {255, 0, 0} becomes
  // 0xFF0000. Alpha is dropped because it plays no part in the comparison.
  auto key = [](Color32 p) { return uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b; };
  const Case cases[] = {{{a}, {key(a)}}, {{a, b, c}, {key(a), key(b)}}, {{c, a, a, b}, {key(c), key(a)}}};
  for (const Case& test : cases) {
    engine::Picture picture(20, 20);
    for (size_t i = 0; i < test.visible.size(); ++i) picture.SetPixel(static_cast<int>(i), 0, test.visible[i]);
    std::set<uint32_t> seen;
    // Five seeds over nearly 400 transparent cells each, because the comparison below works both
    // ways: no forbidden colour may turn up, and every allowed one has to.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      engine::Random::Seed(seed);
      Picross::MapData map = Picross::BuildMapData(picture, 20, 20);
      for (size_t row = 0; row < 20; ++row)
        for (size_t column = 0; column < 20; ++column)
          if (map.aMapDataColor[row][column].a == 0)
            seen.insert(key(engine::ToColor32(map.aMapDataColor2[row][column])));
    }
    EXPECT_EQ(seen, test.allowed);
  }
  // Without a visible pixel the palette is empty and there is nothing to draw from, so the cells
  // stay clear and a warning is logged.
  engine::Picture empty(5, 5);
  Picross::MapData map = Picross::BuildMapData(empty, 5, 5);
  EXPECT_EQ(map.aMapDataColor2[0][0], Color::Clear());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no visible pixel"));
}

TEST(MapData, SeededDrawsRepeat) {
  Game first;
  first.Open(1, 1);
  // This has to be a copy, since the second Open overwrites the grid in the game state.
  auto colors = first.gm->aMapDataColor2;
  engine::Random::Seed(7);
  first.Open(1, 1);
  EXPECT_EQ(first.gm->aMapDataColor2, colors);
}

// Stage 1 of chapter 1 opens in Normal mode whatever the progress. Any other stage is Normal only
// if it is unsolved and the viewed chapter is the one in progress: viewed 10 with progress 11
// gives Clear even for solved = false. The tutorial record viewed in chapter 2 gets no exception.
TEST(OpenMode, Decisions) {
  Picross::Stage tutorial;
  tutorial.index = 1;
  tutorial.iClearIdx = 0;
  Picross::Stage other;
  other.index = 2;
  other.iClearIdx = 1;
  using Picross::OpenMode;
  struct Case {
    const char* what;
    bool solved;
    int viewed, progress;
    const Picross::Stage* stage;
    OpenMode mode;
  };
  const Case cases[] = {
      {"unsolved, progress chapter", false, 2, 2, &other, OpenMode::Normal},
      {"solved, progress chapter", true, 2, 2, &other, OpenMode::Clear},
      {"unsolved, earlier chapter", false, 1, 2, &other, OpenMode::Clear},
      {"solved tutorial", true, 1, 1, &tutorial, OpenMode::Normal},
      {"tutorial of a finished chapter 1", false, 1, 3, &tutorial, OpenMode::Normal},
      {"stage 1 of chapter 2, solved", true, 2, 2, &tutorial, OpenMode::Clear},
      {"all chapters solved", false, 10, 11, &other, OpenMode::Clear},
      {"all chapters solved, tutorial", true, 1, 11, &tutorial, OpenMode::Normal},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Picross::DecideOpenMode(c.solved, c.viewed, c.progress, *c.stage), c.mode) << c.what;
}

TEST(OpenMode, WritesSaveSlotAndClearModeIntoTheGameState) {
  Game game(1, ClearList({1, 3}));
  // Stage 3 starts at slot 2, after the two small stages, so its sub-puzzle 2 is slot 2 + 2 = 4.
  game.Open(1, 3, 2);  // sub-puzzle 2 of the big stage: slot 4, unsolved
  EXPECT_EQ(game.gm->iSaveIndex, 4);
  EXPECT_FALSE(game.gm->bClearMode);
  game.Open(1, 3, 1);  // slot 3, solved
  // -1 stands for no slot to save to: solving an already solved puzzle again must not write
  // progress.
  EXPECT_EQ(game.gm->iSaveIndex, -1);
  EXPECT_TRUE(game.gm->bClearMode);
  // Cleared by hand so that the next true can only come from the next Open.
  game.gm->bClearMode = false;
  game.Open(1, 2);  // slot 1, solved
  EXPECT_EQ(game.gm->iSaveIndex, -1);
  EXPECT_TRUE(game.gm->bClearMode);
  game.gm->bClearMode = false;
  game.Open(1, 4);  // slot 6, unsolved; bClearMode is only ever set here
  EXPECT_EQ(game.gm->iSaveIndex, 6);
  EXPECT_FALSE(game.gm->bClearMode);
}

}  // namespace
