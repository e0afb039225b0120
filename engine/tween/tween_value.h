#pragma once
// What one tween animates. The value is read when the tween first starts (after its delay, or
// when its sequence first reaches it), not when it is built, and not again on a restart.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start value. relative: the given end is an offset from the current value.
  // from: runs from the given value (or current + offset) back to the current value.
  virtual void Capture(bool relative, bool from) = 0;
  // k is the eased progress: 0 is the start, 1 the end (Back eases overshoot).
  virtual void Apply(float k) = 0;
};

// Linear blend of two values of a tweened type (float, Vec2, Vec3, Color).
template <class T>
T Mix(T a, T b, float k) {
  return Lerp(a, b, k);
}
inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A value read and written through two functions.
template <class T>
class ValueTween : public TweenValue {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}

  void Capture(bool relative, bool from) override {
    const T current = get_();
    const T other = relative ? Offset(current, given_) : given_;
    start_ = from ? other : current;
    end_ = from ? current : other;
  }
  // The ends are written exactly, so a finished tween leaves the very value asked for.
  void Apply(float k) override { set_(k == 1 ? end_ : k == 0 ? start_ : Mix(start_, end_, k)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T given_, start_{}, end_{};
};

// Euler angles in degrees, turned the short way round on each axis (a relative turn is taken
// as given, so it can spin more than half a turn).
class RotationTween : public TweenValue {
 public:
  RotationTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}

  void Capture(bool relative, bool from) override {
    const Vec3 current = get_();
    const Vec3 other = relative ? current + given_ : given_;
    start_ = from ? other : current;
    end_ = from ? current : other;
    delta_ = relative ? (from ? given_ * -1 : given_)
                      : Vec3{Shortest(end_.x - start_.x), Shortest(end_.y - start_.y), Shortest(end_.z - start_.z)};
  }
  void Apply(float k) override { set_(k == 1 ? end_ : start_ + delta_ * k); }

  static float Shortest(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
  }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 given_, start_, end_, delta_;
};

// A shake away from the start value and back: the first swing reaches start + punch, each
// following swing is smaller and goes the other way, scaled by elasticity (0: never beyond the
// start, 1: as far back as forth). vibrato is swings back and forth per second. Ends exactly
// on the start value.
template <class T>
class PunchTween : public TweenValue {
 public:
  PunchTween(std::function<T()> get, std::function<void(T)> set, T punch, float duration, int vibrato, float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        punch_(punch),
        swings_(std::max(2, static_cast<int>(std::lround(2.0f * vibrato * duration)))),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  void Capture(bool, bool) override { start_ = get_(); }
  void Apply(float k) override {
    if (k <= 0 || k >= 1) {
      set_(start_);
      return;
    }
    set_(Offset(start_, punch_ * Shape(k)));
  }

  // Offset from the start as a fraction of punch at progress k.
  float Shape(float k) const {
    const float pos = k * swings_;
    const int seg = std::min(static_cast<int>(pos), swings_ - 1);
    const float s = pos - seg;
    const float smooth = s * s * (3 - 2 * s);
    return Mix(Peak(seg), Peak(seg + 1), smooth);
  }

 private:
  // Turning point i: 0 at both ends, alternating sides in between, shrinking linearly.
  float Peak(int i) const {
    if (i <= 0 || i >= swings_) return 0;
    const float size = static_cast<float>(swings_ - i) / static_cast<float>(swings_ - 1);
    return i % 2 == 1 ? size : -elasticity_ * size;
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T punch_, start_{};
  int swings_;
  float elasticity_;
};

}  // namespace engine
