#include "engine/tween/tween_link.h"

#include "engine/tween/tween_manager.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenLink);

TweenLink::~TweenLink() {
  if (auto manager = manager_.lock()) (*manager)->KillLinked(gameObject());
}

void WatchForDestroy(GameObject* object) {
  if (!object) return;
  TweenLink* link = object->GetComponent<TweenLink>();
  // A copy made by Instantiate has a link that watches for no manager yet.
  if (!link) link = object->AddComponent<TweenLink>();
  if (link->manager_.expired()) link->manager_ = TweenManager::Current().aliveToken();
}

}  // namespace engine
