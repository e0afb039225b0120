// The workshop with the real program: a heart drawn that is not yet fair, fixed, begun, left,
// played to its clear and shared; the shared file imported into a fresh data folder and solved there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ravelune_run.h"
#include "tests/support/temp_dir.h"

namespace {

using e2e::Colours;
using e2e::Outcome;
using e2e::Ravelune;
using e2e::Shot;
using engine::test::ReadText;
using engine::test::TempDir;

constexpr const char* kWorkshop = "Screen/UIResolution/WorkshopScreen/";
// The title ready, and its WORKSHOP entry.
const std::string kToWorkshop = "wait 8\ntap Screen/UIResolution/StartScreen/Btns/BtnWorkshop\nwait 1\n";

// A heart with two stray cells in the corner whose mirror image fits the same clues.
const std::vector<std::string> kDrawing = {".##...##..", "####.####.", "#########.", "#########.", ".#######..",
                                           "..#####...", "...###....", "....#.....", "........#.", ".........#"};

// One stroke along each run of a row; cells are `cell` units wide from (left, top).
std::string Strokes(const std::vector<std::string>& rows, float left, float top, float cell) {
  std::ostringstream script;
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != '#' || (x > 0 && rows[y][x - 1] == '#')) continue;
      size_t end = x;
      while (end + 1 < rows[y].size() && rows[y][end + 1] == '#') ++end;
      const float cy = top + cell * (y + 0.5f);
      script << "drag " << left + cell * (x + 0.5f) << " " << cy << " " << left + cell * (end + 0.5f) << " " << cy
             << " 0.2\nwait 0.1\n";
    }
  return script.str();
}

nlohmann::json PuzzleFile(const TempDir& dir) {
  return nlohmann::json::parse(ReadText(dir / "data/puzzles/puzzle-0001.json"));
}

std::vector<std::string> Picture(const nlohmann::json& file) {
  std::vector<std::string> rows;
  for (const auto& row : file["rows"]) {
    std::string line = row.get<std::string>();
    for (char& c : line) c = c == '0' ? '.' : '#';
    rows.push_back(line);
  }
  return rows;
}

// The 10 x 10 board's cells are 48 units wide from (233, 408); the clear screen's exit follows.
std::string PlayAndSolve(const std::vector<std::string>& picture) {
  return std::string("tap ") + kWorkshop + "EditPanel/BtnPlay\nwait 2\n" + Strokes(picture, 233, 408, 48) +
         "wait 6\nshot clear\ntap Screen/UIResolution/CompleteScreen/Content/PlayBtnExit\nwait 1.5\nshot back\n";
}

TEST(WorkshopRun, DrawFixPlayShareAndSolveTheImportElsewhere) {
  TempDir maker;
  // The editor's grid is 600 units wide from (84, 272).
  Outcome drawn = Ravelune(maker, kToWorkshop + "tap " + kWorkshop + "ListPanel/BtnNew\nwait 0.5\n" +
                                      Strokes(kDrawing, 84, 272, 60) + "shot drawn\ntap " + kWorkshop +
                                      "EditPanel/Tools/BtnFix\nwait 0.5\nshot fixed\ntap " + kWorkshop +
                                      "EditPanel/BtnShare\nwait 0.5\nkey back\nwait 0.5\nshot list\n");
  ASSERT_EQ(drawn.status, 0) << drawn.log;
  EXPECT_NE(drawn.log.find("workshop: FIX changed 1 cell"), std::string::npos) << drawn.log;
  const std::vector<std::string> fixed = Picture(PuzzleFile(maker));
  EXPECT_NE(fixed, kDrawing);
  const std::string code = ReadText(maker / "data/shared/puzzle-0001.ravelune");
  ASSERT_EQ(code.rfind("RV1-", 0), 0u) << code;
  EXPECT_NE(drawn.log.find("share code " + code.substr(0, code.size() - 1)), std::string::npos);
  for (const char* shot : {"drawn", "fixed", "list"}) {
    auto picture = Shot(maker, shot);
    ASSERT_TRUE(picture);
    EXPECT_GT(Colours(*picture), 8u) << shot;
  }

  // A first cell filled and the game left: the play state waits in the puzzle's own file. The
  // cell is the end of a run, so the run's stroke below fills the run rather than emptying it.
  Outcome started = Ravelune(maker, kToWorkshop + "tap " + kWorkshop + "ListPanel/Rows/Row1\nwait 0.5\ntap " +
                                        kWorkshop + "EditPanel/BtnPlay\nwait 2\ntap 353 432\nwait 1\n");
  ASSERT_EQ(started.status, 0) << started.log;
  EXPECT_NE(PuzzleFile(maker)["play"].get<std::string>(), "");

  Outcome played = Ravelune(maker, kToWorkshop + "tap " + kWorkshop + "ListPanel/Rows/Row1\nwait 0.5\n" + PlayAndSolve(fixed));
  ASSERT_EQ(played.status, 0) << played.log;
  EXPECT_TRUE(PuzzleFile(maker)["solved"].get<bool>());
  EXPECT_EQ(PuzzleFile(maker)["play"].get<std::string>(), "");
  // The chapters' progress is untouched by a puzzle of the player's own.
  EXPECT_EQ(ReadText(maker / "data/prefs.json").find("sSaveData_"), std::string::npos);

  TempDir friendFolder;
  Outcome imported = Ravelune(friendFolder, "wait 10\n" + PlayAndSolve(fixed),
                              "--import '" + (maker / "data/shared/puzzle-0001.ravelune").string() + "'");
  ASSERT_EQ(imported.status, 0) << imported.log;
  const nlohmann::json copy = PuzzleFile(friendFolder);
  EXPECT_EQ(Picture(copy), fixed);
  EXPECT_TRUE(copy["solved"].get<bool>());
}

TEST(WorkshopRun, ImportsAPictureWithTheChosenSizeAndColours) {
  TempDir dir;
  const std::string ring = std::string(RAVELUNE_TEST_DIR) + "/fixtures/workshop/ring.png";
  Outcome run = Ravelune(dir, std::string("wait 10\ntap ") + kWorkshop + "EditPanel/S10\nwait 0.3\ntap " + kWorkshop +
                                  "EditPanel/ImportBar/BtnKeep\nwait 0.5\nshot kept\n",
                         "--import '" + ring + "'");
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json file = PuzzleFile(dir);
  EXPECT_EQ(file["size"], 10);
  EXPECT_EQ(file["palette"].size(), 2u);  // the ring and its middle; the transparent edge is background
  EXPECT_EQ(file["rows"][0], "0000000000");
  EXPECT_EQ(file["rows"][4], "0112222110");
}

TEST(WorkshopRun, RefusesDamagedOrOversizedFilesWithAMessage) {
  TempDir dir;
  engine::test::WriteText(dir / "bad.ravelune", "RV1-AAAAthis-is-not-a-code\n");
  const struct {
    std::string file, message;
  } cases[] = {
      {(dir / "bad.ravelune").string(), "workshop: This code is damaged"},
      // A PNG whose header says 6000 x 6000 pixels: refused before it is decoded.
      {std::string(RAVELUNE_TEST_DIR) + "/fixtures/workshop/huge.png", "too large"},
      {(dir / "missing.png").string(), "workshop: This file cannot be opened"},
  };
  for (const auto& c : cases) {
    Outcome run = Ravelune(dir, "wait 10\n", "--import '" + c.file + "'");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find(c.message), std::string::npos) << c.file << "\n" << run.log;
    EXPECT_FALSE(std::filesystem::exists(dir / "data/puzzles/puzzle-0001.json")) << c.file;
  }
}

}  // namespace
