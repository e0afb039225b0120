#pragma once
// Run-length clues of the board's lines and the rich text of their labels.
#include <string>
#include <string_view>
#include <vector>

// Lengths of the maximal runs of solution cells of a line, in order.
std::vector<int> LineClue(const std::vector<int>& solution);

// The solution must cover the board; a short map reads as empty cells.
int SolutionAt(const std::vector<std::vector<int>>& map, int row, int column);

struct BoardClues {
  std::vector<std::vector<int>> rows;     // top row first
  std::vector<std::vector<int>> columns;  // left column first
};

// The clue of every line of a board rows high and columns wide, read through SolutionAt.
BoardClues ClueLists(const std::vector<std::vector<int>>& solution, int rows, int columns);

// The player's runs of a line in normal mode (the board's aNo values): each maximal stretch of
// non-zero entries is one run; its length counts the entries equal to 1.
std::vector<int> PlayerRuns(const std::vector<int>& marks);

// Life mode: for each run of solution cells, how many of its cells are filled (frames 2).
std::vector<int> FilledPerRun(const std::vector<int>& solution, const std::vector<int>& frames);

struct ClueColors {
  std::string on;   // a number still to satisfy
  std::string off;  // a satisfied number, or the 0 of an empty line
  std::string two;  // a number of two digits still to satisfy
};

// How the numbers of one label are set apart. A two-digit number is easily read as two numbers:
// beside it the separator may be wider.
struct ClueSpacing {
  ClueSpacing(const char* between) : separator(between), twoDigitSeparator(between) {}
  ClueSpacing(std::string_view between, std::string_view besideTwoDigits)
      : separator(between), twoDigitSeparator(besideTwoDigits) {}
  std::string_view separator;          // " " beside a row, "\n" above a column
  std::string_view twoDigitSeparator;  // between two numbers of which one has two digits
};

// Beside a row the numbers stand on one line, further apart beside a two-digit number; above a
// column they stand one a line.
inline const ClueSpacing kRowClueSpacing(" ", "  ");
inline const ClueSpacing kColumnClueSpacing("\n");

// "<color=#..>n</color>" per number joined by the spacing's separators; satisfied[i] turns
// number i grey. An empty clue reads as a grey 0.
std::string ClueLabelText(const std::vector<int>& clue, const std::vector<bool>& satisfied, const ClueColors& colors,
                          const ClueSpacing& spacing);

// The same numbers and separators without colours, as the label is measured.
std::string CluePlainText(const std::vector<int>& clue, const ClueSpacing& spacing);
