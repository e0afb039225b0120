/*
 * Checks how chapter records turn into catalogue slots and how the flat solved list is spread over
 * a chapter's stages. Loading reads a stage's index and grid from its name, flips its y and files
 * the chapter under its index. ResetNewChapterClearIdx then numbers the stages, one slot for a
 * small stage and one per sub-puzzle for a big one, and copies the solved state from the game
 * state's list. The flags are a snapshot, so a test that replaces clearInfoList has to call it
 * again before reading completed.
 */
#include <gtest/gtest.h>

#include "game/catalogue/catalogue_loader.h"
#include "game/catalogue/clear_slots.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using fixture::Game;

// Builds a list with "1" at the given slots and "0" elsewhere: {0, 2} starts "1", "0", "1", "0".
// Slots count from 0 and must be below size, as the index is not checked.
std::vector<std::string> ListWithOnes(std::initializer_list<int> solved, int size = 280) {
  std::vector<std::string> list(size, "0");
  for (int slot : solved) list[slot] = "1";
  return list;
}

TEST(CatalogueLoading, FillsSlotsByIndexAndNormalisesEveryStage) {
  Game game;
  ASSERT_EQ(game.picross->chapters.size(), 10u);
  // Slots count from 0 and chapters from 1, so chapters 1 to 3 fill slots 0 to 2 and the other
  // seven stay empty.
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(game.picross->chapters[slot].has_value(), slot < 3) << slot;
  EXPECT_FALSE(game.log.Contains(engine::LogLevel::Error, "content"));

  const Picross::Chapter& meadow = game.Chapter(1);
  EXPECT_EQ(meadow.name[1], "들판");
  EXPECT_EQ(meadow.info[0], "First line\nSecond line");

  // Loading overwrites index and xCount from the name even when the record carries them.
  const Picross::Stage& leaf = game.Stage(1, 4);
  EXPECT_EQ(leaf.index, 4);
  EXPECT_EQ(leaf.xCount, 1);
  EXPECT_EQ(leaf.name2[0], "Leaf");
  EXPECT_EQ(leaf.name2[1], "잎");
  // The record measures y from the top of the atlas and the loaded stage from the bottom, so y
  // becomes height - y - h, here with y = 0 and h = 5.
  EXPECT_EQ(leaf.y, fixture::kAtlasHeight - 0 - 5);

  const Picross::Stage& pond = game.Stage(1, 3);
  EXPECT_EQ(pond.xCount, 2);
  EXPECT_EQ(pond.yCount, 2);
  EXPECT_TRUE(pond.IsBig());
  EXPECT_FALSE(game.Stage(1, 2).IsBig());  // an empty splitInfos list is a small stage

  EXPECT_EQ(game.picross->ActiveChapter(), &game.Chapter(1));
  // Stages 1, 2 and 4 take one slot each and the 2 by 2 stage takes four: 3 + 4 = 7.
  EXPECT_EQ(game.picross->iTotalSplit, 7);
}

// A name splits at its underscores into prefix, index, xCount, yCount, English and Korean. The
// prefix may be anything and parts after the sixth are dropped, as the second case shows.
TEST(CatalogueLoading, StageIniAndReSetY) {
  struct Case {
    std::string name;
    int index, xCount, yCount;
    std::string english, korean;
  };
  const Case cases[] = {
      {"t_7_2_3_Cat_고양이", 7, 2, 3, "Cat", "고양이"},
      {"x_12_1_1_A_B_ignored_too", 12, 1, 1, "A", "B"},
  };
  for (const Case& c : cases) {
    Picross::Stage stage;
    stage.name = c.name;
    stage.StageIni();
    EXPECT_EQ(stage.index, c.index) << c.name;
    EXPECT_EQ(stage.xCount, c.xCount) << c.name;
    EXPECT_EQ(stage.yCount, c.yCount) << c.name;
    EXPECT_EQ(stage.name2[0], c.english) << c.name;
    EXPECT_EQ(stage.name2[1], c.korean) << c.name;
  }
  Picross::Stage stage;
  stage.y = 0;
  stage.h = 10;
  // 1024 - 0 - 10 = 1014: the top edge in the record becomes the lower edge counted from the
  // bottom.
  stage.ReSetY(1024);
  EXPECT_EQ(stage.y, 1014);
}

