#pragma once
// Repeated objects of a screen (dots, boxes, items, cells) are authored once in the scene file,
// as prefix + "1"; the screen clones that template until prefix + count exists, so every copy
// sits at the path the code and the scripts use ("Page/Dot/d7/On").
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The objects prefix + 1 .. prefix + count below parent, cloning the first as needed; empty
// (with a warning) when parent or the template is missing.
std::vector<engine::GameObject*> TemplateSeries(engine::GameObject* parent, const std::string& prefix, int count);
// The same for any names; names[0] is the template.
std::vector<engine::GameObject*> TemplateSeries(engine::GameObject* parent, const std::vector<std::string>& names);
