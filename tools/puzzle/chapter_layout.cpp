#include "tools/puzzle/chapter_layout.h"

#include <sstream>

namespace puzzle {

namespace {
const char* const kPageLayouts[kChapterCount] = {
    "1,2,3,4_5,6,7,8_9_10,11_12", "1,2_3_4,5_6,7_8_9",
    "1_2,3_4_5_6_7_8_9",          "1_2_3_4,5_6,7_8_9_10",
    "1_2,3_4_5_6,7_8_9_10",       "1,2_3,4_5_6_7_8_9_10_11_12",
    "1,2_3_4_5,6_7_8_9_10_11_12", "1,2_3_4_5_6,7_8_9_10,11_12_13",
    "1_2,3_4_5_6_7_8_9_10,11_12", "1,2_3,4_5_6_7_8_9_10_11_12_13_14",
};
}  // namespace

std::vector<std::vector<int>> PagesOfChapter(int chapter) {
  std::vector<std::vector<int>> pages;
  if (chapter < 1 || chapter > kChapterCount) return pages;
  std::stringstream layout(kPageLayouts[chapter - 1]);
  std::string page;
  while (std::getline(layout, page, '_')) {
    std::stringstream entries(page);
    std::string entry;
    pages.emplace_back();
    while (std::getline(entries, entry, ',')) pages.back().push_back(std::stoi(entry));
  }
  return pages;
}

int StageCountOfChapter(int chapter) {
  int count = 0;
  for (const auto& page : PagesOfChapter(chapter)) count += static_cast<int>(page.size());
  return count;
}

bool IsBigStage(int chapter, int stage) {
  for (const auto& page : PagesOfChapter(chapter))
    for (int entry : page)
      if (entry == stage) return page.size() != 4;
  return false;
}

}  // namespace puzzle
