/*
 * Keeps the installed text metrics, with the fixed ones as fallback, and a generation number that
 * goes up on each install so that holders of old measurements can notice the change.
 */
#include "engine/ui/font_metrics.h"

namespace engine {

namespace {
FixedFontMetrics fixedMetrics;
std::shared_ptr<FontMetrics> installed;
uint32_t generation = 1;
}  // namespace

int CountCodePoints(std::string_view utf8) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a code point and aren't counted.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

float FixedFontMetrics::Width(std::string_view, float size, bool, bool, std::string_view utf8) {
  return kCharWidth * size * static_cast<float>(CountCodePoints(utf8));
}

void Fonts::SetMetrics(std::shared_ptr<FontMetrics> metrics) {
  installed = std::move(metrics);
  ++generation;
}

FontMetrics& Fonts::Metrics() { return installed ? *installed : fixedMetrics; }

uint32_t Fonts::MetricsGeneration() { return generation; }

}  // namespace engine
