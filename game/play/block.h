#pragma once
// One cell view of the board: the fill square and the four size variants of its error mark
// and its cross (for boards of 5, 10, 15 and 20 cells).
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

struct Block {
  engine::GameObject* goHost = nullptr;
  engine::Image* bg = nullptr;
  engine::RectTransform* rtB = nullptr;
  engine::GameObject* xr = nullptr;  // the error mark in use for this board size
  engine::GameObject* xw = nullptr;  // the cross in use
  std::vector<engine::GameObject*> listXr;
  std::vector<engine::GameObject*> listXw;
  engine::Tween fill;  // the fill square's pop, stopped before the next one
};
