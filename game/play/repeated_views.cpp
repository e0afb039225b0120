/*
 * Builds the group by looking up each numbered child and cloning the first where one is missing.
 */
#include "game/play/repeated_views.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

std::vector<engine::GameObject*> RepeatedChildren(engine::GameObject* parent,
                                                  const std::function<std::string(int)>& name, int count) {
  std::vector<engine::GameObject*> group;
  engine::GameObject* first = parent ? parent->Find(name(1)) : nullptr;
  // This also catches a null parent, so the loop can use parent unchecked.
  if (!first) {
    engine::Log::Warning("repeated views: " + (parent ? parent->Path() + "/" : std::string()) + name(1) + " not found");
    return group;
  }
  group.push_back(first);
  for (int i = 2; i <= count; ++i) {
    engine::GameObject* view = parent->Find(name(i));
    if (!view) {
      view = engine::GameObject::Instantiate(*first, parent);
      view->SetName(name(i));
      // The position comes from the previous view, not from i, because parent may hold other
      // children too.
      view->SetSiblingIndex(group.back()->GetSiblingIndex() + 1);
    }
    group.push_back(view);
  }
  return group;
}
