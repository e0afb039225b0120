/*
 * Links one button to the workshop. Awake finds the nearest GameScreen above the button and hooks
 * the click, while Update watches for a dropped file. Both lead to Open, which refuses while a
 * dialog is up or a canvas group around the button is faded.
 */
#include "game/workshop/workshop_entry.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/progress/game_manager.h"
#include "game/shell/sound_mgr.h"
#include "game/workshop/workshop_screen.h"

ENGINE_REGISTER_COMPONENT(WorkshopEntry);

void WorkshopEntry::Awake() {
  for (engine::GameObject* at = gameObject()->parent(); at && !host_; at = at->parent())
    for (engine::Component* component : at->components())
      if ((host_ = dynamic_cast<GameScreen*>(component))) break;
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([this] {
      if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
      Open();
    });
  else
    engine::Log::Warning("WorkshopEntry: no button on " + gameObject()->Path());
}

// Only while the host's controls are shown and no dialog is open, as for its own buttons.
void WorkshopEntry::Open() {
  GameManager* gm = GameManager::Instance();
  if (gm && !gm->sPopType.empty()) return;
  // The button's own object and each parent are tested, so a host in mid-fade, at alpha 0.5 say,
  // refuses.
  for (engine::GameObject* at = gameObject(); at; at = at->parent())
    if (auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->alpha < 0.99f) return;
  WorkshopScreen::OpenFrom(host_);
}

void WorkshopEntry::Update() {
  // Only asks; WorkshopScreen::Update takes the file.
  if (engine::Platform::HasDroppedFile()) Open();
}
