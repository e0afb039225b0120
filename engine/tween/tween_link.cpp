#include "engine/tween/tween_link.h"

#include "engine/tween/tween_manager.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenLink);

TweenLink::~TweenLink() {
  if (auto manager = manager_.lock()) (*manager)->KillLinked(gameObject());
}

void WatchForDestroy(GameObject* object) {
  if (!object || object->GetComponent<TweenLink>()) return;
  object->AddComponent<TweenLink>()->manager_ = TweenManager::Current().aliveToken();
}

}  // namespace engine
