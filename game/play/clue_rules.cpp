/*
 * Turns lines of cell values into run lengths, and run lengths into label text. ClueLists reads a
 * solution map through SolutionAt, row by row and then column by column, and LineClue reduces each
 * line to its clue. PlayerRuns and FilledPerRun count the player's progress over the same kind of
 * line. The coloured and the plain label text share SeparatorBefore, so the text that is measured
 * has the same gaps as the one with colour tags.
 */
#include "game/play/clue_rules.h"

#include <cstddef>

std::vector<int> LineClue(const std::vector<int>& solution) {
  std::vector<int> clue;
  int run = 0;
  for (int v : solution) {
    if (v != 0) {
      ++run;
    } else if (run > 0) {
      clue.push_back(run);
      run = 0;
    }
  }
  // A run that touches the end of the line has no zero after it to close it: 1,1,0,1 gives 2,1. A
  // line without solution cells gives an empty list, not a 0.
  if (run > 0) clue.push_back(run);
  return clue;
}

int SolutionAt(const std::vector<std::vector<int>>& map, int row, int column) {
  return row < static_cast<int>(map.size()) && column < static_cast<int>(map[row].size()) ? map[row][column] : 0;
}

BoardClues ClueLists(const std::vector<std::vector<int>>& solution, int rows, int columns) {
  BoardClues clues;
  std::vector<int> line;
  for (int row = 0; row < rows; ++row) {
    line.clear();
    for (int column = 0; column < columns; ++column) line.push_back(SolutionAt(solution, row, column));
    clues.rows.push_back(LineClue(line));
  }
  for (int column = 0; column < columns; ++column) {
    line.clear();
    for (int row = 0; row < rows; ++row) line.push_back(SolutionAt(solution, row, column));
    clues.columns.push_back(LineClue(line));
  }
  return clues;
}

std::vector<int> PlayerRuns(const std::vector<int>& marks) {
  std::vector<int> runs;
  bool inRun = false;
  int length = 0;
  for (int v : marks) {
    if (v != 0) {
      inRun = true;
      // Other non-zero marks hold a run together without lengthening it: 1,2,1 is one run of 2,
      // and a lone 2 is a run of 0.
      if (v == 1) ++length;
    } else if (inRun) {
      runs.push_back(length);
      inRun = false;
      length = 0;
    }
  }
  if (inRun) runs.push_back(length);
  return runs;
}

std::vector<int> FilledPerRun(const std::vector<int>& solution, const std::vector<int>& frames) {
  std::vector<int> counts;
  bool inRun = false;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    if (solution[i] != 0) {
      // The count starts at 0 when the run opens, so an unfilled run keeps its place and the
      // indices match LineClue's for the same solution.
      if (!inRun) counts.push_back(0);
      inRun = true;
      if (i < frames.size() && frames[i] == 2) ++counts.back();
    } else {
      inRun = false;
    }
  }
  return counts;
}

namespace {

// What stands between numbers i - 1 and i of a clue.
std::string_view SeparatorBefore(const std::vector<int>& clue, std::size_t i, const ClueSpacing& spacing) {
  // Needs i of at least 1. In the clue 3,12,1 both gaps take the two-digit separator.
  return clue[i] > 9 || clue[i - 1] > 9 ? spacing.twoDigitSeparator : spacing.separator;
}

}  // namespace

std::string ClueLabelText(const std::vector<int>& clue, const std::vector<bool>& satisfied, const ClueColors& colors,
                          const ClueSpacing& spacing) {
  if (clue.empty()) return "<color=" + colors.off + ">0</color>";
  std::string text;
  for (std::size_t i = 0; i < clue.size(); ++i) {
    int n = clue[i];
    // Numbers past the end of a short satisfied list count as unsatisfied.
    bool done = i < satisfied.size() && satisfied[i];
    const std::string& color = done ? colors.off : n > 9 ? colors.two : colors.on;
    if (i > 0) text += SeparatorBefore(clue, i, spacing);
    text += "<color=" + color + ">" + std::to_string(n) + "</color>";
  }
  return text;
}

std::string CluePlainText(const std::vector<int>& clue, const ClueSpacing& spacing) {
  if (clue.empty()) return "0";
  std::string text;
  for (std::size_t i = 0; i < clue.size(); ++i) {
    if (i > 0) text += SeparatorBefore(clue, i, spacing);
    text += std::to_string(clue[i]);
  }
  return text;
}
