/*
 * Saves puzzles through a MyPuzzles store in a temporary folder and loads them back. A puzzle's id
 * ties it to its file, so saving it again replaces that file and leaves the others alone. The
 * second test puts broken files beside a good one and checks that loading still returns the good
 * one.
 */
#include "game/workshop/my_puzzles.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace workshop {
namespace {

using engine::test::TempDir;

// The two colours are in the reverse of their default order, so a palette filled in from the
// defaults on loading would not match.
WorkshopPuzzle Heart() {
  WorkshopPuzzle puzzle = WorkshopPuzzle::Blank(5, {DefaultPalette()[1], DefaultPalette()[0]});
  const char* rows[] = {".#.#.", "#####", "#2###", ".###.", "..#.."};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) puzzle.at(x, y) = rows[y][x] == '#' ? 1 : rows[y][x] == '2' ? 2 : 0;
  puzzle.name = "heart";
  return puzzle;
}

TEST(MyPuzzles, KeepsEachPuzzleInAFileOfItsOwn) {
  TempDir dir;
  MyPuzzles store(dir / "puzzles");
  WorkshopPuzzle first = Heart(), second = Heart();
  second.name = "second";
  second.solved = true;
  second.playState = "some play state";
  std::string error;
  ASSERT_TRUE(store.Save(first, &error)) << error;
  ASSERT_TRUE(store.Save(second, &error)) << error;
  EXPECT_NE(first.id, second.id);
  first.name = "renamed";
  ASSERT_TRUE(store.Save(first, &error));  // replaces its own file

  const std::vector<WorkshopPuzzle> loaded = store.LoadAll();
  ASSERT_EQ(loaded.size(), 2u);
  // The new name has not moved it: it still comes before the second puzzle.
  EXPECT_EQ(loaded[0].name, "renamed");
  EXPECT_EQ(loaded[0].cells, first.cells);
  EXPECT_EQ(loaded[0].palette, first.palette);
  EXPECT_EQ(loaded[1].id, second.id);
  EXPECT_TRUE(loaded[1].solved);
  EXPECT_EQ(loaded[1].playState, "some play state");

  EXPECT_TRUE(store.Remove(first.id));
  EXPECT_EQ(store.LoadAll().size(), 1u);
}

TEST(MyPuzzles, SetsADamagedFileAsideAndKeepsTheOthers) {
  TempDir dir;
  MyPuzzles store(dir / "puzzles");
  WorkshopPuzzle good = Heart();
  ASSERT_TRUE(store.Save(good, nullptr));
  const std::string text = FormatPuzzleFile(good);
  std::string wrong_cell = text;
  // 12111 is the third row, "#2###", as the file writes it. Colour 9 does not exist in a palette
  // of two.
  wrong_cell.replace(wrong_cell.find("12111"), 5, "19111");
  const std::pair<const char*, std::string> damaged[] = {
      {"puzzle-0101", text.substr(0, text.size() / 2)},
      {"puzzle-0102", wrong_cell},
      {"puzzle-0103", "[]"},
      {"puzzle-0104", std::string(MyPuzzles::kMaxFileBytes + 1, ' ')},
  };
  // Written straight into the store's folder, since Save would not produce such files.
  for (const auto& [id, body] : damaged) engine::test::WriteText(dir / "puzzles" / (std::string(id) + ".json"), body);

  engine::LogCapture log;
  const std::vector<WorkshopPuzzle> loaded = store.LoadAll();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].id, good.id);
  for (const auto& [id, body] : damaged) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(id) + ".json is damaged")) << id;
    // The damaged file must no longer be under its old name.
    EXPECT_FALSE(std::filesystem::exists(dir / "puzzles" / (std::string(id) + ".json"))) << id;
  }
  // Set aside once, they are not read again.
  log.Clear();
  EXPECT_EQ(store.LoadAll().size(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace workshop
