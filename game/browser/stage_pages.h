#pragma once
// How the stage list lays out each chapter's stages, page by page: "_" separates pages and ","
// the stage numbers (1-based) of one page. A page of four entries holds small stages, a page of
// one or two entries big stages that share the first one's grid. The content checker reads the
// same table, so a layout and the chapter records cannot drift apart.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/split_text.h"
#include "puzzle/chapters.h"

namespace StagePages {

inline constexpr int kChapterCount = puzzle::kChapterCount;
inline constexpr int kMaxPages = 12;
inline constexpr int kNormalPageSize = 4;

inline constexpr std::string_view kArrangeInfo[kChapterCount] = {
    "1,2,3,4_5,6,7,8_9_10,11_12", "1,2_3_4,5_6,7_8_9",
    "1_2,3_4_5_6_7_8_9",          "1_2_3_4,5_6,7_8_9_10",
    "1_2,3_4_5_6,7_8_9_10",       "1,2_3,4_5_6_7_8_9_10_11_12",
    "1,2_3_4_5,6_7_8_9_10_11_12", "1,2_3_4_5_6,7_8_9_10,11_12_13",
    "1_2,3_4_5_6_7_8_9_10,11_12", "1,2_3,4_5_6_7_8_9_10_11_12_13_14",
};

// The entries of a layout text split at sep; an empty text has none.
inline std::vector<std::string> Split(std::string_view text, char sep) {
  return engine::SplitText(text, sep, engine::EmptyText::NoPieces);
}

// The stage numbers of each page of chapter 1..10 (none for another number).
inline std::vector<std::vector<int>> PagesOfChapter(int chapter) {
  std::vector<std::vector<int>> pages;
  if (chapter < 1 || chapter > kChapterCount) return pages;
  for (const std::string& page : Split(kArrangeInfo[chapter - 1], '_')) {
    pages.emplace_back();
    for (const std::string& entry : Split(page, ',')) pages.back().push_back(std::stoi(entry));
  }
  return pages;
}

inline bool IsNormalPage(const std::vector<int>& page) { return page.size() == kNormalPageSize; }

}  // namespace StagePages
