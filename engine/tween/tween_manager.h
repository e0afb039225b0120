#pragma once
// Owns every tween of a world and advances them once per frame, after the components' Update.
// Scaled tweens follow the game clock (they stop at time scale 0), unscaled ones real time.
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenNode;

class TweenManager : public System {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static constexpr int kOrder = 100;
  int order() const override { return kOrder; }
  void Tick() override;
  double NextFrameIn() const override;  // 0 while a tween plays (a scaled one only while time runs)

  // The current world's manager; Find returns nullptr without a world or for a dead handle.
  static TweenManager& Current();
  static TweenNode* Find(TweenId id);

  TweenId CreateTween(std::unique_ptr<TweenValue> value, float duration);
  TweenId CreateSequence();
  void Reserve(int tweens, int sequences);
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }

  void Play(TweenNode& n);
  void Pause(TweenNode& n);
  void Restart(TweenNode& n);
  void Rewind(TweenNode& n);
  void Complete(TweenNode& n);
  void Kill(TweenNode& n, bool complete);

  enum class Placement { Append, Join, Insert };
  void Add(TweenNode& seq, TweenNode& child, Placement placement, double at);
  void AddCallback(TweenNode& seq, std::function<void()> fn, double at);
  void AddInterval(TweenNode& seq, double seconds, bool prepend);

  void PauseAll();
  void PlayAll();
  void KillAll(bool complete);
  int KillTarget(const void* target, bool complete);
  int CompleteTarget(const void* target);
  bool IsTweening(const void* target) const;
  // Kills every tween linked to the object, inside sequences too, without running callbacks.
  void KillLinked(const GameObject* object);

  int liveCount() const;  // tweens and sequences not yet killed
  // Expires when the manager is destroyed; hooks that may outlive it hold this.
  std::weak_ptr<TweenManager*> aliveToken() const { return alive_; }

 private:
  TweenNode& NewNode();
  TweenNode* Get(TweenId id) const;
  void Advance(TweenNode& n, double dt);
  void Finish(TweenNode& n);
  void MarkKilled(TweenNode& n);
  void FreeKilled();

  std::vector<std::unique_ptr<TweenNode>> nodes_;  // index = slot
  std::vector<uint32_t> freeSlots_;
  std::vector<TweenNode*> roots_;   // tweens not inside a sequence, in creation order
  std::vector<TweenNode*> killed_;  // freed at the next safe point
  Ease defaultEase_ = Ease::OutQuad;
  std::shared_ptr<TweenManager*> alive_;
};

}  // namespace engine
