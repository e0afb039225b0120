/*
 * Opens scene objects by path and plays effects by name for the browser's screens, tolerating a
 * missing world or sound manager.
 */
#include "game/browser/browser_paths.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/shell/sound_mgr.h"

void OpenAt(std::string_view path) {
  // No current world means nothing to search, so this returns without the warning.
  if (!engine::World::HasCurrent()) return;
  if (engine::GameObject* object = engine::World::Current().FindByPath(path))
    object->SetActive(true);
  else
    engine::Log::Warning("nothing at " + std::string(path) + " to open");
}

void PlayEffect(std::string_view name) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(std::string(name));
}
