#include "game/progress/content_versions.h"

#include <gtest/gtest.h>

namespace {

// Chapter 3 of two layouts: one stage moved to the front, one recut into fewer pieces, one
// redrawn, one taken out; chapter 4 for a clear list that is not chapter 3's.
puzzle::ContentLayout Layout(std::vector<puzzle::StageSlots> chapter3) {
  puzzle::ContentLayout layout;
  layout.chapters[2] = std::move(chapter3);
  layout.chapters[3] = {{"Kite", {"k1"}}};
  return layout;
}

std::vector<std::string> List(std::initializer_list<int> solved, int size = 12) {
  std::vector<std::string> list(size, "0");
  for (int slot : solved) list[slot] = "1";
  return list;
}

TEST(ContentVersions, ProgressFollowsItsPiecesToTheNewSlots) {
  const puzzle::ContentLayout before = Layout({{"Fox", {"f1", "f2"}},           // slots 0-1
                                               {"Owl", {"o1", "o2", "o3", "o4"}},  // slots 2-5
                                               {"Frog", {"g1"}},                // slot 6
                                               {"Deer", {"d1", "d2"}}});        // slots 7-8
  const puzzle::ContentLayout after = Layout({{"Deer", {"d1", "D2"}},           // slots 0-1, piece 2 redrawn
                                              {"Fox", {"f1", "f2"}},            // slots 2-3
                                              {"Owl", {"o1", "o2"}}});          // slots 4-5, recut
  const MappedProgress mapped = MapProgress(before, after, 3, List({0, 1, 3, 5, 6, 7, 8}), {1, 5, 7, 8, 6}, 12);
  EXPECT_EQ(mapped.clearList, List({2, 3, 5, 0, 1}));
  EXPECT_EQ(mapped.kept, 5);
  // Fox piece 2 and Deer piece 1 keep their boards; Deer piece 2 was redrawn, Owl piece 4 and the
  // frog are gone.
  EXPECT_EQ(mapped.savesMoved, (std::map<int, int>{{1, 3}, {7, 0}}));
  const std::vector<std::string> expected_drops = {
      "the clear of chapter 3 \"Owl\" piece 4 (slot 5): the piece is no longer in the chapter",
      "the clear of chapter 3 \"Frog\" piece 1 (slot 6): the piece is no longer in the chapter",
      "the saved board of chapter 3 \"Owl\" piece 4 (slot 5): the piece is no longer in the chapter",
      "the saved board of chapter 3 \"Deer\" piece 2 (slot 8): the picture was redrawn",
      "the saved board of chapter 3 \"Frog\" piece 1 (slot 6): the piece is no longer in the chapter"};
  EXPECT_EQ(mapped.dropped, expected_drops);
  EXPECT_FALSE(mapped.ChapterComplete());
  // Fox and Owl solved and the recut Owl's lost pieces open: only Deer is left in the new chapter.
  EXPECT_FALSE(MapProgress(before, after, 3, List({0, 1, 2, 3}), {}, 12).ChapterComplete());
  EXPECT_TRUE(MapProgress(before, after, 3, List({0, 1, 2, 3, 7, 8}), {}, 12).ChapterComplete());

  // A renamed stage is found by its former name, board and all, unless a stage bears that name now.
  puzzle::ContentLayout renamed = after;
  renamed.chapters[2][1] = {"Red Fox", {"f1", "f2"}, {"Fox"}};
  renamed.chapters[2][2] = {"Barn Owl", {"o1", "o2"}, {"Deer"}};
  const MappedProgress found = MapProgress(before, renamed, 3, List({0, 7}), {1}, 12);
  EXPECT_EQ(found.clearList, List({2, 0}));
  EXPECT_EQ(found.savesMoved, (std::map<int, int>{{1, 3}}));

  // Slots past the old chapter's end hold nothing that can be placed.
  const MappedProgress stray = MapProgress(before, after, 4, List({0, 4}), {}, 12);
  EXPECT_EQ(stray.clearList, List({0}));
  ASSERT_EQ(stray.dropped.size(), 1u);
  EXPECT_EQ(stray.dropped[0], "the clear of slot 4: the chapter had no such slot");
}

TEST(ContentVersions, LayoutsReadBackAndDamagedOnesAreNamed) {
  puzzle::ContentLayout layout = Layout({{"Fox", {"f1", "f2"}}});
  layout.version = 3;
  std::string error;
  auto back = puzzle::ReadContentLayout(puzzle::ContentLayoutJson(layout).dump(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, layout);
  for (const char* bad : {"{}", "{\"version\": 0, \"chapters\": []}", "{\"version\": 2, \"chapters\": [[]]}",
                          "{\"version\": 2, \"chapters\": [[{\"stage\": \"Fox\", \"pieces\": []}],[],[],[],[],[],[],[],[],[]]}"}) {
    EXPECT_FALSE(puzzle::ReadContentLayout(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
