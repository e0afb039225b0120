/*
 * Tests GameObject::Instantiate: a template is built, cloned and compared with its copy.
 * CloneSubject supplies fields of many kinds through DescribeFields, and CoreProbe writes its
 * callbacks to the shared journal. Together they show that values are copied, references into the
 * template point into the copy, and the copy's Awake runs after its fields are set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "probe.h"

using namespace engine;
using coretest::CoreProbe;
using coretest::TakeJournal;
using ::testing::ElementsAre;

namespace coretest {

enum class Shade { Light, Dark };

// Holds one field of each kind a clone must carry over.
class CloneSubject : public Component {
  ENGINE_COMPONENT(CloneSubject)
 public:
  int count = 0;
  float speed = 0;
  std::string label;
  Color tint;
  Vec2 offset;
  Shade shade = Shade::Light;
  GameObject* target = nullptr;
  CoreProbe* probe = nullptr;
  std::vector<GameObject*> list;
  // Left out of DescribeFields on purpose of the check: its value in a copy comes from the copy's
  // own Awake and shows what label held at that moment.
  std::string seenInAwake;
  void DescribeFields(FieldList& f) override {
    f.Add("count", count);
    f.Add("speed", speed);
    f.Add("label", label);
    f.Add("tint", tint);
    f.Add("offset", offset);
    f.Add("shade", shade);
    f.Add("target", target);
    f.Add("probe", probe);
    f.Add("list", list);
  }
  void Awake() override { seenInAwake = label; }
};
ENGINE_REGISTER_COMPONENT(CloneSubject);

// Not registered, so a clone cannot make one.
class Unregistered : public Component {
  ENGINE_COMPONENT(Unregistered)
 public:
  void DescribeFields(FieldList&) override {}
};

}  // namespace coretest

namespace {

using coretest::CloneSubject;

TEST(InstantiateTest, DeepCopyRemapsReferencesIntoTheCopy) {
  World world;
  GameObject* outside = GameObject::Create("Outside");
  GameObject* tpl = GameObject::Create("Cell");
  // Inactive from here on, so the components added below do not wake and the copy starts out
  // asleep too.
  tpl->SetActive(false);
  tpl->rectTransform().sizeDelta = {32, 48};
  tpl->rectTransform().localEulerAngles = {0, 0, 30};
  GameObject* mark = GameObject::Create("Mark", tpl);
  mark->SetActive(false);
  CoreProbe* markProbe = mark->AddComponent<CoreProbe>();
  markProbe->tag = "mark";
  auto* s = tpl->AddComponent<CloneSubject>();
  s->count = 3;
  s->speed = 1.5f;
  s->label = "cell";
  s->tint = {1, 0, 0, 0.5f};
  s->offset = {4, 5};
  s->shade = coretest::Shade::Dark;
  s->target = mark;
  s->probe = markProbe;
  // One reference inside the template, one outside it and a null: the first must be remapped, the
  // other two kept as they are.
  s->list = {mark, outside, nullptr};
  s->SetEnabled(false);
  // Empties the journal, which is shared by all tests in the process, so the next check sees what
  // Instantiate adds.
  TakeJournal();

  GameObject* parent = GameObject::Create("Board");
  GameObject* copy = GameObject::Instantiate(*tpl, parent);
  EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());  // the template is inactive, so is the copy
  ASSERT_EQ(copy->parent(), parent);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->rectTransform().sizeDelta, (Vec2{32, 48}));
  EXPECT_EQ(copy->rectTransform().localEulerAngles.z, 30);
  // The copied child is fetched by name to serve as the expected target of the remapped
  // references.
  GameObject* copiedMark = copy->Find("Mark");
  ASSERT_NE(copiedMark, nullptr);
  EXPECT_FALSE(copiedMark->activeSelf());
  EXPECT_EQ(copiedMark->GetComponent<CoreProbe>()->tag, "mark");

  auto* c = copy->GetComponent<CloneSubject>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(c->count, 3);
  EXPECT_EQ(c->speed, 1.5f);
  EXPECT_EQ(c->label, "cell");
  EXPECT_EQ(c->tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(c->offset, (Vec2{4, 5}));
  EXPECT_EQ(c->shade, coretest::Shade::Dark);
  EXPECT_EQ(c->target, copiedMark);
  EXPECT_EQ(c->probe, copiedMark->GetComponent<CoreProbe>());
  EXPECT_THAT(c->list, ElementsAre(copiedMark, outside, nullptr));
  EXPECT_EQ(s->target, mark);  // the original is untouched

  // Nothing runs yet, as the parent copy is still inactive; the probe wakes when the copy itself
  // is turned on.
  copiedMark->SetActive(true);
  copy->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("mark.Awake", "mark.OnEnable"));
}

TEST(InstantiateTest, ActiveCopyWakesWithItsFieldsAlreadySet) {
  World world;
  GameObject* tpl = GameObject::Create("Tpl");
  auto* s = tpl->AddComponent<CloneSubject>();
  s->label = "from template";
  // Without a parent the copy becomes a root, placed after the existing ones.
  GameObject* copy = GameObject::Instantiate(*tpl);
  EXPECT_TRUE(copy->activeSelf());
  // label was still empty when the template itself woke, so this text can come only from the
  // copy's Awake, run after the fields were filled.
  EXPECT_EQ(copy->GetComponent<CloneSubject>()->seenInAwake, "from template");
  EXPECT_EQ(world.roots().back(), copy);
}

TEST(InstantiateTest, UnregisteredComponentIsLeftOutWithAnError) {
  World world;
  GameObject* tpl = GameObject::Create("Tpl");
  tpl->AddComponent<coretest::Unregistered>();
  tpl->AddComponent<CloneSubject>()->count = 7;
  LogCapture log;
  GameObject* copy = GameObject::Instantiate(*tpl);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot copy component Unregistered of Tpl"));
  // The failed component is skipped and copying goes on with the next one, so CloneSubject is the
  // sole component.
  ASSERT_EQ(copy->components().size(), 1u);
  EXPECT_EQ(copy->GetComponent<CloneSubject>()->count, 7);
}

}  // namespace
