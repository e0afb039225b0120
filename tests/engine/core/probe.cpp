/*
 * Gives the core tests one shared journal and a shortcut for making an object with a CoreProbe.
 */
#include "probe.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

CoreProbe* MakeProbe(const std::string& name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<CoreProbe>();
}

std::vector<std::string> TakeJournal() {
  std::vector<std::string> out;
  // Swapping with an empty vector hands over the lines and clears the journal in one step.
  out.swap(Journal());
  return out;
}

}  // namespace coretest

ENGINE_REGISTER_COMPONENT(coretest::CoreProbe);
ENGINE_REGISTER_COMPONENT(coretest::CoreLink);
