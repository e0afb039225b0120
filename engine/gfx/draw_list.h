#pragma once
// What the renderer draws in one frame: items in back-to-front order on the design canvas
// (units, origin at the bottom-left corner, y grows upwards). Built by engine/ui's
// BuildDrawList from the world's active objects; the renderer in engine/sdl only maps canvas
// units to window pixels and draws. Every colour here is final: the element's colour, its
// material, its button tint and the opacity of every enclosing CanvasGroup multiplied together.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/picture.h"

namespace engine {

class GameObject;

enum class DrawKind : uint8_t {
  Quad,       // one solid or textured quad: corners, uv, color
  Triangles,  // a triangle list with per-vertex colour and uv: vertices[first .. first+count)
  Text,       // styled runs placed in label space: runs[first .. first+count), mapped by transform
};

struct DrawVertex {
  Vec2 position;  // canvas units
  Vec2 uv;        // 0..1 over the picture, origin bottom-left (ignored without a picture)
  Color color;
};

// One piece of text of a single style on one line.
struct TextRun {
  uint32_t textOffset = 0, textLength = 0;  // UTF-8 bytes in DrawList::text
  uint16_t font = 0;                        // index into DrawList::fonts ("" = default font)
  bool bold = false, italic = false;
  float size = 14;  // font size in label units (the transform scales it onto the canvas)
  Color color;      // final colour
  Vec2 baseline;    // left end of the run's baseline, in label space (y up)
  float width = 0;  // advance width given by the installed FontMetrics
};

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  PicturePtr picture;                        // nullptr: solid colour
  FilterMode filter = FilterMode::Bilinear;  // the picture's sampling
  Color color;                               // Quad: final colour
  Vec2 corners[4];                           // Quad: bottom-left, top-left, top-right, bottom-right
  Rect uv{0, 0, 1, 1};                       // Quad: part of the picture, 0..1, origin bottom-left
  uint32_t first = 0, count = 0;             // Triangles: vertices; Text: runs
  Affine2 transform;                         // Text: label space -> canvas
  const GameObject* source = nullptr;        // the object that made it (tests, debugging)
};

class DrawList {
 public:
  Vec2 canvasSize{768, 1248};
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;
  std::vector<TextRun> runs;
  std::string text;                // bytes of every run
  std::vector<std::string> fonts;  // font names used by runs

  void Clear();  // keeps capacity for the next frame
  std::string_view RunText(const TextRun& run) const {
    return std::string_view(text).substr(run.textOffset, run.textLength);
  }
  const std::string& RunFont(const TextRun& run) const { return fonts[run.font]; }
  uint16_t FontIndex(std::string_view font);  // interns a font name

  // Builders used by the UI elements.
  DrawItem& AddQuad(const Vec2 corners[4], Color color, const PicturePtr& picture = nullptr, Rect uv = {0, 0, 1, 1});
  // Starts a triangle item; append vertices (three per triangle), then call EndTriangles.
  DrawItem& BeginTriangles(const PicturePtr& picture = nullptr);
  void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  // Two triangles over a quad given in corner order bottom-left, top-left, top-right, bottom-right.
  void AddQuadVertices(const DrawVertex quad[4]);
  void EndTriangles();  // drops the item when it received no vertex
  DrawItem& BeginText(const Affine2& transform);
  void AddRun(std::string_view utf8, std::string_view font, float size, Color color, Vec2 baseline, float width,
              bool bold, bool italic);
  void EndText();  // drops the item when it received no run
};

// Whether two items draw the same thing (vertices and runs compared by content).
bool SameItemContent(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y);

}  // namespace engine
