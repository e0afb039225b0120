/*
 * Turns a picture into a puzzle in stages: pixels are averaged into cells, the cell colours are
 * grouped, one group may be dropped as background, and the rest are numbered by how often they
 * occur. The stages share one cell index, y * size + x from the top row, and a label per cell that
 * is -1 where the picture is transparent.
 */
#include "game/workshop/picture_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace workshop {
namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// Squared, which is enough for comparing; the limit of 1 in Cluster is therefore on the squared
// distance too.
double Distance(const Rgb& a, const Rgb& b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

double Lightness(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Cell colours of the picture fitted whole into size x size (centred, the rest transparent),
// each the average of the pixels it covers; top row first. Opaque when over half its area is.
std::vector<Rgb> CellColours(const engine::Picture& picture, int size, std::vector<bool>& opaque) {
  const int w = picture.width(), h = picture.height();
  // The longer side fills the grid. A 300 x 200 picture at size 15 has scale 0.05, covers 15 x 10
  // cells and gets an offset_y of 2.5.
  const double scale = static_cast<double>(size) / std::max(w, h);
  const double offset_x = (size - w * scale) / 2, offset_y = (size - h * scale) / 2;
  std::vector<Rgb> sum(static_cast<size_t>(size) * size);
  std::vector<double> alpha(sum.size(), 0), area(sum.size(), 0);
  const std::vector<engine::Color32>& pixels = picture.pixels();
  for (int py = 0; py < h; ++py) {
    // Picture rows count from the bottom; cells from the top.
    const int cy = std::clamp(static_cast<int>(offset_y + (h - 1 - py + 0.5) * scale), 0, size - 1);
    for (int px = 0; px < w; ++px) {
      // The added 0.5 places a pixel by its centre; the clamp keeps the cell index valid at the
      // borders.
      const int cx = std::clamp(static_cast<int>(offset_x + (px + 0.5) * scale), 0, size - 1);
      const engine::Color32 p = pixels[static_cast<size_t>(py) * w + px];
      const size_t i = static_cast<size_t>(cy) * size + cx;
      const double a = p.a / 255.0;
      // Weighted by alpha, so the hidden colour of a transparent pixel does not tint the cell. One
      // opaque pixel of red 255 and one transparent pixel average to 255, not 127.5.
      sum[i].r += p.r * a, sum[i].g += p.g * a, sum[i].b += p.b * a;
      alpha[i] += a;
      area[i] += 1;
    }
  }
  opaque.assign(sum.size(), false);
  for (size_t i = 0; i < sum.size(); ++i) {
    // The area test comes first to avoid dividing by zero in margin cells that no pixel falls in.
    // A share of exactly one half counts as opaque.
    if (area[i] == 0 || alpha[i] / area[i] < 0.5) continue;
    opaque[i] = true;
    sum[i] = {sum[i].r / alpha[i], sum[i].g / alpha[i], sum[i].b / alpha[i]};
  }
  return sum;
}

// k-means over the opaque cells, seeded by farthest points from the first cell, so the result
// does not depend on chance.
std::vector<Rgb> Cluster(const std::vector<Rgb>& colours, const std::vector<bool>& opaque, int k,
                         std::vector<int>& label) {
  std::vector<size_t> cells;
  for (size_t i = 0; i < colours.size(); ++i)
    if (opaque[i]) cells.push_back(i);
  // Transparent cells keep -1 for good. On the others it makes the first round count as a move, so
  // the centres are averaged at least once.
  label.assign(colours.size(), -1);
  std::vector<Rgb> centres;
  if (cells.empty()) return centres;
  centres.push_back(colours[cells.front()]);
  while (static_cast<int>(centres.size()) < k) {
    // Finds the cell whose nearest centre is farthest away; on a tie the first cell wins, which
    // keeps the result repeatable.
    double far = 0;
    size_t pick = cells.front();
    for (size_t i : cells) {
      double nearest = std::numeric_limits<double>::max();
      for (const Rgb& c : centres) nearest = std::min(nearest, Distance(colours[i], c));
      if (nearest > far) far = nearest, pick = i;
    }
    if (far < 1) break;  // fewer distinct colours than asked for
    centres.push_back(colours[pick]);
  }
  // Stops as soon as no label changes; the limit bounds the work when labels keep moving.
  for (int round = 0; round < 20; ++round) {
    bool moved = false;
    for (size_t i : cells) {
      int best = 0;
      for (size_t c = 1; c < centres.size(); ++c)
        if (Distance(colours[i], centres[c]) < Distance(colours[i], centres[best])) best = static_cast<int>(c);
      moved |= label[i] != best;
      label[i] = best;
    }
    if (!moved) break;
    std::vector<Rgb> sum(centres.size());
    std::vector<int> count(centres.size(), 0);
    for (size_t i : cells) {
      Rgb& s = sum[label[i]];
      s.r += colours[i].r, s.g += colours[i].g, s.b += colours[i].b;
      ++count[label[i]];
    }
    // A centre that lost all its cells stays where it was instead of being divided by zero.
    for (size_t c = 0; c < centres.size(); ++c)
      if (count[c] > 0) centres[c] = {sum[c].r / count[c], sum[c].g / count[c], sum[c].b / count[c]};
  }
  return centres;
}

// Needs at least one centre, which ImportPicture checks before calling. Returns a cluster number,
// or -1 for no background.
int BackgroundCluster(const std::vector<Rgb>& centres, const std::vector<int>& label, int size,
                      ImportBackground background) {
  if (background != ImportBackground::Border) {
    int pick = 0;
    for (size_t c = 1; c < centres.size(); ++c) {
      const bool lighter = Lightness(centres[c]) > Lightness(centres[pick]);
      // Light moves to c only when it is lighter, Dark only when it is not. On equal lightness
      // Light keeps the earlier cluster and Dark takes the later one.
      if (lighter == (background == ImportBackground::Light)) pick = static_cast<int>(c);
    }
    return pick;
  }
  std::vector<int> edge(centres.size(), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
        if (int l = label[static_cast<size_t>(y) * size + x]; l >= 0) ++edge[l];
  // A picture whose edge is all transparent keeps every colour it has.
  if (*std::max_element(edge.begin(), edge.end()) == 0) return -1;
  return static_cast<int>(std::max_element(edge.begin(), edge.end()) - edge.begin());
}

}  // namespace

WorkshopPuzzle ImportPicture(const engine::Picture& picture, const ImportChoice& choice) {
  const int size = IsPuzzleSize(choice.size) ? choice.size : 15;
  const int colours = std::clamp(choice.colours, 1, kMaxColors);
  WorkshopPuzzle puzzle = WorkshopPuzzle::Blank(size, {});
  // Must come before CellColours, which divides by the longer side. The blank puzzle still gets
  // one colour.
  if (picture.width() <= 0 || picture.height() <= 0) {
    puzzle.palette = {DefaultPalette().front()};
    return puzzle;
  }
  std::vector<bool> opaque;
  const std::vector<Rgb> cells = CellColours(picture, size, opaque);
  // Where the picture's own transparency gives the background, no colour needs to be taken for it.
  const auto& pixels = picture.pixels();
  // One pixel with alpha below 128 anywhere in the picture is enough, not only at its edge. Light
  // and Dark still give up a cluster in that case.
  const bool transparent_edge =
      choice.background == ImportBackground::Border &&
      std::any_of(pixels.begin(), pixels.end(), [](engine::Color32 p) { return p.a < 128; });
  std::vector<int> label;
  // One cluster more than the colours wanted, because the background takes one away.
  std::vector<Rgb> centres = Cluster(cells, opaque, transparent_edge ? colours : colours + 1, label);
  const int background =
      transparent_edge || centres.empty() ? -1 : BackgroundCluster(centres, label, size, choice.background);
  // The palette in order of how many cells use each colour.
  std::vector<int> count(centres.size(), 0);
  for (int l : label)
    if (l >= 0 && l != background) ++count[l];
  // Clusters that only the background uses have a count of 0 and drop out. Counts of 12, 0 and 30
  // give the order 2, 0, so cluster 2 becomes colour 1 and cluster 0 becomes colour 2.
  std::vector<int> order;
  for (size_t c = 0; c < centres.size(); ++c)
    if (count[c] > 0) order.push_back(static_cast<int>(c));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
  // There can be one cluster too many when BackgroundCluster returned -1. The least used one goes;
  // its index stays 0, so its cells become empty.
  if (order.size() > static_cast<size_t>(colours)) order.resize(colours);
  std::array<int, 16> index{};
  for (size_t k = 0; k < order.size(); ++k) {
    const Rgb& c = centres[order[k]];
    auto q = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    puzzle.palette.push_back({q(c.r), q(c.g), q(c.b), 255});
    index[order[k]] = static_cast<int>(k) + 1;
  }
  for (size_t i = 0; i < puzzle.cells.size(); ++i)
    if (label[i] >= 0 && label[i] != background) puzzle.cells[i] = static_cast<uint8_t>(index[label[i]]);
  // Reached when no cell kept a colour, as with an opaque picture of a single colour: its only
  // cluster is the background.
  if (puzzle.palette.empty()) puzzle.palette = {DefaultPalette().front()};
  return puzzle;
}

}  // namespace workshop
