// The step split and the step row of a progress chapter, and the stage-page table.
#include "game/browser/step_rules.h"

#include <gtest/gtest.h>

#include "game/browser/stage_pages.h"

namespace {

// The total is divided by 3 and rounded down for the first two steps, and the third takes what is
// left, so the steps add up to the total: 40 gives 13 + 13 + 14.
TEST(StepRules, RemainderGoesToTheLastStep) {
  EXPECT_EQ(StepRules::SplitSteps(40), (std::array<int, 3>{13, 13, 14}));
  EXPECT_EQ(StepRules::SplitSteps(24), (std::array<int, 3>{8, 8, 8}));
  EXPECT_EQ(StepRules::SplitSteps(3), (std::array<int, 3>{1, 1, 1}));
}

TEST(StepRules, RowOfAProgressChapter) {
  struct Case {
    int cleared;
    int stepOpen;
    std::array<float, 3> fill;
  };
  // With 40 slots the steps end at 13, 26 and 40. A count right on a border already belongs to the
  // next step: 13 opens step 2 with an empty bar. At 39 the third bar holds 39 - 26 = 13 of its
  // 14.
  const Case cases[] = {
      {0, 1, {0, 0, 0}},
      {12, 1, {12.0f / 13, 0, 0}},
      {13, 2, {1, 0, 0}},
      {15, 2, {1, 2.0f / 13, 0}},
      {26, 3, {1, 1, 0}},
      {39, 3, {1, 1, 13.0f / 14}},
      // Past the end (never the progress chapter's own count) the row stays on its last step.
      {45, 3, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    StepRules::Row row = StepRules::RowOf(40, c.cleared);
    EXPECT_EQ(row.stepOpen, c.stepOpen) << c.cleared;
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(row.fill[k], c.fill[k]) << c.cleared << " bar " << k + 1;
  }
  EXPECT_FLOAT_EQ(StepRules::StepFraction(20, 13), 1) << "a fill never passes 1";
  EXPECT_FLOAT_EQ(StepRules::StepFraction(-2, 13), 0);
}

TEST(StagePages, TenChaptersOfAtMostTwelvePagesInStageOrder) {
  const int pages[] = {5, 6, 8, 8, 8, 10, 10, 10, 10, 12};
  for (int chapter = 1; chapter <= 10; ++chapter) {
    std::vector<std::vector<int>> layout = StagePages::PagesOfChapter(chapter);
    EXPECT_EQ(static_cast<int>(layout.size()), pages[chapter - 1]) << chapter;
    // The expected number runs on across pages, so a gap, a repeat or a swap anywhere in the
    // chapter fails. A page of three stages fails too.
    int next = 1;
    for (const auto& page : layout) {
      EXPECT_TRUE(page.size() == 4 || page.size() <= 2) << chapter;
      for (int stage : page) EXPECT_EQ(stage, next++) << chapter;
    }
  }
  EXPECT_TRUE(StagePages::PagesOfChapter(11).empty());
}

}  // namespace
