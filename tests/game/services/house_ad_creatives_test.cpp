// What the house ads say about each chapter the player can reach.
#include "game/services/house_ad_creatives.h"

#include <gtest/gtest.h>

#include "tests/game/play/board_fixture.h"

namespace {

using HouseAdCreativesTest = boardtest::BoardTest;

Picross::Chapter ChapterOf(int index, std::vector<bool> solved) {
  Picross::Chapter chapter;
  chapter.index = index;
  chapter.name = {"Chapter " + std::to_string(index), "챕터 " + std::to_string(index)};
  for (bool done : solved) {
    Picross::Stage stage;
    stage.w = stage.h = 1;
    stage.completed = done;
    chapter.stages.push_back(stage);
  }
  return chapter;
}

// Chapter 1 is behind the player, chapter 2 is the current one, chapter 3 is still locked; the
// current chapter counts what is left to uncover, and as finished once its last stage is solved
// (the last chapter of all stays the progress chapter when it is done).
TEST_F(HouseAdCreativesTest, AFinishedChapterIsNotOfferedAsPicturesToUncover) {
  struct Case {
    std::vector<bool> current;
    const char* currentLine;
  };
  const Case cases[] = {
      {{false, false, false}, "Pictures still to uncover: 3"},
      {{true, false, true}, "Pictures still to uncover: 1"},
      {{true, true, true}, "All 3 pictures of this chapter uncovered"},
  };
  engine::PlayerPrefs::SetInt("iChapter", 2);
  for (const Case& c : cases) {
    catalogue->chapters = {ChapterOf(1, {false, false}), ChapterOf(2, c.current), ChapterOf(3, {false})};
    std::vector<services::HouseAdCreative> creatives = HouseAdCreatives();
    ASSERT_EQ(creatives.size(), 2u) << "a locked chapter is never advertised";
    EXPECT_EQ(creatives[0].title, "Chapter 1");
    EXPECT_EQ(creatives[0].line, "All 2 pictures of this chapter uncovered");
    EXPECT_EQ(creatives[1].line, c.currentLine);
  }
}

}  // namespace
