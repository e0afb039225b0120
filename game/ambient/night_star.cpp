/*
 * Runs the twinkle as a chain of timed calls: OnEnable hides the star and schedules ChangeMode,
 * which picks a place, size and duration, starts two tweens and schedules itself again. OnDisable
 * stops the tweens and the timer together.
 */
#include "game/ambient/night_star.h"

#include "engine/core/random.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/rect_tweens.h"

ENGINE_REGISTER_COMPONENT(NightStar);

void NightStar::DescribeFields(engine::FieldList& fields) {
  fields.Add("fIniScale", fIniScale);
  fields.Add("fDelay", fDelay);
  fields.Add("v2Ori", v2Ori);
}

void NightStar::Awake() { rt = &rectTransform(); }

// Start comes before the first frame, so before any twinkle can move the star.
void NightStar::Start() { v2Ori = rt->localPosition(); }

void NightStar::OnEnable() {
  rt->localScale.x = rt->localScale.y = 0;
  ScheduleNext(engine::Random::Range(0.2f, 4.0f));
}

void NightStar::OnDisable() {
  grow_.Kill();
  shrink_.Kill();
  CancelInvoke();
}

void NightStar::ScheduleNext(float delay) {
  InvokeAmbient("ChangeMode", delay, [this] { ChangeMode(); });
}

void NightStar::ChangeMode() {
  float r1 = engine::Random::Range(5.0f, 10.0f), r2 = engine::Random::Range(5.0f, 10.0f);
  // Offsets are added to the resting position, not the current one, so the star does not drift
  // over many twinkles.
  rt->SetLocalPosition({v2Ori.x + r1, v2Ori.y + r2});
  rt->localScale.x = rt->localScale.y = 0;
  fIniScale = engine::Random::Range(0.5f, 1.2f);
  fDelay = engine::Random::Range(0.4f, 1.5f);
  grow_ = engine::tween::Scale(rt, engine::Vec3{fIniScale, fIniScale, rt->localScale.z}, fDelay);
  // The delay equals the growth time, so shrinking begins as growth ends and takes half as long.
  shrink_ = engine::tween::Scale(rt, engine::Vec3{0, 0, rt->localScale.z}, fDelay / 2).SetDelay(fDelay);
  // With fDelay 1 the twinkle takes 1.5 s and the next comes after 2 to 5.5 s.
  ScheduleNext(engine::Random::Range(2 * fDelay, 1.5f * fDelay + 4));
}
