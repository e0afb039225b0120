#pragma once
// The animated figures of the title and the map: each pokes its animator with triggers after
// random pauses while it is active, and falls still (nothing left scheduled) when it is hidden.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class Animator;
}

// What the figures share: the animator they drive, and silence once hidden.
class AnimatedFigure : public engine::Component {
 public:
  engine::Animator* animator = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnDisable() override;

 protected:
  // The animator used when the scene names none: the object's own.
  virtual engine::Animator* OwnAnimator() const;
  void Trigger(const char* name) const;
};

// Rae on the night title: one of her three gestures, triggers "1", "2" or "3", every 1 to 2 s.
class MirelNightAni : public AnimatedFigure {
  ENGINE_COMPONENT(MirelNightAni)
 public:
  void OnEnable() override;
  void OwlFly();
};

// Rae on the map: two moods in turn, triggers "1" and "2", 3 to 4 s each; her animator is on the
// child "Body".
class ManAni : public AnimatedFigure {
  ENGINE_COMPONENT(ManAni)
 public:
  void OnEnable() override;
  void ChangeMode1();
  void ChangeMode2();

 protected:
  engine::Animator* OwnAnimator() const override;
};

// A bird (the title's owl, the map's birds and butterfly): trigger "Fly" every 2 to 3 s.
class Owl : public AnimatedFigure {
  ENGINE_COMPONENT(Owl)
 public:
  void OnEnable() override;
  void OwlFly();
};
