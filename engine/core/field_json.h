#pragma once
// The JSON forms shared by the field readers, the scene builder and value types that embed them.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/math.h"

namespace engine::fields {

bool ReadColor(const nlohmann::json& j, Color& out, std::string& error);
bool ReadVec(const nlohmann::json& j, float* out, int count, std::string& error);  // [x, y(, z)] or {"x":..}
std::string Describe(const nlohmann::json& j);  // short text of a value for error messages

}  // namespace engine::fields
