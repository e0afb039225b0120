/*
 * Plays keyframed clips on an object and those below it, and switches between clips by trigger or
 * elapsed time. Enabling goes through Rebind to Enter, which resolves the curves of the new state
 * into bindings_. From then on each Update advances time_, takes at most one transition and lets
 * Sample write the curve values through Apply. bindings_ runs parallel to the current state's
 * curves, so changed curves need a new Enter before they are bound correctly.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// The order must match kPropertyNames, since PropertyIndex returns a position in that table and
// Apply switches on it.
enum Property { kPosX, kPosY, kScale, kScaleX, kScaleY, kRotation, kAlpha, kFillAmount, kActive, kPropertyCount };
constexpr const char* kPropertyNames[kPropertyCount] = {"anchoredPosition.x",
                                                        "anchoredPosition.y",
                                                        "scale",
                                                        "scale.x",
                                                        "scale.y",
                                                        "rotation",
                                                        "alpha",
                                                        "fillAmount",
                                                        "active"};

int PropertyIndex(std::string_view name) {
  for (int i = 0; i < kPropertyCount; ++i)
    if (name == kPropertyNames[i]) return i;
  return -1;
}

// Uses the JSON library's own type error, so a bad clip surfaces like any other mismatch in the
// data.
[[noreturn]] void Fail(const nlohmann::json& j, const std::string& message) {
  throw nlohmann::json::type_error::create(302, message, &j);
}

void Apply(GameObject* target, int property, float v) {
  RectTransform& rt = target->rectTransform();
  switch (property) {
    case kPosX:
      rt.anchoredPosition.x = v;
      break;
    case kPosY:
      rt.anchoredPosition.y = v;
      break;
    case kScale:
      rt.localScale.x = rt.localScale.y = v;
      break;
    case kScaleX:
      rt.localScale.x = v;
      break;
    case kScaleY:
      rt.localScale.y = v;
      break;
    case kRotation:
      rt.localEulerAngles.z = v;
      break;
    case kAlpha:
      if (auto* group = target->GetComponent<CanvasGroup>())
        group->alpha = v;
      else if (auto* graphic = target->GetComponent<Graphic>())
        graphic->color.a = v;
      break;
    case kFillAmount:
      if (auto* image = target->GetComponent<Image>()) image->fillAmount = v;
      break;
    case kActive:
      // Sample runs every frame, so SetActive is called only when the state really changes.
      if (target->activeSelf() != (v >= 0.5f)) target->SetActive(v >= 0.5f);
      break;
    default:
      break;
  }
}

}  // namespace

float AnimationCurve::Evaluate(float t, bool stepped) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than t. The two returns above guarantee that it exists and
  // has a key before it.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationKey& k) { return time < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  if (stepped || b.time <= a.time) return a.value;
  return Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
  if (!j.is_object()) Fail(j, "a curve is an object with \"property\" and \"keys\"");
  c.path = j.value("path", std::string());
  c.property = j.at("property").get<std::string>();
  // Rejected while loading, because at play time an unknown name would become -1 and Apply would
  // silently ignore it.
  if (PropertyIndex(c.property) < 0) Fail(j, "unknown animated property \"" + c.property + "\"");
  const auto& keys = j.at("keys");
  if (!keys.is_array() || keys.empty()) Fail(j, "a curve needs a list of [time, value] keys");
  c.keys.clear();
  for (const auto& k : keys) {
    if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
      c.keys.push_back({k[0].get<float>(), k[1].get<float>()});
    else if (k.is_object())
      c.keys.push_back({k.at("time").get<float>(), k.at("value").get<float>()});
    else
      Fail(k, "a key is [time, value]");
  }
  // Stability keeps keys of equal time in written order, which allows a jump: with [0, 0], [1, 0],
  // [1, 5], [2, 5] the value is 0 just before time 1 and 5 from there on.
  std::stable_sort(c.keys.begin(), c.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
  nlohmann::json keys = nlohmann::json::array();
  for (const AnimationKey& k : c.keys) keys.push_back({k.time, k.value});
  j = {{"path", c.path}, {"property", c.property}, {"keys", keys}};
}

void from_json(const nlohmann::json& j, AnimatorState& s) {
  if (!j.is_object()) Fail(j, "a state is an object with a \"name\"");
  s.name = j.at("name").get<std::string>();
  s.length = j.value("length", 1.0f);
  s.loop = j.value("loop", false);
  s.speed = j.value("speed", 1.0f);
  s.curves = j.value("curves", std::vector<AnimationCurve>{});
}

void to_json(nlohmann::json& j, const AnimatorState& s) {
  j = {{"name", s.name}, {"length", s.length}, {"loop", s.loop}, {"speed", s.speed}, {"curves", s.curves}};
}

void from_json(const nlohmann::json& j, AnimatorTransition& t) {
  if (!j.is_object()) Fail(j, "a transition is an object with \"to\"");
  t.from = j.value("from", std::string());
  t.to = j.at("to").get<std::string>();
  t.trigger = j.value("trigger", std::string());
  t.exitTime = j.value("exitTime", -1.0f);
}

void to_json(nlohmann::json& j, const AnimatorTransition& t) {
  j = {{"from", t.from}, {"to", t.to}, {"trigger", t.trigger}, {"exitTime", t.exitTime}};
}

void Animator::DescribeFields(FieldList& f) {
  f.Add("states", states);
  f.Add("transitions", transitions);
  f.Add("defaultState", defaultState);
  f.Add("speed", speed);
  f.Add("ambient", ambient);
}

// The first of several states with the same name wins; -1 means none.
int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  // states is public and may shrink after a state was entered, so the index is checked again here.
  return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name : none;
}

float Animator::normalizedTime() const {
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) return 0;
  float length = states[current_].length;
  // A clip without length counts as finished, so exit times up to 1 are met at once.
  return length > 0 ? time_ / length : 1;
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger is stored once however often it is set, so repeated calls before a transition cause
  // only one.
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Samples at once, so the new pose shows without waiting for Update. Half of a 2 second clip
// starts at 1 second. Triggers stay set, and an unknown name leaves the current state running.
void Animator::Play(std::string_view stateName, float normalized) {
  int s = FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on " + gameObject()->Path() + " has no state \"" + std::string(stateName) + "\"");
    return;
  }
  Enter(s, normalized * states[s].length);
  Sample();
}

void Animator::Rebind() {
  triggers_.clear();
  // With no states this stays -1, which makes Update and Sample return early.
  current_ = -1;
  if (states.empty()) return;
  int s = defaultState.empty() ? 0 : FindState(defaultState);
  if (s < 0) {
    Log::Warning("Animator on " + gameObject()->Path() + ": default state \"" + defaultState + "\" does not exist");
    s = 0;
  }
  Enter(s, 0);
  Sample();
}

void Animator::OnEnable() { Rebind(); }

// Expects a valid index. Paths are looked up only here, so an object added later is not animated
// until a state is entered again.
void Animator::Enter(int state, float time) {
  current_ = state;
  time_ = time;
  holding_ = false;
  bindings_.clear();
  for (const AnimationCurve& c : states[state].curves) {
    Binding b;
    b.property = PropertyIndex(c.property);
    b.target = c.path.empty() ? gameObject() : gameObject()->Find(c.path);
    // States are entered over and over, so each missing path is reported once per animator.
    if (!b.target && std::find(warnedPaths_.begin(), warnedPaths_.end(), c.path) == warnedPaths_.end()) {
      warnedPaths_.push_back(c.path);
      Log::Warning("Animator on " + gameObject()->Path() + ": no object \"" + c.path + "\" to animate");
    }
    // Added even without a target, to keep binding i matched to curve i.
    bindings_.push_back(b);
  }
}

bool Animator::FromCurrent(const AnimatorTransition& t) const {
  return t.from.empty() || t.from == "Any" || t.from == states[current_].name;
}

// Transitions are tried in list order and the first that fits wins. An "Any" transition may lead
// to the current state, which restarts it.
bool Animator::TryTransition() {
  float normalized = normalizedTime();
  for (const AnimatorTransition& t : transitions) {
    if (!FromCurrent(t)) continue;
    bool hasTrigger = !t.trigger.empty();
    // With neither trigger nor exit time, the transition waits for the end of the clip, 1.0. With
    // only a trigger it stays negative and the time check is skipped.
    float exitTime = !hasTrigger && t.exitTime < 0 ? 1.0f : t.exitTime;
    if (hasTrigger && !IsTriggerSet(t.trigger)) continue;
    if (exitTime >= 0 && normalized < exitTime) continue;
    int to = FindState(t.to);
    // Checked before the trigger is reset, so a transition to an unknown state does not use it up.
    if (to < 0) continue;
    if (hasTrigger) ResetTrigger(t.trigger);
    Enter(to, 0);
    return true;
  }
  return false;
}

void Animator::Sample() {
  if (current_ < 0) return;
  const AnimatorState& s = states[current_];
  float t = time_;
  if (s.length <= 0)
    t = 0;
  else if (s.loop)
    t = std::fmod(time_, s.length);
  else
    t = std::min(time_, s.length);
  // Copied: setting "active" may run handlers that change this animator.
  std::vector<Binding> bindings = bindings_;
  for (size_t i = 0; i < bindings.size() && i < s.curves.size(); ++i) {
    if (!bindings[i].target) continue;
    Apply(bindings[i].target, bindings[i].property, s.curves[i].Evaluate(t, bindings[i].property == kActive));
  }
}

void Animator::Update() {
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
  const AnimatorState& s = states[current_];
  float step = Time::deltaTime() * speed * s.speed;
  if (ambient && s.loop && s.length > 0 && gameObject()->world()->resting()) {
    if (!holding_) {
      // At 3.5 seconds of a 2 second loop the cycle ends at 4. holding_ then stops the clock;
      // without it the next frame would take 6 as the end and start another cycle.
      float cycleEnd = (std::floor(time_ / s.length) + 1) * s.length;
      time_ = std::min(time_ + step, cycleEnd);
      holding_ = time_ >= cycleEnd;
    }
  } else {
    holding_ = false;
    time_ += step;
  }
  // Runs before Sample, so a frame that changes state shows the start of the new clip.
  TryTransition();
  Sample();
}

namespace {
// Compares each key with the first of its own curve; a state without curves holds still too.
bool HoldsStill(const AnimatorState& s) {
  for (const AnimationCurve& c : s.curves)
    for (const AnimationKey& k : c.keys)
      if (k.value != c.keys.front().value) return false;
  return true;
}
}  // namespace

bool Animator::NeedsEveryFrame() const {
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) return false;
  const AnimatorState& s = states[current_];
  // Any zero factor stops the clock: the animator's speed, the state's speed or the time scale.
  bool timeRuns = speed * s.speed * Time::timeScale() != 0 && !holding_;
  for (const AnimatorTransition& t : transitions) {
    if (!FromCurrent(t)) continue;
    // A transition without a trigger can only come due while time runs. One whose trigger is set
    // keeps frames coming even before its exit time is reached.
    if (t.trigger.empty() ? timeRuns : IsTriggerSet(t.trigger)) return true;  // a transition to come
  }
  if (!timeRuns || HoldsStill(s)) return false;
  // The Update that reached the end has already sampled the last pose, so a finished clip needs no
  // more frames.
  return s.loop || time_ < s.length;
}

ENGINE_REGISTER_COMPONENT(Animator);

}  // namespace engine
