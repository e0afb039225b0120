/*
 * Finds a screen by id in the list the scene supplies, makes it the active one and calls its Show.
 */
#include "game/shell/screen_mgr.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/shell/game_screen.h"

ENGINE_REGISTER_COMPONENT(ScreenMgr);

void ScreenMgr::DescribeFields(engine::FieldList& fields) {
  fields.Add("screens", screens);
  fields.Add("sBeforeId", sBeforeId);
  fields.Add("fader", fader);
  fields.Add("colorFader", colorFader);
}

void ScreenMgr::ShowScreenById(ScreenId screenId, bool /*useFade*/, float /*fadeTime*/) {
  // A repeated request returns here, so sBeforeId keeps the earlier screen instead of taking the
  // current id.
  if (ActiveScreen && ActiveScreen->id == screenId) return;
  GameScreen* screen = GetScreenInfo(screenId);
  if (!screen) {
    engine::Log::Warning("ScreenMgr: no screen with id " + std::to_string(static_cast<int>(screenId)));
    return;
  }
  ShowScreen(screen);
}

void ScreenMgr::ShowScreen(GameScreen* screen) {
  if (ActiveScreen) sBeforeId = ActiveScreen->id;
  // Set before Show runs, so code called from Show already sees the new screen. The screen must
  // not be null.
  ActiveScreen = screen;
  screen->Show();
}

GameScreen* ScreenMgr::GetScreenInfo(ScreenId id) const {
  for (GameScreen* screen : screens)
    if (screen && screen->id == id) return screen;
  return nullptr;
}
