/*
 * Tries each combination of zoom, shift, threshold, separation and light level for one drawing and
 * looks for the picture with the lowest score. ChooseEmojiPicture samples the drawing once per
 * placement, BuildPicture turns the samples into cells, and Evaluate adds up penalties over the
 * pieces of the cut. If the lowest score belongs to a picture with a failed piece, MendPiece flips
 * cells in copies of the leading candidates and Evaluate judges them again. When that fails too,
 * the unmended front candidate goes out together with its PieceProblems.
 */
#include "tools/pictures/picture_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "puzzle/difficulty.h"
#include "puzzle/puzzle_quality.h"

namespace pictures {

namespace {

// Added for each failed piece. The fill and band penalties of one good piece stay far below it, so
// a failed piece outweighs a dull one.
constexpr double kInvalid = 1000;
constexpr int kMaxFlips = 3;
// Each trial flip costs a full assessment of its piece, so only this many candidates are mended.
constexpr int kRepairCandidates = 8;
constexpr double kOffBand = 30;        // a piece the chapter's band refuses
// Four pieces with a mean of 15 against an aim of 10 cost 6 * 4 * 5 / 10 = 12.
constexpr double kAimWeight = 6;       // per piece, for a mean as far from the aim as the aim itself

struct Variant {
  Placement placement;
  double threshold = 0.4;
  int separation = 0;
  double light = 2;
  std::string Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "threshold %.2f zoom %.2f shift %+.2f,%+.2f separation %d light %s%s", threshold,
                  placement.zoom, placement.shift_x, placement.shift_y, separation,
                  light > 1 ? "kept" : std::to_string(light).substr(0, 4).c_str(), placement.mirror ? " mirrored" : "");
    return text;
  }
  // Handicap for leaving the plain rendering: threshold 0.5, any shift and zoom 1.1 cost 0.2 + 0.3
  // + 0.3 = 0.8. Separation, light and mirroring are free.
  double Cost() const {
    return std::abs(threshold - 0.4) * 2 + (placement.shift_x != 0 || placement.shift_y != 0 ? 0.3 : 0) +
           std::abs(placement.zoom - 1) * 3;
  }
};

bool Near(Rgb c, const std::vector<Rgb>& list) {
  return std::any_of(list.begin(), list.end(), [&](Rgb k) { return ColourDistance(c, k) < 24; });
}

CellPicture BuildPicture(const CellSamples& samples, const std::vector<Rgb>& palette, const Variant& v,
                         const RenderChoices& choices) {
  CellPicture pic(samples.width, samples.height);
  pic.palette = palette;
  // A threshold of 0 would let undrawn cells through, and their colour of -1 is no palette index.
  for (size_t i = 0; i < pic.cells.size(); ++i)
    if (samples.coverage[i] >= v.threshold && samples.colour[i] >= 0) pic.cells[i] = samples.colour[i];

  // Light fills (eye whites, highlights, snow) become empty cells unless they make the picture.
  std::vector<int> area = pic.AreaOfColours();
  // Counted before anything is dropped: of 400 filled cells, a light colour with 150 goes (below
  // 160) and one with 170 stays.
  const int filled = pic.Grid().FilledCount();
  std::vector<char> drop(palette.size(), 0);
  for (size_t c = 0; c < palette.size(); ++c) {
    // The keep list wins over both the light rule and the knockout list.
    if (Near(palette[c], choices.keep)) continue;
    const bool light = palette[c].Luminance() >= v.light && area[c] < 0.4 * filled;
    drop[c] = light || Near(palette[c], choices.knockout);
  }
  for (int& c : pic.cells)
    if (c != CellPicture::kEmpty && drop[c]) c = CellPicture::kEmpty;

  if (v.separation) {
    // Where two colour regions touch, the smaller region gives up its edge cell.
    area = pic.AreaOfColours();
    // On equal areas the lighter colour yields; if luminance ties as well, b gives way.
    auto weaker = [&](int a, int b) {
      if (area[a] != area[b]) return area[a] < area[b];
      return palette[a].Luminance() > palette[b].Luminance();
    };
    // Cells are marked first and cleared after the scan. Clearing at once would hide a cell from
    // its later neighbours and make the result depend on scan order.
    std::vector<char> clear(pic.cells.size(), 0);
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        const int a = pic.at(x, y);
        if (a == CellPicture::kEmpty) continue;
        // Looking right and down is enough to meet each touching pair once.
        const int next[2][2] = {{x + 1, y}, {x, y + 1}};
        for (const auto& n : next) {
          if (n[0] >= pic.width || n[1] >= pic.height) continue;
          const int b = pic.at(n[0], n[1]);
          if (b == CellPicture::kEmpty || b == a) continue;
          if (weaker(a, b))
            clear[y * pic.width + x] = 1;
          else
            clear[n[1] * pic.width + n[0]] = 1;
        }
      }
    for (size_t i = 0; i < clear.size(); ++i)
      if (clear[i]) pic.cells[i] = CellPicture::kEmpty;
  }
  pic.LimitColours(8);
  return pic;
}

