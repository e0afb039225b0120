#include "game/results/popup_set.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(PopupSet);

void PopupSet::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("playScreen", playScreen);
}

void PopupSet::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  engine::GameObject* exit = gameObject()->Find("Content/BtnExit");
  if (auto* button = exit ? exit->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([this] { ClickExit(); });
}

void PopupSet::OnEnable() {
  if (auto* gm = GameManager::Instance()) gm->sPopType = "PopupSet";
}

void PopupSet::ClickExit() {
  if (auto* gm = GameManager::Instance()) gm->sPopType = "";
  gameObject()->SetActive(false);
  auto* screens = ScreenMgr::Instance();
  if (playScreen && screens && screens->ActiveScreen && screens->ActiveScreen->id == ScreenMgr::ScreenId::Play)
    playScreen->SettingChange();
}
