#pragma once
// The board's cells drawn by one graphic on their holder. The holder's first child is one cell
// authored in the scene and kept hidden as a pattern: each shown cell draws what that pattern
// would draw standing where the holder's grid layout puts the cell, with the cell's fill colour
// and pop scale on its fill square, its error mark and its cross in the board's size variant.
// The draw list, the layout and the pointer then meet one object instead of every cell's parts.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_space.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
}  // namespace engine

class BoardCells : public engine::Graphic {
  ENGINE_COMPONENT(BoardCells)
 public:
  static constexpr int kMaxCells = 400;
  static constexpr int kVariants = 4;  // marks for boards of 5, 10, 15 and 20 cells

  struct Cell {
    engine::Color fill = engine::Color::White();
    float scale = 0;  // of the fill square: 0 empty, 1 filled, in between while it pops
    bool error = false, cross = false;
  };

  // Takes the pattern apart; false (logged) when a part is missing, and nothing is drawn.
  bool ReadPattern();
  // Shows the first `count` cells empty, their marks in size variant `variant`.
  void Show(int count, int variant);
  int count() const { return count_; }
  int variant() const { return variant_; }
  const Cell& cell(int k) const { return cells_[k]; }

  void SetFill(int k, engine::Color colour) { Set(cells_[k].fill, colour); }
  void SetScale(int k, float scale) { Set(cells_[k].scale, scale); }
  void SetError(int k, bool shown) { Set(cells_[k].error, shown); }
  void SetCross(int k, bool shown) { Set(cells_[k].cross, shown); }
  void Clear(int k);  // empty and unmarked; the colour stays for the next pop
  // Bars of the crosses at least 1.2 pixels thick at that many window pixels per unit.
  void FitStrokes(float pixelsPerUnit);
  // The pattern's bars of the cross in use.
  const std::vector<engine::GameObject*>& crossBars() const;

  void DescribeFields(engine::FieldList& fields) override { Graphic::DescribeFields(fields); }
  void Populate(engine::DrawContext& context) override;
  bool WriteDrawState(engine::DrawState& state) const override;

 private:
  void Changed() { ++version_; }
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  // What a part of the pattern draws in its space, as the draw list would: its own graphics, and
  // with DrawObject those of its shown children after them.
  static void DrawGraphics(const engine::GameObject& object, const engine::RectSpace& space,
                           engine::DrawContext& context);
  static void DrawObject(const engine::GameObject& object, const engine::RectSpace& space, engine::DrawContext& context);
  // A mark (error or cross) of the size in use, hidden in the pattern, drawn in a cell's space.
  void DrawMark(const engine::GameObject& kind, const engine::GameObject& size, const engine::RectSpace& cell,
                engine::DrawContext& context) const;

  engine::GridLayoutGroup* grid_ = nullptr;
  engine::GameObject* pattern_ = nullptr;
  engine::Image* fill_ = nullptr;
  engine::GameObject *errors_ = nullptr, *crosses_ = nullptr;  // the marks' holders in the pattern
  engine::GameObject *error_[kVariants] = {}, *cross_[kVariants] = {};  // each size's mark in them
  std::vector<Cell> cells_ = std::vector<Cell>(kMaxCells);
  int count_ = 0, variant_ = 0;
  uint64_t version_ = 0;  // counts the changes of the cells and of the pattern
};
