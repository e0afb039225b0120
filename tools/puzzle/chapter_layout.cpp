/*
 * Answers the puzzle tools' questions about chapter pages from the game's own StagePages, so both
 * follow one layout.
 */
#include "tools/puzzle/chapter_layout.h"

#include "game/browser/stage_pages.h"

namespace puzzle {

static_assert(kChapterCount == StagePages::kChapterCount);

std::vector<std::vector<int>> PagesOfChapter(int chapter) { return StagePages::PagesOfChapter(chapter); }

int StageCountOfChapter(int chapter) {
  int count = 0;
  for (const auto& page : PagesOfChapter(chapter)) count += static_cast<int>(page.size());
  return count;
}

bool IsBigStage(int chapter, int stage) {
  for (const auto& page : PagesOfChapter(chapter))
    for (int entry : page)
      if (entry == stage) return !StagePages::IsNormalPage(page);
  // A stage that is on no page of the chapter counts as not big.
  return false;
}

}  // namespace puzzle
