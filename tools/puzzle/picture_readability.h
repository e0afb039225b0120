#pragma once
// Whether a stage picture can read as anything from its solved grid: a picture that is one plain
// patch (hardly a cell inside it in another colour, no eye or gap, and a roundish outline that
// tells nothing either) reads as a blob whatever its name.
#include <string>

#include "tools/puzzle/chapter_record.h"
#include "tools/puzzle/png_image.h"

namespace puzzle {

struct Readability {
  double inner_detail = 0;  // share of filled cells unlike the main colour, plus enclosed empty cells
  double compactness = 0;   // 4π·area / outline², outline in cell edges: high for a plain patch
  bool FeaturelessBlob() const { return inner_detail < 0.04 && compactness > 0.4; }
};

Readability JudgeReadability(const RgbaImage& atlas, const PieceRect& whole);

}  // namespace puzzle
