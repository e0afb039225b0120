/*
 * Turns an image's fields into geometry in the draw list. Populate works out the final colour,
 * then hands over to one of three paths: a single quad, a grid of up to nine quads, or a partial
 * fill. The paths work in the rect's local space, with y up and the pivot at (0, 0), and map
 * points through toCanvas as they emit them. SpriteUv supplies the texture range, so part of a
 * picture and a whole one share the same code.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Corners run bottom left, top left, top right, bottom right; AddSliced builds its quads in the
// same order.
void RectCorners(const Affine2& m, const Rect& r, Vec2 out[4]) {
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.y});
}

// uv of a point of rect r when r shows uv.
Vec2 UvAt(Vec2 p, const Rect& r, const Rect& uv) {
  // A rect without width or height maps to the start of uv instead of dividing by zero.
  float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

}  // namespace

void Image::SetNativeSize() {
  const PicturePtr& pic = sprite_;
  if (!pic) return;
  if (spriteRect.IsEmpty())
    rectTransform().SetSize({static_cast<float>(pic->width()), static_cast<float>(pic->height())});
  else
    rectTransform().SetSize({spriteRect.width, spriteRect.height});
}

void Image::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("sprite", sprite_);
  f.Add("spriteRect", spriteRect);
  f.Add("imageType", type);  // the name scene files use: "type" names the component there
  f.Add("fillMethod", fillMethod);
  f.Add("fillOrigin", fillOrigin);
  f.Add("fillAmount", fillAmount);
  f.Add("fillClockwise", fillClockwise);
  f.Add("preserveAspect", preserveAspect);
  f.Add("border", border);
}

Rect Image::SpriteUv(const Picture& pic) const {
  // For example, a spriteRect of {64, 0, 32, 32} in a 128 by 64 picture gives {0.5, 0, 0.25, 0.5}.
  if (spriteRect.IsEmpty() || pic.width() == 0 || pic.height() == 0) return {0, 0, 1, 1};
  float w = static_cast<float>(pic.width()), h = static_cast<float>(pic.height());
  return {spriteRect.x / w, spriteRect.y / h, spriteRect.width / w, spriteRect.height / h};
}

std::string Image::FieldProblem() const {
  if (type == Type::Simple && !border.IsZero())
    return "a \"border\" needs \"imageType\": 1 (sliced), or the picture is stretched";
  return {};
}

bool Image::WriteDrawState(DrawState& s) const {
  WriteColourState(s);
  WritePictureState(s, sprite_);
  // Holds what Populate reads besides the colour and the picture, so a new field that changes the
  // drawing belongs here as well. In flags, fillClockwise is bit 0 and preserveAspect bit 1: both
  // set give 3.
  struct {
    FloatRect spriteRect;
    SpriteBorder border;
    float fillAmount;
    Type type;
    FillMethod fillMethod;
    int fillOrigin, flags;
  } values{spriteRect, border, fillAmount, type, fillMethod, fillOrigin, fillClockwise | preserveAspect << 1};
  s.Add(values);
  return true;
}

void Image::Populate(DrawContext& c) {
  Color color = FinalColor(c.groupAlpha);
  if (color.a <= 0) return;
  const PicturePtr& pic = sprite_;
  // A fill of 1 or more needs no cutting and takes the simple path, as does a sliced image without
  // a picture or border.
  if (type == Type::Filled && fillAmount < 1) {
    AddFilled(c, pic, color);
  } else if (type == Type::Sliced && pic && !border.IsZero()) {
    AddSliced(c, pic, color);
  } else {
    AddSimple(c, pic, color);
  }
}

void Image::AddSimple(DrawContext& c, const PicturePtr& pic, Color color) {
  Rect r = c.rect;
  Rect uv = pic ? SpriteUv(*pic) : Rect{0, 0, 1, 1};
  if (preserveAspect && pic) {
    float sw = spriteRect.IsEmpty() ? static_cast<float>(pic->width()) : spriteRect.width;
    float sh = spriteRect.IsEmpty() ? static_cast<float>(pic->height()) : spriteRect.height;
    if (sw > 0 && sh > 0 && r.width > 0 && r.height > 0) {
      // A 200 by 100 sprite in a centred 100 by 100 rect has ratio 2 against 1, so the height
      // drops to 50 and r.y moves from -50 to -25, keeping the pivot in place.
      float spriteRatio = sw / sh, rectRatio = r.width / r.height;
      // Shrink one side about the pivot, as the rect's pivot sits at local (0, 0).
      if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        // The rect starts at minus pivot times size, so this recovers the pivot as a fraction of
        // the height.
        float pivotY = -r.y / r.height;
        r.y += (r.height - h) * pivotY;
        r.height = h;
      } else {
        float w = r.height * spriteRatio;
        float pivotX = -r.x / r.width;
        r.x += (r.width - w) * pivotX;
        r.width = w;
      }
    }
  }
  Vec2 corners[4];
  RectCorners(c.toCanvas, r, corners);
  c.list.AddQuad(corners, color, pic, uv).source = gameObject();
}

void Image::AddSliced(DrawContext& c, const PicturePtr& pic, Color color) {
  const Rect& r = c.rect;
  Rect uv = SpriteUv(*pic);
  float pw = static_cast<float>(pic->width()), ph = static_cast<float>(pic->height());
  float l = border.left, rt = border.right, b = border.bottom, t = border.top;
  // Borders larger than the rect shrink in proportion, as they would overlap.
  if (l + rt > r.width && l + rt > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5. The middle column is then
    // left without width and the loop below skips it.
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
  // These use the unshrunk border: when the rect is too small, the whole border of the picture is
  // still shown, just smaller.
  float us[4] = {uv.x, uv.x + border.left / pw, uv.x + uv.width - border.right / pw, uv.x + uv.width};
  float vs[4] = {uv.y, uv.y + border.bottom / ph, uv.y + uv.height - border.top / ph, uv.y + uv.height};
  DrawItem& item = c.list.BeginTriangles(pic);
  item.source = gameObject();
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      // Cells without area are skipped, such as the left column when border.left is 0.
      if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
      DrawVertex q[4] = {
          {c.toCanvas.Apply({xs[ix], ys[iy]}), {us[ix], vs[iy]}, color},
          {c.toCanvas.Apply({xs[ix], ys[iy + 1]}), {us[ix], vs[iy + 1]}, color},
          {c.toCanvas.Apply({xs[ix + 1], ys[iy + 1]}), {us[ix + 1], vs[iy + 1]}, color},
          {c.toCanvas.Apply({xs[ix + 1], ys[iy]}), {us[ix + 1], vs[iy]}, color},
      };
      c.list.AddQuadVertices(q);
    }
  }
  c.list.EndTriangles();
}

void Image::AddFilled(DrawContext& c, const PicturePtr& pic, Color color) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const Rect& r = c.rect;
  Rect uv = pic ? SpriteUv(*pic) : Rect{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    Rect partUv = uv;
    bool fromEnd = fillOrigin == 1;  // right, or top
    // The picture is cut by the same fraction as the rect, so it is uncovered rather than
    // squeezed. With width 200 and amount 0.25 from the right, the part is 50 wide and ends at
    // xMax.
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * amount;
      partUv.width = uv.width * amount;
      if (fromEnd) {
        part.x = r.xMax() - part.width;
        partUv.x = uv.x + uv.width - partUv.width;
      }
    } else {
      part.height = r.height * amount;
      partUv.height = uv.height * amount;
      if (fromEnd) {
        part.y = r.yMax() - part.height;
        partUv.y = uv.y + uv.height - partUv.height;
      }
    }
    Vec2 corners[4];
    RectCorners(c.toCanvas, part, corners);
    c.list.AddQuad(corners, color, pic, partUv).source = gameObject();
    return;
  }
  // Radial 360: a fan from the centre, sweeping from the origin side.
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kStartAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counter-clockwise as y points up, so a clockwise fill has a negative sweep.
  float sweep = 2 * kPi * amount * (fillClockwise ? -1.0f : 1.0f);
  Vec2 centre = r.center();
  float hw = r.width / 2, hh = r.height / 2;
  // Follows a ray from the centre to the rect's edge. The nearer of the vertical and horizontal
  // sides wins; a ray parallel to one pair gets a huge distance there, so the other pair decides.
  auto boundary = [&](float angle) {
    float cs = std::cos(angle), sn = std::sin(angle);
    float tx = std::abs(cs) > 1e-6f ? hw / std::abs(cs) : 1e30f;
    float ty = std::abs(sn) > 1e-6f ? hh / std::abs(sn) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{centre.x + cs * t, centre.y + sn * t};
  };
  // Angles along the sweep: its ends and every rect corner inside it.
  std::vector<float> angles{start};
  // Corners must be vertices of the fan, or a triangle spanning one would cut it off.
  float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
  for (float corner : cornerAngles) {
    // Distance along the sweep direction from start to this corner, in [0, 2pi).
    float d = (corner - start) * (sweep < 0 ? -1.0f : 1.0f);
    // fmod keeps the sign, hence the added turn. In a square filled clockwise from the bottom, the
    // top left corner gives -5pi/4, which becomes 3pi/4.
    d = std::fmod(d, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    // The angle is rebuilt from start instead of reusing corner, so the values run steadily one
    // way past pi and can be sorted.
    if (d > 0 && d < std::abs(sweep)) angles.push_back(start + d * (sweep < 0 ? -1.0f : 1.0f));
  }
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
  angles.push_back(start + sweep);
  DrawItem& item = c.list.BeginTriangles(pic);
  item.source = gameObject();
  DrawVertex mid{c.toCanvas.Apply(centre), UvAt(centre, r, uv), color};
  // Neighbouring angles make one triangle with the centre. Half a square from the bottom has four
  // angles, so three triangles.
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 a = boundary(angles[i]), b = boundary(angles[i + 1]);
    c.list.AddTriangle(mid, {c.toCanvas.Apply(a), UvAt(a, r, uv), color}, {c.toCanvas.Apply(b), UvAt(b, r, uv), color});
  }
  c.list.EndTriangles();
}

ENGINE_REGISTER_COMPONENT(Image);

}  // namespace engine