TEST(CatalogueLoading, LaterTextWithTheSameIndexTakesTheSlot) {
  // Makes a valid chapter 2 that differs only in file name and title, so the repeated index is the
  // one thing the loader can object to.
  auto text = [](const std::string& file, const std::string& title) {
    return engine::TextAsset{file, "/content/" + file + ".json",
                             R"({"index": 2, "name": [")" + title + R"(", "x"], "info": ["", ""], "stages": [
                                 {"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5},
                                 {"name": "t_2_1_1_B_나", "x": 5, "y": 0, "w": 5, "h": 5},
                                 {"name": "t_3_1_1_C_다", "x": 10, "y": 0, "w": 5, "h": 5}]})"};
  };
  auto atlas = fixture::MakeAtlas();
  Picross::Catalogue catalogue = Picross::ReadCatalogue({text("a", "First"), text("b", "Second")}, atlas.get(), 280);
  ASSERT_TRUE(catalogue.chapters[1]);
  EXPECT_EQ(catalogue.chapters[1]->name[0], "Second");
  // A warning naming both files, no refusal: the game starts with the later record.
  EXPECT_TRUE(catalogue.problems.empty()) << Picross::FormatContentProblems(catalogue.problems);
  ASSERT_EQ(catalogue.warnings.size(), 1u);
  EXPECT_EQ(catalogue.warnings[0].ToString(),
            "b.json: index: chapter 2 is also defined by a.json; this later record replaces it");
}

