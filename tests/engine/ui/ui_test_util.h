#pragma once
// Helpers of the UI tests: boxes placed by their lower-left corner, and fields read from JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace uitest {

// A rect whose lower-left corner sits at (x, y) from its parent's lower-left corner (the canvas
// origin for roots), w x h units large, pivot at that corner.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h);

// Sets the component's fields from a JSON object as a scene file would; returns the errors.
std::string ReadFields(engine::Component& component, const nlohmann::json& fields);

}  // namespace uitest
