/*
 * Checks the shortcuts that tween images, texts, groups, materials and sounds: that they end on
 * the asked values, can be killed through their target, and cope with a null target. The last test
 * joins several of them into one sequence and reads it at its turning points.
 */
#include "engine/tween/ui_tweens.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "engine/ui/text.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

TEST_F(TweenTest, LookShortcutsEndOnTheirValuesAndAnswerToTheirTarget) {
  GameObject* o = GameObject::Create("O");
  Image* img = o->AddComponent<Image>();
  Text* label = GameObject::Create("L")->AddComponent<Text>();
  CanvasGroup* group = o->AddComponent<CanvasGroup>();
  AudioSource* music = o->AddComponent<AudioSource>();
  MaterialPtr mat = Materials::Current().Get("mat_test");
  img->color = {0.2f, 0.4f, 0.6f, 0};
  label->color = {1, 1, 1, 1};
  img->fillAmount = 0.5f;
  group->alpha = 0;
  music->volume = 1;
  mat->color = {1, 1, 1, 0};

  tween::Fade(img, 1, 0.5f);
  tween::ColorTo(label, {0, 0, 0, 0.5f}, 0.5f);
  tween::Fade(group, 1, 0.5f);
  // Runs beside the fade on the same image; the two write different fields and do not disturb each
  // other.
  tween::FillAmount(img, 0.75f, 0.5f);
  tween::Volume(music, 0, 0.5f);
  tween::Fade(mat, 1, 0.5f);
  Until(0.25f);
  EXPECT_FLOAT_EQ(img->color.r, 0.2f);  // a fade leaves the colour alone
  EXPECT_GT(group->alpha, 0.5f);        // default ease: ahead of linear at half time
  Until(0.5f);
  EXPECT_EQ(img->color, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(label->color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(img->fillAmount, 0.75f);
  EXPECT_EQ(music->volume, 0);
  EXPECT_EQ(mat->color, Color(1, 1, 1, 1));

  tween::Fade(group, 0, 1);
  tween::Fade(mat, 0, 1);
  tween::Volume(music, 1, 1);
  // The earlier tweens have finished by now, so the counts cover just the three made above. No
  // frame runs before the kills, so the group keeps its alpha of 1.
  EXPECT_EQ(tween::Kill(group), 1);
  EXPECT_EQ(tween::Kill(mat.get()), 1);
  EXPECT_EQ(tween::Kill(o), 1);  // by object: the volume tween is linked to it
  Until(1.5f);
  EXPECT_EQ(group->alpha, 1);
}

TEST_F(TweenTest, MissingTargetGivesADeadHandleAndAWarning) {
  LogCapture log;
  // A typed pointer picks the overload; a bare nullptr would not say which Fade is meant.
  Image* none = nullptr;
  Tween t = tween::Fade(none, 1, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fade"));
  Sequence::Create().Append(t).Append(tween::Scale(nullptr, 1, 1));  // harmless in a sequence
  Frames(2);
}

// The splash logo: two parts fade in together over 2 s, then the first turns over while the
// third fades in; the whole logo takes 3 s.
TEST_F(TweenTest, SplashLogoSequence) {
  tween::Reserve(500, 50);
  Image* parts[3];
  // A reference to the pointer, so that the assignment fills the array.
  for (Image*& p : parts) {
    p = GameObject::Create("Part")->AddComponent<Image>();
    p->color.a = 0;
  }
  bool finished = false;
  Sequence::Create()
      .Append(tween::Fade(parts[0], 1, 2))
      .Join(tween::Fade(parts[1], 1, 2))
      .Append(tween::Rotate(&parts[0]->rectTransform(), {180, 0, 0}, 1))
      .Join(tween::Fade(parts[2], 1, 1))
      .OnComplete([&] { finished = true; });
  // The third fade begins exactly here, so its alpha is still about 0 while the first two are
  // done.
  Until(2);
  EXPECT_EQ(parts[0]->color.a, 1);
  EXPECT_NEAR(parts[2]->color.a, 0, 1e-5);
  // One frame before the end: the turn is not complete and the callback has not run.
  Until(2.95f);
  EXPECT_FALSE(finished);
  EXPECT_LT(parts[0]->rectTransform().localEulerAngles.x, 180);
  Until(3);
  EXPECT_TRUE(finished);
  EXPECT_EQ(parts[0]->rectTransform().localEulerAngles, Vec3(180, 0, 0));
  EXPECT_EQ(parts[2]->color.a, 1);
}

}  // namespace
