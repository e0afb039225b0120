#pragma once
// Small value types of UI scene fields, with their JSON forms.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/gfx/picture.h"

namespace engine {

// A picture field: a file name under the assets folder, loaded through Pictures::Load (null or ""
// for none). A name with no file behind it is a bad value; without a picture loader (logic tests)
// the field stays empty.
void from_json(const nlohmann::json& j, PicturePtr& picture);
void to_json(nlohmann::json& j, const PicturePtr& picture);

// A rectangle field written as [x, y, w, h].
struct FloatRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  Rect ToRect() const { return {x, y, width, height}; }
  bool operator==(const FloatRect&) const = default;
};
void from_json(const nlohmann::json& j, FloatRect& rect);
void to_json(nlohmann::json& j, const FloatRect& rect);

// 9-slice border of a picture, in pixels (= canvas units), written as [left, bottom, right, top].
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};
void from_json(const nlohmann::json& j, SpriteBorder& border);
void to_json(nlohmann::json& j, const SpriteBorder& border);

// Inner margins of a layout group, written as {"left": .., "right": .., "top": .., "bottom": ..}
// or [left, right, top, bottom].
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};
void from_json(const nlohmann::json& j, Padding& padding);
void to_json(nlohmann::json& j, const Padding& padding);

// Nine positions inside a rect (scene value: the integer).
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
// 0 left/upper, 0.5 centre, 1 right/lower.
inline float AnchorFractionX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorFractionY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
