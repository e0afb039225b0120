/*
 * Picks the text index and font size from the system language, and copies a block of pixels
 * between pictures.
 */
#include "game/catalogue/utility.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"

int Utility::GetLanguage() { return engine::Platform::Language() == engine::SystemLanguage::Korean ? 1 : 0; }

int Utility::BodyTextSize() { return GetLanguage() == 1 ? 24 : 28; }

void Utility::CopyColor(const engine::Picture& source, engine::Picture& output, const RectInt& rect) {
  // Sizes must match exactly: a 10 x 10 output for a 15 x 15 block is left unchanged, neither
  // cropped nor stretched.
  if (output.width() != rect.width || output.height() != rect.height) {
    engine::Log::Warning("Utility::CopyColor: output picture is " + std::to_string(output.width()) + " x " +
                         std::to_string(output.height()) + ", the block " + std::to_string(rect.width) + " x " +
                         std::to_string(rect.height) + "; nothing copied");
    return;
  }
  output.SetPixels(0, 0, rect.width, rect.height, source.GetPixels(rect.x, rect.y, rect.width, rect.height));
  output.Apply();
}
