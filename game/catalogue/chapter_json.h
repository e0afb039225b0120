#pragma once
// Fills chapter records from parsed JSON by field names, noting every missing or mistyped field.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/catalogue/chapter.h"

namespace Picross {

// Receives (stage position or -1 for the chapter, field, message) for each problem.
using FieldProblemSink = std::function<void(int stagePosition, const std::string& field, const std::string& message)>;

// The record with whatever could be read from a JSON object.
Chapter ChapterFromJson(const nlohmann::json& value, const FieldProblemSink& problem);

}  // namespace Picross
