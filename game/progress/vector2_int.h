/*
 * A pair of whole numbers, both zero by default, compared by value.
 */
#pragma once

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};
