#pragma once
// Tweens and sequences.
//
//   using namespace engine;
//   sceneIn = Sequence::Create()
//                 .Append(tween::Fade(canvasGroup, 1, 0.5f))
//                 .Join(tween::MoveAnchoredY(rtCont, 100, 0.2f).SetRelative())
//                 .OnComplete([this] { isFading = false; })
//                 .SetAutoKill(false)
//                 .Pause();
//   ...
//   sceneIn.Restart();          // replays from the start, any number of times
//   tween::Kill(rtStar);        // every tween made for that target
//
// Tweens belong to the current world's TweenManager; Tween and Sequence are cheap handles. A
// handle whose tween was killed (or finished with auto-kill on, the default) does nothing.
// A tween plays on its own from the frame it is made unless it is paused or put into a
// sequence. Start values are read when a tween first starts (after its delay, or when its
// sequence first reaches it); Restart rewinds to those values instead of reading them again.
// Tweens linked to an object (every shortcut links to the object it animates) are killed when
// that object is destroyed; a value tween made with tween::To should be given SetLink when
// its functions touch an object.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace engine {

class GameObject;
class TweenManager;
struct TweenNode;

enum class LoopType { Restart, Yoyo };
enum class TimeMode { Scaled, Unscaled };  // Unscaled runs while the time scale is 0

struct TweenId {
  uint32_t slot = 0;
  uint32_t serial = 0;  // 0: no tween
  bool operator==(const TweenId&) const = default;
};

// Control and state shared by tweens and sequences. Every call is a no-op on a dead handle.
class TweenBase {
 public:
  bool IsActive() const;   // not killed
  bool IsPlaying() const;  // active, running and not finished
  bool IsComplete() const;
  float Duration() const;  // one loop, without the delay
  float Elapsed() const;   // over all loops, without the delay
  TweenId id() const { return id_; }

 protected:
  TweenBase() = default;
  explicit TweenBase(TweenId id) : id_(id) {}
  TweenNode* node() const;
  void DoPlay() const;
  void DoPause() const;
  void DoRestart() const;
  void DoRewind() const;
  void DoComplete() const;
  void DoKill(bool complete) const;
  void DoSetDelay(float seconds) const;
  void DoSetEase(Ease ease) const;
  void DoSetLoops(int loops, LoopType type) const;
  void DoSetAutoKill(bool autoKill) const;
  void DoSetUpdate(TimeMode mode) const;
  void DoSetTarget(const void* target) const;
  void DoSetLink(GameObject* object) const;
  void DoOnStart(std::function<void()> fn) const;
  void DoOnUpdate(std::function<void()> fn) const;
  void DoOnComplete(std::function<void()> fn) const;

  TweenId id_;
};

// The chainable calls, returning the handle's own type.
template <class Self>
class TweenHandle : public TweenBase {
 public:
  const Self& Play() const {
    DoPlay();
    return self();
  }
  const Self& Pause() const {
    DoPause();
    return self();
  }
  // Back to the start values and the start of the delay, then play.
  const Self& Restart() const {
    DoRestart();
    return self();
  }
  // Back to the start values, paused.
  const Self& Rewind() const {
    DoRewind();
    return self();
  }
  // Jumps to the end; callbacks on the way and OnComplete run.
  const Self& Complete() const {
    DoComplete();
    return self();
  }
  void Kill(bool complete = false) const { DoKill(complete); }

  // Settings; delay and loops must be set before the tween is put into a sequence.
  const Self& SetDelay(float seconds) const {
    DoSetDelay(seconds);
    return self();
  }
  const Self& SetEase(Ease ease) const {
    DoSetEase(ease);
    return self();
  }
  // loops: number of plays; -1 plays for ever (not inside a sequence).
  const Self& SetLoops(int loops, LoopType type = LoopType::Restart) const {
    DoSetLoops(loops, type);
    return self();
  }
  // false keeps the tween after it finishes, so it can be restarted.
  const Self& SetAutoKill(bool autoKill) const {
    DoSetAutoKill(autoKill);
    return self();
  }
  const Self& SetUpdate(TimeMode mode) const {
    DoSetUpdate(mode);
    return self();
  }
  // What tween::Kill(target) and tween::Complete(target) match.
  const Self& SetTarget(const void* target) const {
    DoSetTarget(target);
    return self();
  }
  // Killed (without callbacks) when this object is destroyed.
  const Self& SetLink(GameObject* object) const {
    DoSetLink(object);
    return self();
  }
  const Self& OnStart(std::function<void()> fn) const {
    DoOnStart(std::move(fn));
    return self();
  }
  const Self& OnUpdate(std::function<void()> fn) const {
    DoOnUpdate(std::move(fn));
    return self();
  }
  const Self& OnComplete(std::function<void()> fn) const {
    DoOnComplete(std::move(fn));
    return self();
  }

 protected:
  using TweenBase::TweenBase;

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

// One value animated over a duration.
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenHandle(id) {}
  // The end value is an offset from the start value.
  const Tween& SetRelative(bool relative = true) const;
  // Runs from the given value to the current one (with SetRelative: from current + offset).
  const Tween& From() const;
};

// A timeline of tweens and callbacks. It can only be built before it first plays.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenHandle(id) {}
  static Sequence Create();  // playing (from the next frame) unless paused

  // At the current end of the sequence.
  const Sequence& Append(const TweenBase& tween) const;
  // At the same time as the tween appended or inserted last.
  const Sequence& Join(const TweenBase& tween) const;
  const Sequence& Insert(float atSeconds, const TweenBase& tween) const;
  const Sequence& AppendInterval(float seconds) const;
  // Moves everything already in the sequence later by seconds.
  const Sequence& PrependInterval(float seconds) const;
  const Sequence& AppendCallback(std::function<void()> fn) const;
  const Sequence& InsertCallback(float atSeconds, std::function<void()> fn) const;
};

namespace tween {

// A tween of any value; the manager takes ownership.
Tween Custom(std::unique_ptr<TweenValue> value, float duration);

// A value read and written through a getter and a setter (float, Vec2, Vec3, Color).
template <class T>
Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Custom(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end), duration);
}
template <class T>
Tween Punch(std::function<T()> get, std::function<void(T)> set, T punch, float duration, int vibrato = 10,
            float elasticity = 1) {
  return Custom(std::make_unique<PunchTween<T>>(std::move(get), std::move(set), punch, duration, vibrato, elasticity),
                duration);
}

// Room reserved up front so building screens does not allocate mid-game.
void Reserve(int tweens, int sequences);

// The ease every new tween starts with (Out-Quad unless changed); sequences start Linear.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

// Every tween not inside a sequence.
void PauseAll();  // pauses those that are playing
void PlayAll();   // resumes the ones PauseAll paused
void KillAll(bool complete = false);

// Tweens (not inside a sequence) whose target or link is the given pointer; return how many.
int Kill(const void* target, bool complete = false);
int Complete(const void* target);
bool IsTweening(const void* target);  // any of them playing

}  // namespace tween
}  // namespace engine
