#include "tools/puzzle/cell_contrast.h"

#include <algorithm>
#include <cmath>

namespace puzzle {

namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Encoded(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(c * 255));
}

// Least luminance that clears the bar on the lightest ground, with room for rounding to 8 bits.
double LeastFillLuminance() {
  double ground = 0;
  for (const CellGround& g : kCellGrounds) ground = std::max(ground, RelativeLuminance(g.colour));
  return kMinCellContrast * (ground + 0.05) - 0.05 + 0.005;
}

// The colour at luminance `target`: scaled in linear light while no channel saturates (the hue
// and saturation stay), mixed with white beyond that (black and near-blacks become greys).
Rgba AtLuminance(Rgba c, double target) {
  double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double now = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double peak = std::max({r, g, b});
  if (now > 1e-6 && peak > 1e-6 && target / now * peak <= 1) {
    const double k = target / now;
    return {Encoded(r * k), Encoded(g * k), Encoded(b * k), c.a};
  }
  if (peak > 1e-6) r /= peak, g /= peak, b /= peak;
  const double full = 0.2126 * r + 0.7152 * g + 0.0722 * b;  // 0 for black: pure grey below
  const double t = (target - full) / (1 - full);             // full < target, or scaling would have done
  r += (1 - r) * t, g += (1 - g) * t, b += (1 - b) * t;
  return {Encoded(r), Encoded(g), Encoded(b), c.a};
}

}  // namespace

double RelativeLuminance(Rgba c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Rgba a, Rgba b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

GroundContrast LowestGroundContrast(Rgba fill) {
  GroundContrast lowest;
  for (const CellGround& g : kCellGrounds)
    if (const double ratio = ContrastRatio(fill, g.colour); ratio < lowest.ratio) lowest = {ratio, &g};
  return lowest;
}

Rgba LiftToGroundContrast(Rgba fill) {
  if (LowestGroundContrast(fill).ratio >= kMinCellContrast) return fill;
  // Failing shades land just above the least luminance, spread a little so that a black outline
  // stays darker than a charcoal body.
  const double least = LeastFillLuminance();
  Rgba lifted = AtLuminance(fill, least + 0.3 * RelativeLuminance(fill));
  for (int step = 0; LowestGroundContrast(lifted).ratio < kMinCellContrast && step < 8; ++step)
    lifted = AtLuminance(lifted, RelativeLuminance(lifted) + 0.004);
  return lifted;
}

}  // namespace puzzle
