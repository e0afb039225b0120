// GameManager: the back key, once per frame.
#include "game/shell/back_key.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_input.h"
#include "game/progress/game_manager.h"
#include "game/shell/game_screen.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"
#include "services/ad_service.h"

const BackKeyRoute* FindBackKeyRoute(std::string_view popType) {
  for (const BackKeyRoute& route : kBackKeyRoutes)
    if (popType == route.popType) return &route;
  return nullptr;
}

namespace {

// Finds the page object by root and path, then picks its component by type name, as an object can
// carry several. A missing root, page or component gives nullptr, and so does a component that is
// not a GameScreen.
GameScreen* RoutedPage(const BackKeyRoute& route) {
  engine::GameObject* root = engine::World::Current().FindRoot(route.root);
  engine::GameObject* page = root ? root->Find(route.path) : nullptr;
  if (page)
    for (engine::Component* component : page->components())
      if (std::string_view(component->TypeName()) == route.component) return dynamic_cast<GameScreen*>(component);
  return nullptr;
}

}  // namespace

void GameManager::Update() {
  // ShowMainScreen turns bUpdateable on; while it is off, key presses are ignored.
  if (!bUpdateable || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // The ad's name has no entry in kBackKeyRoutes, so without this branch the key would be
  // swallowed during an ad.
  if (sPopType == PopupName::kAd) {
    if (auto ads = services::ActiveAdService()) ads->BackKey();
    return;
  }
  if (const BackKeyRoute* route = FindBackKeyRoute(sPopType)) {
    // A route whose page cannot be found still uses up the key: it is logged and not passed to the
    // screen underneath.
    if (GameScreen* page = RoutedPage(*route))
      page->EscapeButton();
    else
      engine::Log::Warning(std::string("back key: no ") + route->component + " at " + route->root + "/" + route->path);
    return;
  }
  // Any other popup name swallows the key, and so does the tutorial.
  if (bHowtoMode || !sPopType.empty()) return;
  ScreenMgr* screens = ScreenMgr::Instance();
  if (screens && screens->ActiveScreen) screens->ActiveScreen->EscapeButton();
}
