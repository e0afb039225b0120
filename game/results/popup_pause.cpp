#include "game/results/popup_pause.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(PopupPause);

void PopupPause::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("playScreen", playScreen);
}

void PopupPause::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  id = ScreenMgr::ScreenId::Empty;
  auto wire = [this](const char* path, void (PopupPause::*handler)()) {
    engine::GameObject* found = gameObject()->Find(path);
    if (auto* button = found ? found->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  wire("Content/BtnReset", &PopupPause::Button_Restart);
  wire("Content/BtnExit", &PopupPause::Button_List);
  wire("Content/BtnBack", &PopupPause::Button_Close);
}

// The choice is passed on once the dialog has closed.
void PopupPause::Choose(const std::string& choice) {
  sType = choice;
  if (auto* gm = GameManager::Instance()) gm->sPopType = "";
  gameObject()->SetActive(false);
  if (playScreen) playScreen->ReturnPause(sType);
}
