#pragma once
// How hard the content's puzzles are, chapter by chapter and size by size, and the bands each
// chapter's puzzles must keep (content/difficulty_bands.json) so the game climbs as it goes.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/puzzle/chapter_layout.h"
#include "tools/puzzle/content_check.h"

namespace puzzle {

// Pieces barely filled make dull puzzles and hardly a picture.
constexpr double kMinPieceFill = 0.15;
// Chapters after this one hold no nearly free puzzle.
constexpr int kLastChapterWithFreePuzzles = 2;
// The hardest tenth of the game's puzzles of a size lie in chapters from this one on.
constexpr int kFirstHardestChapter = 8;

struct ScoreBand {
  double low = 0, high = 0;  // every puzzle's score lies within
  double aim = 0;            // what the picture tool steers a stage's mean score towards
};

struct DifficultyBands {
  std::map<std::pair<int, int>, ScoreBand> bands;  // (chapter, side) -> band of every puzzle's score
  // A stage may stand this much below the stage before it in its chapter (mean score of its pieces).
  double stage_slack = 0;
  // Each chapter's puzzles of a size score on average at least this much above the last chapter's.
  double chapter_rise = 0;
};

// nullopt, with the reason in error, on a malformed table.
std::optional<DifficultyBands> ReadDifficultyBands(const std::filesystem::path& file, std::string* error);

// Appends an error for every puzzle, stage and chapter that breaks the bands.
void CheckDifficultyBands(const DifficultyBands& bands, ContentReport& report);

// Per chapter and size: depth, narrow rounds, multi-line share, score, nearly free and sparse pieces.
void PrintDifficultyTable(const ContentReport& report, std::ostream& out);
// One line per puzzle.
void PrintPuzzleDifficulties(const ContentReport& report, std::ostream& out);

}  // namespace puzzle
