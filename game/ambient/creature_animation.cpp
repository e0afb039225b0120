/*
 * Keeps each figure moving with a chain of timed calls: OnEnable schedules the first, and each
 * call fires a trigger and schedules the next. The shared base finds the animator in Awake, and
 * its OnDisable cancels the pending call, which breaks the chain until OnEnable starts a new one.
 */
#include "game/ambient/creature_animation.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/animator.h"

ENGINE_REGISTER_COMPONENT(MirelNightAni);
ENGINE_REGISTER_COMPONENT(ManAni);
ENGINE_REGISTER_COMPONENT(Owl);

void AnimatedFigure::DescribeFields(engine::FieldList& fields) { fields.Add("animator", animator); }

void AnimatedFigure::Awake() {
  // An animator given by the scene wins. The virtual call lets a figure look for its own
  // elsewhere.
  if (!animator) animator = OwnAnimator();
}

void AnimatedFigure::OnDisable() { CancelInvoke(); }

engine::Animator* AnimatedFigure::OwnAnimator() const { return GetComponent<engine::Animator>(); }

void AnimatedFigure::Trigger(const char* name) const {
  // Without an animator the triggers do nothing, while the timers run on.
  if (animator) animator->SetTrigger(name);
}

void MirelNightAni::OnEnable() {
  InvokeAmbient("OwlFly", 1, [this] { OwlFly(); });
}

void MirelNightAni::OwlFly() {
  Trigger(std::to_string(engine::Random::Range(1, 4)).c_str());
  InvokeAmbient("OwlFly", engine::Random::Range(1.0f, 2.0f), [this] { OwlFly(); });
}

engine::Animator* ManAni::OwnAnimator() const {
  engine::GameObject* body = gameObject()->Find("Body");
  return body ? body->GetComponent<engine::Animator>() : nullptr;
}

void ManAni::OnEnable() {
  InvokeAmbient("ChangeMode1", 3, [this] { ChangeMode1(); });
}

void ManAni::ChangeMode1() {
  Trigger("1");
  // Each mode schedules the other, so the two alternate strictly.
  InvokeAmbient("ChangeMode2", engine::Random::Range(3.0f, 4.0f), [this] { ChangeMode2(); });
}

void ManAni::ChangeMode2() {
  Trigger("2");
  InvokeAmbient("ChangeMode1", engine::Random::Range(3.0f, 4.0f), [this] { ChangeMode1(); });
}

void Owl::OnEnable() {
  InvokeAmbient("OwlFly", 2, [this] { OwlFly(); });
}

void Owl::OwlFly() {
  Trigger("Fly");
  InvokeAmbient("OwlFly", engine::Random::Range(2.0f, 3.0f), [this] { OwlFly(); });
}
