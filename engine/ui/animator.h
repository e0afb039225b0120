#pragma once
// A small animation controller: states play clips of keyframed properties, transitions fire on
// named triggers or when a state's clip reaches an exit time. Everything is data in the scene:
//
//   {"type": "Animator", "defaultState": "Idle", "speed": 1,
//    "states": [
//      {"name": "Idle", "length": 2, "loop": true, "curves": [
//        {"path": "Body", "property": "anchoredPosition.y", "keys": [[0, 0], [1, 6], [2, 0]]}]},
//      {"name": "Fly", "length": 1, "curves": [
//        {"property": "scale", "keys": [[0, 1], [0.5, 1.2], [1, 1]]},
//        {"path": "Wing", "property": "active", "keys": [[0, 1], [0.9, 0]]}]}],
//    "transitions": [
//      {"from": "Idle", "to": "Fly", "trigger": "Fly"},
//      {"from": "Fly", "to": "Idle", "exitTime": 1}]}
//
// Properties: "anchoredPosition.x", "anchoredPosition.y", "scale" (x and y), "scale.x",
// "scale.y", "rotation" (z, degrees), "alpha" (the object's CanvasGroup, else its Graphic's
// colour), "fillAmount" (Image), "active" (>= 0.5 shows the object; stepped, not blended).
// "path" is below the animator's object ("" = the object itself). Keys are [time, value],
// linear between keys. A transition "from" "Any" (or "") leaves any state; "exitTime" is a
// fraction of the source clip (no exit time when absent); with a trigger too, both must hold.
// A trigger stays set until a transition uses it or ResetTrigger. Time is scaled game time.
// An "ambient" animator is decoration: while the game rests (World::resting) a looping state
// plays out its cycle and holds there until the player is back.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class GameObject;

struct AnimationKey {
  float time = 0, value = 0;
  bool operator==(const AnimationKey&) const = default;
};

struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;  // sorted by time
  float Evaluate(float time, bool stepped) const;
  bool operator==(const AnimationCurve&) const = default;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of the clip
  bool loop = false;
  float speed = 1;
  std::vector<AnimationCurve> curves;
  bool operator==(const AnimatorState&) const = default;
};

struct AnimatorTransition {
  std::string from;  // "" or "Any": every state
  std::string to;
  std::string trigger;  // "" = none
  float exitTime = -1;  // < 0: none
  bool operator==(const AnimatorTransition&) const = default;
};

void from_json(const nlohmann::json& j, AnimationCurve& curve);
void to_json(nlohmann::json& j, const AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimatorState& state);
void to_json(nlohmann::json& j, const AnimatorState& state);
void from_json(const nlohmann::json& j, AnimatorTransition& transition);
void to_json(nlohmann::json& j, const AnimatorTransition& transition);

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // "" = the first state
  float speed = 1;
  bool ambient = false;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Jumps to a state at a fraction of its clip (a warning when there is no such state).
  void Play(std::string_view stateName, float normalizedTime = 0);
  // Back to the default state at its start, triggers cleared, the first frame applied.
  void Rebind();

  const std::string& currentStateName() const;
  float normalizedTime() const;  // of the current state's clip; grows past 1 for loops
  bool IsInState(std::string_view name) const { return currentStateName() == name; }

  void DescribeFields(FieldList& fields) override;
  void OnEnable() override;  // starts over in the default state
  void Update() override;
  // False once nothing would change without a trigger: a finished clip, a loop that holds still or
  // rests, a clock that stands still.
  bool NeedsEveryFrame() const override;

 private:
  struct Binding {
    GameObject* target = nullptr;
    int property = -1;
  };
  int FindState(std::string_view name) const;
  void Enter(int state, float time);
  void Sample();
  bool TryTransition();
  bool FromCurrent(const AnimatorTransition& t) const;

  int current_ = -1;
  float time_ = 0;        // seconds into the current clip
  bool holding_ = false;  // an ambient loop resting at the end of a cycle
  std::vector<std::string> triggers_;
  std::vector<Binding> bindings_;  // one per curve of the current state
  std::vector<std::string> warnedPaths_;
};

}  // namespace engine
