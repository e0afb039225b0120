/*
 * Checks that FindPart walks a path below a parent and returns the object or a component on it,
 * with null for a missing parent, object or component.
 */
#include "engine/core/find_part.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "probe.h"

using namespace engine;
using coretest::CoreProbe;

namespace {

TEST(FindPart, GivesTheObjectOrItsComponentAndNullForAnythingMissing) {
  World world;
  GameObject* screen = GameObject::Create("Screen");
  GameObject* button = GameObject::Create("Button", GameObject::Create("Content", screen));
  CoreProbe* probe = button->AddComponent<CoreProbe>();

  // Asking for GameObject gives the object itself; any other type is looked up on that same
  // object, not on its children.
  EXPECT_EQ(FindPart<GameObject>(screen, "Content/Button"), button);
  EXPECT_EQ(FindPart<CoreProbe>(screen, "Content/Button"), probe);
  EXPECT_EQ(FindPart<Text>(screen, "Content/Button"), nullptr) << "the object lacks the component";
  EXPECT_EQ(FindPart<CoreProbe>(screen, "Content"), nullptr) << "the component sits further down";
  EXPECT_EQ(FindPart<GameObject>(screen, "Content/Nope"), nullptr);
  EXPECT_EQ(FindPart<CoreProbe>(nullptr, "Content/Button"), nullptr) << "a missing parent is no crash";
}

}  // namespace
