#pragma once
// Small operations that replace one component of a position, a scale or a colour and keep the
// others, for screens that set a single coordinate (a popup's half-size start, a knob's x).
// Rects here are flat, ordered by drawing order rather than depth, so positions have no z.
#include "engine/core/math.h"

namespace engine {
class RectTransform;
class Graphic;
}  // namespace engine

namespace ExpansionMethod {

void SetLocalPositionX(engine::RectTransform& transform, float n);
void SetLocalPositionY(engine::RectTransform& transform, float n);
void SetLocalScaleX(engine::RectTransform& transform, float n);
void SetLocalScaleY(engine::RectTransform& transform, float n);
void SetAlpha(engine::Graphic& graphic, float a);

constexpr engine::Color NewAlpha(engine::Color color, float a) { return color.WithAlpha(a); }
constexpr engine::Vec2 NewX(engine::Vec2 v, float value) { return {value, v.y}; }
constexpr engine::Vec2 NewY(engine::Vec2 v, float value) { return {v.x, value}; }
constexpr engine::Vec3 NewX(engine::Vec3 v, float value) { return {value, v.y, v.z}; }
constexpr engine::Vec3 NewY(engine::Vec3 v, float value) { return {v.x, value, v.z}; }
constexpr engine::Vec3 NewZ(engine::Vec3 v, float value) { return {v.x, v.y, value}; }

}  // namespace ExpansionMethod
