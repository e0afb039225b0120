#pragma once
// Tweens of the UI's looks. Graphic covers images, raw images and labels. Each targets the
// component it animates (tween::Kill(img) stops them) and dies with its object; a material
// tween targets the material and keeps it alive while it runs.
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"

namespace engine::tween {

Tween ColorTo(Graphic* graphic, Color to, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);  // colour alpha, keeping r, g, b
Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween FillAmount(Image* image, float amount, float duration);
Tween ColorTo(const MaterialPtr& material, Color to, float duration);
Tween Fade(const MaterialPtr& material, float alpha, float duration);

}  // namespace engine::tween