struct Evaluation {
  double score = 0;
  bool valid = true;
  size_t invalid_pieces = 0;
  std::vector<int> stuck_pieces;  // pieces that flips might mend
};

Evaluation Evaluate(const CellPicture& pic, const Cut& cut, const DifficultyAim& aim) {
  Evaluation e;
  double score_sum = 0;
  int measured = 0;
  for (int r = 0; r < cut.rows; ++r)
    for (int c = 0; c < cut.columns; ++c) {
      const puzzle::PuzzleGrid piece = pic.PieceGrid(c * cut.piece, r * cut.piece, cut.piece);
      const puzzle::PuzzleAssessment a = puzzle::AssessPuzzle(piece, false);
      if (!a.Good()) {
        e.valid = false;
        ++e.invalid_pieces;
        // The open cells rank variants with equally many failures: one failed piece with 12
        // undecided cells adds 1012, one with 30 adds 1030.
        e.score += kInvalid + static_cast<double>(a.undecided.size());
        if (a.status == puzzle::LineSolveStatus::Stuck && a.fill > 0 && a.fill < 1 &&
            a.first_pass <= puzzle::kMaxFirstPassRatio)
          e.stuck_pieces.push_back(r * cut.columns + c);
        continue;
      }
      // Pieces far outside 30-70 % filled make dull puzzles; nearly blank ones weigh most.
      e.score += 60 * (std::max(0.0, 0.3 - a.fill) + std::max(0.0, a.fill - 0.7)) + 2 * a.first_pass;
      // A fill of 0.10 has paid 60 * 0.2 = 12 above and pays 40 more here; a fill of 0.20 pays
      // only the 6 above.
      if (a.fill < 0.12) e.score += 40;
      if (a.fill < puzzle::kMinPieceFill) e.score += kOffBand;
      const puzzle::Difficulty d = puzzle::MeasureDifficulty(puzzle::CluesOf(piece));
      if (d.score < aim.band.low || d.score > aim.band.high || (aim.forbid_free && d.NearlyFree())) e.score += kOffBand;
      score_sum += d.score, ++measured;
    }
  // Steer the stage's mean towards its chapter's aim, strongly enough to outweigh the looks of a variant.
  if (aim.band.aim > 0 && measured)
    e.score += kAimWeight * measured * std::abs(score_sum / measured - aim.band.aim) / aim.band.aim;
  // Enclosed empty cells earn a small bonus, capped at a 12 % share, so it is worth at most 4 *
  // 0.12 = 0.48 per piece.
  const double enclosed = double(pic.EnclosedEmptyCells()) / (pic.width * pic.height);
  e.score -= 4 * std::min(enclosed, 0.12) * cut.columns * cut.rows;
  return e;
}

// Flips open cells of one piece until line logic finishes it; false when three flips do not do.
bool MendPiece(CellPicture& pic, const Cut& cut, int piece, int& flips) {
  const int x0 = (piece % cut.columns) * cut.piece, y0 = (piece / cut.columns) * cut.piece;
  // Accepted flips stay in pic even when the piece is not finished, so pass a picture that can be
  // thrown away.
  for (int round = 0; round < kMaxFlips; ++round) {
    const puzzle::PuzzleAssessment now = puzzle::AssessPuzzle(pic.PieceGrid(x0, y0, cut.piece), false);
    if (now.Good()) return true;
    if (now.status != puzzle::LineSolveStatus::Stuck) return false;
    // Starting from the present count means a flip must leave strictly fewer open cells to be
    // taken. If none does, the piece is given up.
    size_t best_open = now.undecided.size();
    int best_cell = -1, best_colour = CellPicture::kEmpty;
    for (int cell : now.undecided) {
      const int x = x0 + cell % cut.piece, y = y0 + cell / cut.piece;
      const int before = pic.at(x, y);
      const int after = before == CellPicture::kEmpty ? pic.NeighbourColour(x, y) : CellPicture::kEmpty;
      pic.at(x, y) = after;
      const puzzle::PuzzleAssessment trial = puzzle::AssessPuzzle(pic.PieceGrid(x0, y0, cut.piece), false);
      pic.at(x, y) = before;
      // Puts the outcomes on one scale: 0 is solved, and SIZE_MAX keeps a flip that breaks the
      // puzzle from being chosen.
      const size_t open = trial.Good()                                     ? 0
                          : trial.status == puzzle::LineSolveStatus::Stuck ? trial.undecided.size()
                                                                           : SIZE_MAX;
      if (open < best_open) best_open = open, best_cell = y * pic.width + x, best_colour = after;
      if (open == 0) break;
    }
    if (best_cell < 0) return false;
    pic.cells[best_cell] = best_colour;
    ++flips;
  }
  // The flip of the last round has not been judged as a whole piece yet.
  return puzzle::AssessPuzzle(pic.PieceGrid(x0, y0, cut.piece), false).Good();
}

}  // namespace

