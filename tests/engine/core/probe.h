#pragma once
// A component that writes its callbacks to a journal ("Name.Awake") and runs optional hooks, for
// tests of lifecycle order and re-entrancy.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace coretest {

std::vector<std::string>& Journal();

class CoreProbe : public engine::Component {
  ENGINE_COMPONENT(CoreProbe)
 public:
  std::string tag;  // written in the journal instead of the object name when set
  std::function<void(CoreProbe&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

  void DescribeFields(engine::FieldList& f) override { f.Add("tag", tag); }
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* what, const std::function<void(CoreProbe&)>& hook) {
    Journal().push_back((tag.empty() ? name() : tag) + "." + what);
    if (hook) hook(*this);
  }
};

// Holds references and a colour, for scene file tests; notes whether its target was set by Awake.
class CoreLink : public engine::Component {
  ENGINE_COMPONENT(CoreLink)
 public:
  engine::GameObject* target = nullptr;
  CoreProbe* probe = nullptr;
  std::vector<engine::GameObject*> list;
  engine::Color tint;
  bool targetSetInAwake = false;
  void DescribeFields(engine::FieldList& f) override {
    f.Add("target", target);
    f.Add("probe", probe);
    f.Add("list", list);
    f.Add("tint", tint);
  }
  void Awake() override { targetSetInAwake = target != nullptr; }
};

// A probe on a new object; parent nullptr makes a root.
CoreProbe* MakeProbe(const std::string& name, engine::GameObject* parent = nullptr);

// Journal entries since the last call, then clears it.
std::vector<std::string> TakeJournal();

}  // namespace coretest
