#pragma once

// Integer rectangle of pixels; x, y is the bottom-left corner.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const RectInt&) const = default;
};
