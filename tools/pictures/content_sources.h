#pragma once
// The sources under content/: one picture list per chapter (chapters/NN.json) and the
// hand-drawn pictures (hand/NAME.txt: a palette of "char #RRGGBB" lines, then rows of chars).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/pictures/cell_picture.h"

namespace pictures {

// How to turn one emoji into cells; the picture tool tries the combinations and keeps the best.
struct RenderChoices {
  std::vector<double> thresholds{0.3, 0.4, 0.5};  // least coverage of a filled cell
  std::vector<double> zooms{1.0, 1.08, 1.16};     // beyond fitting the drawing into the frame
  std::vector<int> separations{0, 1};             // 1: a one-cell gap between colour regions
  std::vector<double> light_levels{0.8, 2.0};     // colours at least this light become empty (2: none)
  std::vector<Rgb> keep;                          // never made empty
  std::vector<Rgb> knockout;                      // always empty
  bool mirror = false;
};

struct StageSource {
  std::string english, korean;
  std::vector<std::string> formerly;     // English names the stage had before, so old progress finds it
  std::string hand;                      // hand-drawn picture name, or
  std::string emoji;                     // twemoji file name without .svg
  int columns = 1, rows = 1, piece = 0;  // big stages: grid of pieces and their side
  RenderChoices choices;
  std::vector<std::pair<Rgb, Rgb>> recolour;  // a drawing's colour and the one the picture uses
  std::string where;                          // for messages
};

struct ChapterSource {
  int index = 0;
  std::array<std::string, 2> name, story;  // English, Korean; story lines joined by "\n"
  std::vector<StageSource> stages;
};

// nullopt with a message in error on a malformed file.
std::optional<ChapterSource> ReadChapterSource(const std::filesystem::path& file, std::string* error);
std::optional<CellPicture> ReadHandPicture(const std::filesystem::path& file, std::string* error);

}  // namespace pictures
