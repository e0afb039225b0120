/*
 * Converts UI field values between JSON and their structs. The fixed-size array forms share
 * ReadNumbers, which writes through a list of member pointers, so the order of that list is the
 * order of the numbers in the scene. A value of the wrong shape throws nlohmann's type error.
 */
#include "engine/ui/ui_values.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"

namespace engine {

namespace {
// Reads n numbers of an array into out; throws nlohmann's type error on anything else.
void ReadNumbers(const nlohmann::json& j, float* out[], size_t n, const char* what) {
  // The length must match exactly: [1, 2, 3] for a rect throws before anything is written.
  if (!j.is_array() || j.size() != n)
    throw nlohmann::json::type_error::create(
        302, std::string(what) + " needs an array of " + std::to_string(n) + " numbers", &j);
  for (size_t i = 0; i < n; ++i) *out[i] = j.at(i).get<float>();
}
}  // namespace

void from_json(const nlohmann::json& j, PicturePtr& picture) {
  // Cleared first, so null, "" and the throwing paths all leave the field without a picture.
  picture = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a picture is a file name", &j);
  std::string name = j.get<std::string>();
  if (name.empty()) return;
  std::error_code ec;
  // The error_code overload turns a failing file query into false, so it ends in the same type
  // error as a missing file. The check comes before the loader test, so a wrong name is reported
  // even without a loader.
  if (!std::filesystem::is_regular_file(AssetPath(name), ec))
    throw nlohmann::json::type_error::create(302, "no picture file \"" + name + "\" in the assets", &j);
  if (Pictures::HasLoader()) picture = Pictures::Load(name);
}
void to_json(nlohmann::json& j, const PicturePtr&) { j = nullptr; }  // pictures do not know their file

void from_json(const nlohmann::json& j, FloatRect& r) {
  float* parts[] = {&r.x, &r.y, &r.width, &r.height};
  ReadNumbers(j, parts, 4, "a rect");
}
void to_json(nlohmann::json& j, const FloatRect& r) { j = {r.x, r.y, r.width, r.height}; }

void from_json(const nlohmann::json& j, SpriteBorder& b) {
  float* parts[] = {&b.left, &b.bottom, &b.right, &b.top};
  ReadNumbers(j, parts, 4, "a border");
}
void to_json(nlohmann::json& j, const SpriteBorder& b) { j = {b.left, b.bottom, b.right, b.top}; }

void from_json(const nlohmann::json& j, Padding& p) {
  // Keys left out of the object form count as 0: {"left": 8} gives 8, 0, 0, 0.
  if (j.is_object()) {
    p.left = j.value("left", 0.0f);
    p.right = j.value("right", 0.0f);
    p.top = j.value("top", 0.0f);
    p.bottom = j.value("bottom", 0.0f);
    return;
  }
  float* parts[] = {&p.left, &p.right, &p.top, &p.bottom};
  ReadNumbers(j, parts, 4, "a padding");
}
void to_json(nlohmann::json& j, const Padding& p) {
  // Pairs that begin with a string make nlohmann build an object, so padding is written in its
  // keyed form.
  j = {{"left", p.left}, {"right", p.right}, {"top", p.top}, {"bottom", p.bottom}};
}

}  // namespace engine
