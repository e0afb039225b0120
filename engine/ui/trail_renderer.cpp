/*
 * Turns the object's recent path into a coloured triangle strip. Update keeps the shared point
 * list: it drops expired points, then appends the current position. Populate works on a copy of
 * that list, adds the object's present position as the newest point, and widens the path into
 * quads coloured by age, so drawing leaves the stored points as they were.
 */
#include "engine/ui/trail_renderer.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

namespace {
Color LerpColor(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void TrailRenderer::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("time", time);
  f.Add("startWidth", startWidth);
  f.Add("endWidth", endWidth);
  f.Add("startColor", startColor);
  f.Add("endColor", endColor);
  f.Add("minVertexDistance", minVertexDistance);
  f.Add("emitting", emitting);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnDisable() { Clear(); }

void TrailRenderer::Update() {
  float now = Time::time();
  // Runs before the emitting check, so a trail that has stopped emitting still ages away. With
  // time 0.5, a point born at 2.0 goes at 2.5.
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
  if (!emitting) return;
  Vec2 at = rectTransform().position();
  if (!points_.empty()) {
    Vec2 d = at - points_.back().position;
    if (std::hypot(d.x, d.y) < minVertexDistance) return;
  }
  points_.push_back({at, now});
}

void TrailRenderer::Populate(DrawContext& c) {
  Color base = FinalColor(c.groupAlpha);
  // A time of 0 must stop here, because the ages below are divided by it.
  if (base.a <= 0 || time <= 0) return;
  float now = Time::time();
  std::vector<Point> pts;
  for (const Point& p : points_)
    if (now - p.born < time) pts.push_back(p);
  // The strip reaches the object where it is now.
  Vec2 head{c.toCanvas.tx, c.toCanvas.ty};
  if (emitting && (pts.empty() || std::hypot(head.x - pts.back().position.x, head.y - pts.back().position.y) > 0.01f))
    pts.push_back({head, now});
  if (pts.size() < 2) return;
  size_t n = pts.size();
  std::vector<DrawVertex> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction spans both neighbours, clamped at the ends: with three points, the middle one
    // uses point 2 minus point 0, the first uses 1 minus 0.
    Vec2 d = pts[std::min(i + 1, n - 1)].position - pts[i == 0 ? 0 : i - 1].position;
    float len = std::hypot(d.x, d.y);
    // The direction turned by a quarter and scaled to length 1: (3, 4) gives (-0.8, 0.6).
    // Coinciding neighbours have no direction and get a fixed normal instead of a division by
    // zero.
    Vec2 normal = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
    // 0 at birth, 1 at expiry. With the default fields, a point 0.125 s old has age 0.25, width
    // 7.5 and halfWidth 3.75.
    float age = std::min(1.0f, (now - pts[i].born) / time);
    float halfWidth = Lerp(startWidth, endWidth, age) / 2;
    Color k = LerpColor(startColor, endColor, age);
    Color col{k.r * base.r, k.g * base.g, k.b * base.b, k.a * base.a};
    left[i] = {pts[i].position + normal * halfWidth, {age, 1}, col};
    right[i] = {pts[i].position - normal * halfWidth, {age, 0}, col};
  }
  DrawItem& item = c.list.BeginTriangles();
  item.source = gameObject();
  for (size_t i = 0; i + 1 < n; ++i) {
    DrawVertex q[4] = {right[i], left[i], left[i + 1], right[i + 1]};
    c.list.AddQuadVertices(q);
  }
  c.list.EndTriangles();
}

ENGINE_REGISTER_COMPONENT(TrailRenderer);

}  // namespace engine
