#pragma once
// One headless runtime (offscreen window, software renderer, no sound) for a test, plus
// screenshots read back as pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/gfx/picture.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "engine/sdl/sdl_runtime.h"
#include "tests/support/temp_dir.h"

namespace engine::test {

class HeadlessRuntime {
 public:
  HeadlessRuntime() {
    RuntimeSettings settings;
    settings.window.headless = true;
    settings.sound = false;
    std::string error;
    started_ = runtime.Start(settings, error);
    EXPECT_TRUE(started_) << error;
  }
  bool started() const { return started_; }

  // Draws the world, writes the screenshot file and reads it back.
  PicturePtr Shot(World& world, const std::string& name = "shot") {
    std::string error;
    auto file = dir / (name + ".png");
    if (!runtime.SaveScreenshot(world, file, error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    PicturePtr picture = SdlPictureLoader().Load(file, &error);
    EXPECT_TRUE(picture) << error;
    return picture;
  }

  // What the window shows now, without drawing anything.
  PicturePtr WindowPixels() {
    std::string error;
    auto file = dir / "window.png";
    if (!runtime.window().SavePng(file, error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    return SdlPictureLoader().Load(file, &error);
  }

  // The screenshot's pixel showing a canvas point.
  Color32 At(const Picture& shot, Vec2 canvas) const {
    Vec2 p = runtime.window().fit().CanvasToPixel(canvas);
    return shot.GetPixel(static_cast<int>(p.x), shot.height() - 1 - static_cast<int>(p.y));
  }

  SdlRuntime runtime;
  TempDir dir;

 private:
  bool started_ = false;
};

inline bool Near(Color32 c, int r, int g, int b, int tolerance = 3) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// How many pixels two pictures of the same size differ in (all of them when the sizes differ).
inline long DifferingPixels(const Picture& a, const Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return static_cast<long>(a.width()) * a.height();
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) ++differing;
  return differing;
}

inline std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

}  // namespace engine::test
