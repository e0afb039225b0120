#pragma once
// How the stage list lays out each chapter's stages in pages: a page of four entries shows small
// stages, a page of one or two entries big stages; two big stages on one page share their grid.
#include <string>
#include <vector>

#include "puzzle/chapters.h"

namespace puzzle {

// Stage numbers page by page, for chapter 1..10.
std::vector<std::vector<int>> PagesOfChapter(int chapter);
int StageCountOfChapter(int chapter);
bool IsBigStage(int chapter, int stage);

}  // namespace puzzle