std::vector<std::string> PieceProblems(const CellPicture& picture, const Cut& cut) {
  std::vector<std::string> problems;
  for (int r = 0; r < cut.rows; ++r)
    for (int c = 0; c < cut.columns; ++c) {
      const puzzle::PuzzleAssessment a =
          puzzle::AssessPuzzle(picture.PieceGrid(c * cut.piece, r * cut.piece, cut.piece));
      if (!a.Good()) problems.push_back("piece " + std::to_string(r * cut.columns + c + 1) + ": " + a.Problem());
    }
  return problems;
}

// The zooms, thresholds, separations and light levels in choices must each hold at least one
// value, because the code below takes the front candidate.
ChosenPicture ChooseEmojiPicture(const SvgDrawing& drawing, const RenderChoices& choices, const Cut& cut,
                                 const DifficultyAim& aim) {
  const int w = cut.columns * cut.piece, h = cut.rows * cut.piece;
  struct Candidate {
    Variant variant;
    CellPicture picture;
    Evaluation evaluation;
  };
  std::vector<Candidate> candidates;
  const double shifts[9][2] = {{0, 0},       {0.25, 0},     {-0.25, 0},    {0, 0.25},     {0, -0.25},
                               {0.25, 0.25}, {-0.25, 0.25}, {0.25, -0.25}, {-0.25, -0.25}};
  for (double zoom : choices.zooms)
    for (const auto& shift : shifts) {
      Variant v;
      v.placement = {zoom, shift[0], shift[1], choices.mirror};
      // Rendering depends on the placement alone, so the inner loops share its samples: 2 zooms
      // give 18 renderings, however many thresholds and light levels follow.
      const CellSamples samples = drawing.Sample(w, h, v.placement);
      for (double threshold : choices.thresholds)
        for (int separation : choices.separations)
          for (double light : choices.light_levels) {
            v.threshold = threshold;
            v.separation = separation;
            v.light = light;
            Candidate c{v, BuildPicture(samples, drawing.palette(), v, choices), {}};
            c.evaluation = Evaluate(c.picture, cut, aim);
            c.evaluation.score += v.Cost();
            candidates.push_back(std::move(c));
          }
    }
  // Stable order keeps the choice the same from run to run.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.evaluation.score < b.evaluation.score; });
  if (candidates.front().evaluation.valid) {
    const Candidate& best = candidates.front();
    return {best.picture, best.variant.Describe(), {}};
  }

  // No variant is good as rendered: mend the most promising ones and keep the best mended.
  std::vector<Candidate> mendable;
  for (Candidate& c : candidates) {
    // A failed piece outside stuck_pieces rules the variant out. A good variant ranked lower
    // passes with 0 == 0 and competes without flips.
    if (c.evaluation.invalid_pieces != c.evaluation.stuck_pieces.size()) continue;  // flips cannot mend it
    // Copied, so that the fallback at the end still returns a picture without half-finished flips.
    mendable.push_back(c);
    if (mendable.size() >= kRepairCandidates) break;
  }
  std::optional<Candidate> best;
  int best_flips = 0;
  for (Candidate& c : mendable) {
    int flips = 0;
    bool mended = true;
    // After the first piece that cannot be mended, the && skips the others.
    for (int piece : c.evaluation.stuck_pieces) mended = mended && MendPiece(c.picture, cut, piece, flips);
    if (!mended) continue;
    Evaluation e = Evaluate(c.picture, cut, aim);
    if (!e.valid) continue;
    // Flips cost 0.5 each, so 3 flips add 1.5 and a variant needing fewer is preferred among
    // similar ones.
    e.score += c.variant.Cost() + 0.5 * flips;
    if (!best || e.score < best->evaluation.score) {
      c.evaluation = e;
      best = c;
      best_flips = flips;
    }
  }
  if (best) return {best->picture, best->variant.Describe() + ", " + std::to_string(best_flips) + " cells flipped", {}};
  const Candidate& first = candidates.front();
  return {first.picture, first.variant.Describe(), PieceProblems(first.picture, cut)};
}

}  // namespace pictures
