#pragma once
// Checks the shipped content (the chapter records and the atlas) the way a player meets it:
// every record well formed and laid out as the stage list expects, every picture a clean
// two-level alpha mask of at most 8 colours that all stand out from the board, every puzzle good.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/puzzle/chapter_record.h"
#include "tools/puzzle/png_image.h"
#include "puzzle/difficulty.h"
#include "puzzle/puzzle_grid.h"
#include "puzzle/puzzle_quality.h"

namespace puzzle {

constexpr const char* kAtlasFile = "atlas.png";
constexpr const char* kChapterFolder = "JsonFiles/Chapter";
constexpr int kMaxColoursPerPicture = 8;
constexpr int kMaxStoryLines = 23;

struct Content {
  std::vector<ChapterRecord> chapters;  // in file name order
  RgbaImage atlas;
  std::vector<std::string> errors;  // files that could not be read
};

// Reads assets/JsonFiles/Chapter/*.json and assets/atlas.png.
Content LoadContent(const std::filesystem::path& assets);

// Solution grid of a rectangle of the atlas: alpha 255 is a filled cell.
PuzzleGrid CutPuzzle(const RgbaImage& atlas, const PieceRect& rect);

// The first stage of chapter 1 is the tutorial's picture.
PuzzleGrid TutorialPicture();

struct PuzzleReport {
  int chapter = 0, stage = 0, piece = -1;  // piece -1: a small stage
  int size = 0;
  std::string name;  // English display name of the stage
  PuzzleAssessment assessment;
  Difficulty difficulty;
};

struct ContentReport {
  std::vector<std::string> errors;
  std::vector<PuzzleReport> puzzles;
  double lowest_contrast = 21;     // of any filled cell's colour on any ground of cell_contrast.h
  std::string lowest_contrast_at;  // the stage that has it
  bool ok() const { return errors.empty(); }
};

ContentReport CheckContent(const Content& content);
// Stages, puzzles by size, fill ratio and first-look share per chapter, then every error.
void PrintContentReport(const ContentReport& report, std::ostream& out);

}  // namespace puzzle
