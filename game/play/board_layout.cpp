#include "game/play/board_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_metrics.h"
#include "game/play/clue_rules.h"

namespace {

// Neighbouring column labels keep at least this between them, whatever else gives way.
constexpr float kLeastColumnLabelInset = 4;

// The board for one cell size, and whether the clues fit it without shrinking.
struct Trial {
  BoardLayout layout;
  bool fits = false;
};

Trial TryCell(const BoardFrame& f, int n, int cell, int clueSize, const ClueNeeds& needs) {
  Trial t;
  BoardLayout& out = t.layout;
  out.cellSize = cell;
  out.clueSize = clueSize;
  const float lineHeight = needs.lineHeight, rowWidth = needs.rowWidth, numberWidth = needs.columnNumberWidth;
  const int numbers = needs.columnNumbers;
  auto stack = [&](float spacing) { return numbers > 0 ? (numbers - 1) * lineHeight * spacing + lineHeight : 0; };

  // Column numbers stand closer before their band grows.
  const float room = f.columnBand - f.columnInset;
  out.columnLineSpacing = f.columnLineSpacing;
  if (numbers > 1 && stack(f.columnLineSpacing) > room)
    out.columnLineSpacing =
        std::max(kTightestColumnSpacing, (room - lineHeight) / ((numbers - 1) * lineHeight));
  const float columnWanted = std::max(f.columnBand, stack(out.columnLineSpacing) + f.columnInset);
  // A row the usual band holds narrowed a little stays there; a longer one gets the width it
  // needs where the margins allow, and no less than that little narrowing.
  const float rowLeast = std::max(f.rowBand, rowWidth * kRowNarrowing + f.rowInset);
  const float rowWanted = rowLeast > f.rowBand ? std::max(rowLeast, rowWidth + f.rowInset) : f.rowBand;

  const float gridBottom = f.gridTop + f.gridSize;
  const float down = gridBottom - (f.gridTop - f.columnGap - f.columnBand) - f.columnGap;  // band and grid
  const float across = f.designWidth - 2 * f.margin - f.rowGap;
  const float columnRoom = down - n * cell, rowRoom = across - n * cell;
  out.columnBand = std::min(columnWanted, columnRoom);
  out.rowBand = std::min(rowWanted, rowRoom);
  out.columnLabelInset = std::clamp(cell - kMostCondensed * numberWidth, kLeastColumnLabelInset, f.columnLabelInset);
  t.fits = columnWanted <= columnRoom && rowLeast <= rowRoom && cell - out.columnLabelInset >= kMostCondensed * numberWidth;
  // The grid keeps its lower edge; the bands and grid together keep the usual board's centre.
  out.gridTop = gridBottom - n * cell;
  out.gridLeft = f.gridLeft + ((out.rowBand - f.rowBand) - (n * cell - f.gridSize)) / 2;
  return t;
}

}  // namespace

BoardLayout LayoutBoard(const BoardFrame& f, int lines, int cellSize, int clueSize, const ClueMeasure& measure) {
  const int n = std::max(lines, 1);
  // The largest cells the clues fit beside at a size that keeps neighbouring rows apart.
  auto clueFor = [&](int cell) {
    return std::min(clueSize, static_cast<int>(std::floor((cell - kRowDigitGap) / kClueDigitHeight)));
  };
  Trial last = TryCell(f, n, cellSize, clueSize, measure(clueSize));
  for (int cell = cellSize - 1; !last.fits && clueFor(cell) >= std::min(kLeastClueSize, clueSize); --cell)
    last = TryCell(f, n, cell, clueFor(cell), measure(clueFor(cell)));
  return last.layout;
}

ClueNeeds MeasureClues(const std::vector<std::vector<int>>& rows, const std::vector<std::vector<int>>& columns,
                       const std::string& font, float size, bool bold) {
  engine::FontMetrics& metrics = engine::Fonts::Metrics();
  ClueNeeds needs;
  needs.lineHeight = metrics.LineHeight(font, size);
  for (const auto& clue : rows)
    needs.rowWidth = std::max(needs.rowWidth, metrics.Width(font, size, bold, false, CluePlainText(clue, kRowClueSpacing)));
  for (const auto& clue : columns) {
    needs.columnNumbers = std::max(needs.columnNumbers, std::max(static_cast<int>(clue.size()), 1));
    for (int number : clue)
      needs.columnNumberWidth =
          std::max(needs.columnNumberWidth, metrics.Width(font, size, bold, false, std::to_string(number)));
  }
  return needs;
}
