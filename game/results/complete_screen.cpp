#include "game/results/complete_screen.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"

ENGINE_REGISTER_COMPONENT(CompleteScreen);

void CompleteScreen::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("canvasGroup", canvasGroup);
  f.Add("groupCont", groupCont);
  f.Add("completeImage", completeImage);
  f.Add("v3OriPos", v3OriPos);
  f.Add("playScreen", playScreen);
}

void CompleteScreen::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  for (const char* path : {"Content/PlayBtnExit", "Content/Btns1/BackBtn"}) {
    engine::GameObject* found = gameObject()->Find(path);
    if (auto* button = found ? found->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this] { BackButton(); });
  }
}

void CompleteScreen::InitializeClear() {
  // The board calls this before the screen has ever been active.
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  isFading = true;
  if (canvasGroup) canvasGroup->alpha = 1;
  if (groupCont) groupCont->alpha = 0;
  if (completeImage && playScreen) {
    completeImage->SetTexture(playScreen->texDot2);
    auto& rt = completeImage->rectTransform();
    rt.pivot = {0, 0};
    rt.localScale = {1, 1, 0};
    rt.SetSize(playScreen->v2BgSize);
    rt.anchoredPosition = {60, static_cast<float>((480 - static_cast<int>(playScreen->v2BgSize.y)) / 2 + 120)};
  }
  gameObject()->SetActive(true);
}

void CompleteScreen::ShowClearScreen() {
  isFading = true;
  if (completeImage) {
    engine::RectTransform* rt = &completeImage->rectTransform();
    engine::Vec2 to{v3OriPos.x, v3OriPos.y};
    engine::tween::To<engine::Vec2>([rt] { return rt->anchoredPosition; },
                                    [rt](engine::Vec2 p) { rt->anchoredPosition = p; }, to, 0.5f)
        .SetLink(gameObject());
    engine::tween::To<float>([rt] { return rt->localScale.x; },
                             [rt](float s) {
                               rt->localScale = {s, s, 1};
                             },
                             0.625f, 0.625f)
        .SetLink(gameObject());
  }
  if (groupCont) {
    engine::CanvasGroup* group = groupCont;
    engine::tween::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, fAniScene)
        .SetLink(gameObject());
  }
  Invoke("EndParticle", 1.5f, [this] { isFading = false; });
}

void CompleteScreen::BackButton() {
  if (isFading) return;
  isFading = true;
  CancelInvoke();
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
  gameObject()->SetActive(false);
}
