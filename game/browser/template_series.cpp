/*
 * Looks up each requested name below the parent and clones the first object for those that do not
 * exist, so objects already in the scene are kept and a repeated call adds no copies. The prefix
 * form only builds the names; a count of 0 gives an empty list without a warning.
 */
#include "game/browser/template_series.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

std::vector<engine::GameObject*> TemplateSeries(engine::GameObject* parent, const std::vector<std::string>& names) {
  std::vector<engine::GameObject*> series;
  if (names.empty()) return series;
  engine::GameObject* first = parent ? parent->Find(names[0]) : nullptr;
  if (!first) {
    engine::Log::Warning("template " + names[0] + " is missing below " + (parent ? parent->Path() : "(nothing)"));
    return series;
  }
  for (const std::string& name : names) {
    engine::GameObject* object = parent->Find(name);
    if (!object) {
      object = engine::GameObject::Instantiate(*first, parent);
      // The new name is what lets the next call find this clone.
      object->SetName(name);
    }
    series.push_back(object);
  }
  return series;
}

std::vector<engine::GameObject*> TemplateSeries(engine::GameObject* parent, const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
  return TemplateSeries(parent, names);
}
