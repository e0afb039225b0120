#pragma once
// How far a filled cell stands out from what surrounds it: the contrast ratio of two colours
// (1:1 to 21:1, from their relative luminance), the grounds filled cells are shown on, and the
// least ratio a fill needs on every one of them to be told apart at a glance.
#include <array>
#include <string_view>

#include "tools/puzzle/png_image.h"

namespace puzzle {

// The usual bar for marks that are not text.
constexpr double kMinCellContrast = 3.0;

struct CellGround {
  std::string_view where;
  Rgba colour;
};

// The colours a filled cell may sit on: the board's empty cells ("Board/BgColor" of the play
// screen), its frame, the screen behind the board and the solved picture, and the stage list's
// backing. Every screen that shows pictures keeps them on grounds no lighter than these (the
// clear screen's card is tinted to the board's navy), which the tests check.
constexpr std::array<CellGround, 4> kCellGrounds = {{
    {"the board's empty cells", {0x18, 0x24, 0x3A, 255}},
    {"the board's frame", {0x0F, 0x18, 0x22, 255}},
    {"the screen behind the board and the solved picture", {0x16, 0x20, 0x2C, 255}},
    {"the stage list's backing of a cleared picture", {0x1A, 0x25, 0x39, 255}},
}};

double RelativeLuminance(Rgba c);
double ContrastRatio(Rgba a, Rgba b);

struct GroundContrast {
  double ratio = 21;
  const CellGround* ground = nullptr;  // the ground it is lowest on
};
GroundContrast LowestGroundContrast(Rgba fill);

// A colour that falls short of kMinCellContrast on some ground, in the same hue made just light
// enough to clear every ground; lifted shades keep their order among themselves. Colours that
// already clear the bar come back unchanged.
Rgba LiftToGroundContrast(Rgba fill);

}  // namespace puzzle