TEST(ClearSlots, NumbersSmallAndBigStagesInOrder) {
  Game game;
  Picross::Chapter& meadow = game.Chapter(1);
  // Slots: stage 1 -> 0, stage 2 -> 1, stage 3 sub-puzzles -> 2..5, stage 4 -> 6.
  struct Case {
    std::vector<std::string> list;
    // Here big is the whole of stage 3, and sub2 its first sub-puzzle, which sits in slot 2. In
    // the third case slots 2 to 4 are solved but 5 is not, so sub2 is true while big stays false.
    bool small1, small2, big, sub2, small4;
  };
  const Case cases[] = {
      {ListWithOnes({}), false, false, false, false, false},
      {ListWithOnes({0, 2, 3, 4, 5, 6}), true, false, true, true, true},
      {ListWithOnes({1, 2, 3, 4}), false, true, false, true, false},
      {{"1", "0", "1"}, true, false, false, true, false},  // a short list: missing slots are unsolved
  };
  // The same game runs through every case, so flags must also fall back: small1 is true in the
  // second case and false in the third.
  for (const Case& c : cases) {
    game.gm->clearInfoList = c.list;
    game.picross->ResetNewChapterClearIdx(1);
    EXPECT_EQ(game.picross->iTotalSplit, 7);
    EXPECT_EQ(meadow.stages[0].completed, c.small1);
    EXPECT_EQ(meadow.stages[1].completed, c.small2);
    EXPECT_EQ(meadow.stages[2].completed, c.big);
    EXPECT_EQ(meadow.stages[2].splitInfos[0].completed, c.sub2);
    EXPECT_EQ(meadow.stages[3].completed, c.small4);
  }
  EXPECT_EQ(meadow.stages[0].iClearIdx, 0);
  EXPECT_EQ(meadow.stages[1].iClearIdx, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(meadow.stages[2].splitInfos[k].iClearIdx, 2 + k);
  EXPECT_EQ(meadow.stages[3].iClearIdx, 6);
}

TEST(ClearSlots, BigStageOfSixIsCompleteOnlyWithAllSix) {
  Game game;
  Picross::Stage& hill = game.Stage(2, 1);
  // Five of the six slots of the 6-part stage. Its slots are 0 to 5, which pushes the next stage
  // to slot 6.
  game.gm->clearInfoList = ListWithOnes({0, 1, 2, 3, 4});
  game.picross->ResetNewChapterClearIdx(2);
  EXPECT_FALSE(hill.completed);
  EXPECT_EQ(game.Stage(2, 2).iClearIdx, 6);
  game.gm->clearInfoList = ListWithOnes({0, 1, 2, 3, 4, 5});
  game.picross->ResetNewChapterClearIdx(2);
  EXPECT_TRUE(hill.completed);
  // Slot 6 is still unsolved, so one finished big stage does not finish the chapter; adding that
  // slot below does.
  EXPECT_FALSE(game.Chapter(2).IsCompleted());
  game.gm->clearInfoList = ListWithOnes({0, 1, 2, 3, 4, 5, 6});
  game.picross->ResetNewChapterClearIdx(2);
  EXPECT_TRUE(game.Chapter(2).IsCompleted());
}

TEST(ClearSlots, ChapterElevenChangesNothing) {
  Game game;
  game.gm->clearInfoList = ListWithOnes({0, 1});
  game.picross->ResetNewChapterClearIdx(1);
  // The emptied list makes the check meaningful: if chapter 11 caused any renumbering, the two
  // flags set above would drop to false.
  game.gm->clearInfoList = ListWithOnes({});
  game.picross->ResetNewChapterClearIdx(11);
  EXPECT_TRUE(game.Stage(1, 1).completed);
  EXPECT_TRUE(game.Stage(1, 2).completed);
  EXPECT_EQ(game.picross->iTotalSplit, 7);
}

// IsCompleted does more than answer: when all sub-puzzles are done it also writes the stage's own
// completed flag, and with one missing it leaves the flag false.
TEST(ClearSlots, StageIsCompletedMarksTheBigStage) {
  Picross::Stage stage;
  stage.splitInfos = {Picross::SplitInfo(5, 5), Picross::SplitInfo(5, 5)};
  stage.splitInfos[0].completed = true;
  EXPECT_FALSE(stage.IsCompleted());
  EXPECT_FALSE(stage.completed);
  stage.splitInfos[1].completed = true;
  EXPECT_TRUE(stage.IsCompleted());
  EXPECT_TRUE(stage.completed);
}

TEST(Catalogue, PictureKeysAndActiveChapter) {
  Game game;
  Picross::Stage stage;
  stage.index = 7;
  stage.x = 40;
  stage.y = 15;
  stage.w = stage.h = 20;
  game.gm->iChapter = 3;
  // The key is x_y_w_h, with the sub-puzzle number added from 0 upwards. -1 asks for the whole
  // picture, so sub-puzzle 0 needs its "_0" to keep the two apart. The stage index, 7 here, is not
  // part of it.
  EXPECT_EQ(game.picross->GetUniqueValue(stage, -1), "40_15_20_20");
  EXPECT_EQ(game.picross->GetUniqueValue(stage, 2), "40_15_20_20_2");
  EXPECT_EQ(game.picross->GetUniqueValue(stage, 0), "40_15_20_20_0");
  game.gm->iChapter = 5;
  EXPECT_EQ(game.picross->GetUniqueValue(stage, -1), "40_15_20_20") << "the viewed chapter plays no part";
  game.gm->iChapter = 3;

  game.picross->SetActiveChapter();
  EXPECT_EQ(game.picross->ActiveChapter(), &game.Chapter(3));
  game.gm->iChapter = 4;  // no record for chapter 4
  game.picross->SetActiveChapter();
  // A chapter without a record clears the pointer instead of leaving chapter 3 active, so callers
  // must expect null.
  EXPECT_EQ(game.picross->ActiveChapter(), nullptr);
  EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "no chapter 4"));
}

}  // namespace
