#pragma once
// Where the board stands and how large its parts are for the clues of one puzzle. Most puzzles
// get the usual board; a puzzle whose clues would not fit their bands at the clue size (many
// numbers stacked over a column, a long row) gets taller or wider bands: the column numbers
// first stand closer, a row's numbers are narrowed a little, then the bands grow, the board
// moves over to stay centred, and its cells shrink as far as the bands need, the numbers with
// them but never under 12 px in the smallest window.
#include <functional>
#include <string>
#include <vector>

// The usual board as the screen's scene places it, in design units: the grid's top-left corner
// as the board's anchored position (x right from the screen's centre line, y down from its top).
struct BoardFrame {
  float designWidth = 768;
  float gridLeft = -150, gridTop = 410, gridSize = 480;  // the grid's place; its lower edge stays
  float rowBand = 174, columnBand = 224;                 // the clue bands' usual width and height
  float rowGap = 6, columnGap = 6;                       // between a band and the grid
  float rowInset = 12, columnInset = 8;                  // a label's size under its slot's, in the band's depth
  float columnLabelInset = 6;                            // a column label's width under its column's
  float columnLineSpacing = 0.95f;                       // of the column numbers when they fit
  float margin = 24;                                     // the least room left and right of the board
};

// What the clues of a puzzle take at the clue size, as the labels measure them.
struct ClueNeeds {
  float rowWidth = 0;           // the widest row label on one line
  int columnNumbers = 0;        // the most numbers one column stacks
  float columnNumberWidth = 0;  // the widest number above a column
  float lineHeight = 0;         // of one line of clue numbers
};

struct BoardLayout {
  int cellSize = 0;
  int clueSize = 0;  // font size of the clue numbers
  float gridLeft = 0, gridTop = 0;  // as in BoardFrame
  float rowBand = 0, columnBand = 0;
  float columnLineSpacing = 1;
  float columnLabelInset = 0;  // how much narrower a column label is than its column
};

// Column numbers stand no closer than this (line spacing): the digits keep a clear gap.
inline constexpr float kTightestColumnSpacing = 0.75f;
// The clue font's digits stand this much of its size; the digits of neighbouring rows keep at
// least kRowDigitGap units apart, so smaller cells take smaller numbers, down to kLeastClueSize
// (whose digits stand 12 px in the smallest window).
inline constexpr float kClueDigitHeight = 0.74f;
inline constexpr float kRowDigitGap = 2.5f;
inline constexpr int kLeastClueSize = 26;
// A row's numbers are narrowed to this share of their width at most before the cells shrink.
inline constexpr float kRowNarrowing = 0.8f;
// The most a label is narrowed to fit its place; beyond it the numbers shrink.
inline constexpr float kMostCondensed = 0.5f;

// What the puzzle's clues take at a clue size.
using ClueMeasure = std::function<ClueNeeds(int clueSize)>;

// `lines` cells a side; `cellSize` and `clueSize` the usual cell and clue size for that many.
BoardLayout LayoutBoard(const BoardFrame& frame, int lines, int cellSize, int clueSize, const ClueMeasure& measure);

// Measures the clues (rows and columns, each a list of run lengths) with the installed font
// metrics at a font and size.
ClueNeeds MeasureClues(const std::vector<std::vector<int>>& rows, const std::vector<std::vector<int>>& columns,
                       const std::string& font, float size, bool bold);
