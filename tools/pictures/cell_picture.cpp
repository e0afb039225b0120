/*
 * Reads hex colours and reworks pictures whose cells are indexes into a palette. Because the
 * colours sit apart from the cells, lifting them for contrast changes only the palette, whereas
 * merging colours rewrites the indexes as well. The puzzle grids keep only whether a cell is
 * filled.
 */
#include "tools/pictures/cell_picture.h"

#include <cmath>
#include <cstdlib>

#include "tools/puzzle/cell_contrast.h"

namespace pictures {

bool ParseHexColour(const std::string& text, Rgb& out) {
  if (text.empty() || text[0] != '#') return false;
  std::string hex = text.substr(1);
  // The short form doubles each digit: "#1af" becomes "11aaff", which is 17, 170, 255.
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() != 6) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
  if (*end != '\0') return false;
  out = {uint8_t(value >> 16), uint8_t((value >> 8) & 0xff), uint8_t(value & 0xff)};
  return true;
}

double ColourDistance(Rgb a, Rgb b) {
  // Weighted RGB distance: cheap and close enough to how different two flat fills look.
  const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  // Green weighs most. The scale runs from 0 to 765, the distance from black to white.
  return std::sqrt(2 * dr * dr + 4 * dg * dg + 3 * db * db);
}

puzzle::PuzzleGrid CellPicture::Grid() const {
  puzzle::PuzzleGrid grid(width, height);
  for (size_t i = 0; i < cells.size(); ++i) grid.cells[i] = cells[i] != kEmpty;
  return grid;
}

// The square must lie inside the picture, since at() does no bounds check.
puzzle::PuzzleGrid CellPicture::PieceGrid(int x0, int y0, int size) const {
  puzzle::PuzzleGrid grid(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) grid.at(x, y) = at(x0 + x, y0 + y) != kEmpty;
  return grid;
}

std::vector<int> CellPicture::AreaOfColours() const {
  std::vector<int> area(palette.size(), 0);
  for (int c : cells)
    if (c != kEmpty) ++area[c];
  return area;
}

int CellPicture::EnclosedEmptyCells() const { return Grid().EnclosedEmptyCells(); }

// Each round merges one pair and so removes one colour. The limit must be at least 1, because a
// single remaining colour has no partner to merge with.
void CellPicture::LimitColours(int limit) {
  for (;;) {
    std::vector<int> area = AreaOfColours();
    std::vector<int> used;
    for (size_t i = 0; i < area.size(); ++i)
      if (area[i] > 0) used.push_back(static_cast<int>(i));
    if (static_cast<int>(used.size()) <= limit) break;
    int from = -1, into = -1;
    double best = 1e18;
    for (size_t a = 0; a < used.size(); ++a)
      for (size_t b = a + 1; b < used.size(); ++b) {
        const double d = ColourDistance(palette[used[a]], palette[used[b]]);
        // The strict comparison keeps the first of equally close pairs, so the result is
        // repeatable.
        if (d < best) best = d, from = used[a], into = used[b];
      }
    if (area[from] > area[into]) std::swap(from, into);
    for (int& c : cells)
      if (c == from) c = into;
  }
  // Closes the holes left by merging: areas of 5, 0 and 3 give the remap 0, kEmpty, 1, and the
  // third colour moves to index 1.
  std::vector<int> area = AreaOfColours(), remap(palette.size(), kEmpty);
  std::vector<Rgb> kept;
  for (size_t i = 0; i < palette.size(); ++i)
    if (area[i] > 0) remap[i] = static_cast<int>(kept.size()), kept.push_back(palette[i]);
  for (int& c : cells)
    if (c != kEmpty) c = remap[c];
  palette = std::move(kept);
}

void CellPicture::LiftForContrast() {
  for (Rgb& c : palette) {
    const puzzle::Rgba lifted = puzzle::LiftToGroundContrast({c.r, c.g, c.b, 255});
    c = {lifted.r, lifted.g, lifted.b};
  }
}

// Side neighbours count 2 and diagonal ones 1; a tie goes to the lower index. With no filled
// neighbour the answer is index 0, or kEmpty when the palette is empty.
int CellPicture::NeighbourColour(int x, int y) const {
  std::vector<int> votes(palette.size(), 0);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx || dy) && nx >= 0 && ny >= 0 && nx < width && ny < height && at(nx, ny) != kEmpty)
        votes[at(nx, ny)] += (dx == 0 || dy == 0) ? 2 : 1;
    }
  int best = 0;
  for (size_t i = 1; i < votes.size(); ++i)
    if (votes[i] > votes[best]) best = static_cast<int>(i);
  return palette.empty() ? kEmpty : best;
}

}  // namespace pictures
