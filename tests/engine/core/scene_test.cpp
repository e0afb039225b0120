/*
 * Checks how JSON scene files become object trees, and how they fail, by writing small files to
 * disk and reading them back through SceneManager. A test loads its files by scene name, or hands
 * a full path to Validate or Instantiate, then looks at the resulting roots, references and
 * issues. The probe components write their callbacks to one journal shared by the process, so it
 * has to be emptied before the steps whose callback order is checked. Loading at once, through a
 * background reader and on the main loop are covered separately, with World::Step moving the last
 * two forward.
 */
#include "engine/core/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "probe.h"

using namespace engine;
using coretest::CoreLink;
using coretest::CoreProbe;
using coretest::TakeJournal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// Scene files written into a fresh folder that is also the asset root.
class SceneTest : public ::testing::Test {
 protected:
  // The test name and process id keep parallel runs out of each other's folder, and remove_all
  // clears what an aborted run with the same id left behind. The old asset root has to be read
  // before it is replaced, or TearDown would have nothing to restore.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("ravelune-core-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    savedRoot = AssetRoot();
    SetAssetRoot(dir);
    TakeJournal();
  }
  // The world is a member and outlives this call, so whatever its destruction writes to the
  // journal comes after this drain. The drain in SetUp covers that for the next test.
  void TearDown() override {
    SetAssetRoot(savedRoot);
    fs::remove_all(dir);
    TakeJournal();
  }
  // Returns the full path, which Validate and Instantiate take, while LoadScene wants the bare
  // name. The stream is a temporary, so the file is flushed and closed before the path is handed
  // out.
  std::string Write(const std::string& relative, const std::string& text) {
    fs::path file = dir / "scenes" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
  }

  fs::path dir, savedRoot;
  // gtest builds a new fixture object for each test, so every test starts with its own world.
  World world;
};

// References are written in three ways here: "Screen/Top" starts at a root, "./Board" at the
// object that holds the component, and "../Top" at that object's parent. The included file can
// name objects of the file that includes it, so references are resolved against the whole tree.
TEST_F(SceneTest, BuildsTreeWithIncludesRectsAndReferences) {
  Write("Main.json", R"({
    // the root of the scene
    "name": "Screen",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [
      {"name": "Top", "active": false, "rect": {"pivot": [0, 1], "anchoredPosition": [5, -6],
                                              "sizeDelta": [40, 30], "scale": 2, "rotation": 45}},
      {"include": "screens/play.json"}
    ]
  })");
  Write("screens/play.json", R"({
    "name": "PlayScreen",
    "components": [
      {"type": "CoreLink", "target": "Screen/Top", "probe": "./Board", "tint": "#FF000080",
       "list": ["../Top", "Screen/PlayScreen/Board", null]}
    ],
    "children": [{"name": "Board", "components": [{"type": "CoreProbe", "tag": "board"}]}]
  })");
  // The name "Main" stands for scenes/Main.json below the asset root set in SetUp.
  ASSERT_TRUE(world.scenes().LoadScene("Main"));
  EXPECT_EQ(world.scenes().currentSceneName(), "Main");
  GameObject* top = world.FindByPath("Screen/Top");
  GameObject* board = world.FindByPath("Screen/PlayScreen/Board");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(top->activeSelf());
  const RectTransform& t = top->rectTransform();
  EXPECT_EQ(t.pivot, (Vec2{0, 1}));
  EXPECT_EQ(t.anchoredPosition, (Vec2{5, -6}));
  EXPECT_EQ(t.sizeDelta, (Vec2{40, 30}));
  // A single number as scale goes to x and y and leaves z at 1; a single rotation turns around z.
  EXPECT_EQ(t.localScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(t.localEulerAngles, (Vec3{0, 0, 45}));
  // Anchors from 0 to 1 with a zero sizeDelta stretch the root over the whole canvas.
  EXPECT_EQ(world.FindRoot("Screen")->rectTransform().size(), kCanvasSize);

  auto* link = world.FindByPath("Screen/PlayScreen")->GetComponent<CoreLink>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->target, top);
  EXPECT_EQ(link->probe, board->GetComponent<CoreProbe>());
  EXPECT_THAT(link->list, ElementsAre(top, board, nullptr));
  // The last two hex digits are alpha: 0x80 is 128, so 128 / 255.
  EXPECT_EQ(link->tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(link->targetSetInAwake);  // Awake came after every reference was in place
  // Awake and OnEnable run inside LoadScene, before any Step. The entries say "board", the tag,
  // and not "Board", the object name, which also shows that fields are filled in before Awake.
  EXPECT_THAT(TakeJournal(), ElementsAre("board.Awake", "board.OnEnable"));
  // Start waits for the first frame and runs just before the first Update in it.
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("board.Start", "board.Update"));
}

// Each file holds one fault; Validate must name it with the file and the object.
TEST_F(SceneTest, ValidateReportsEachFault) {
  // The others map holds further files by path below scenes. An empty objectPath means that the
  // text could not be parsed, so there is no object to name.
  struct Case {
    std::string main;
    std::map<std::string, std::string> others;
    std::string file, objectPath, message;
  };
  // Both prefixes stop inside an open component, so a case adds its field and the closing brackets
  // itself.
  const std::string probe = R"({"name": "A", "components": [{"type": "CoreProbe", )";
  const std::string link = R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "CoreLink", )";
  // List items count from 0, so the 7 in ["A", 7] is item 1. Object paths run through includes:
  // the root "A" of sub/b.json, included below the "A" of main.json, is reported as "A/A" with
  // b.json as its file. 1e309 is beyond the largest double, about 1.8e308, so the parser itself
  // refuses it and no object path is given.
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Nope"}]})", {}, "main.json", "A", R"(unknown component type "Nope")"},
      {probe + R"("speed": 1}]})", {}, "main.json", "A", R"(CoreProbe has no field "speed")"},
      {probe + R"("tag": 3}]})", {}, "main.json", "A", "CoreProbe.tag: expected a string, found 3"},
      {link + R"("target": "A/Nope"}]})", {}, "main.json", "A", R"(CoreLink.target: no object at "A/Nope")"},
      {link + R"("target": "./C"}]})", {}, "main.json", "A", R"(CoreLink.target: no object at "./C")"},
      {link + R"("probe": "A/B"}]})", {}, "main.json", "A", R"(CoreLink.probe: "A/B" has no component CoreProbe)"},
      {link + R"("list": ["A", 7]}]})",
       {},
       "main.json",
       "A",
       "CoreLink.list: item 1: expected an object path, found 7"},
      {link + R"("tint": "#12"}]})", {}, "main.json", "A", R"(CoreLink.tint: expected "#RRGGBB")"},
      {R"({"name": "A", "children": [{"include": "gone.json"}]})",
       {},
       "main.json",
       "A",
       R"(cannot include "gone.json": cannot read the file)"},
      {R"({"name": "A", "children": [{"include": "b.json"}]})",
       {{"b.json", R"({"name": "B", "children": [{"include": "main.json"}]})"}},
       "b.json",
       "A/B",
       "include loop: main.json -> b.json -> main.json"},
      {R"({"name": "A", "children": [{"include": "sub/b.json"}]})",
       {{"sub/b.json", probe + R"("size": 2}]})"}},
       "b.json",
       "A/A",
       R"(CoreProbe has no field "size")"},
      {R"({"name": "A",)", {}, "main.json", "", "parse error at line 1"},
      {R"({"name": "A", "rect": {"pivot": [1e309, 0]}})", {}, "main.json", "", "number overflow"},
      {R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}]})",
       {},
       "main.json",
       "A/B",
       R"(two objects of one parent are named "B")"},
      {R"({"name": "A", "colour": 1})", {}, "main.json", "A", R"(unknown key "colour")"},
      {R"({"name": "A", "rect": {"pivot": [1]}})", {}, "main.json", "A", "rect.pivot: expected [x, y], found [1]"},
      {R"({"name": "A", "rect": {"size": [1, 2]}})", {}, "main.json", "A", R"(unknown rect key "size")"},
      {R"({"name": "A", "active": "yes"})", {}, "main.json", "A", R"("active" must be true or false)"},
      {R"({"name": "A", "children": [{"active": true}]})", {}, "main.json", "A", R"(an object needs a "name")"},
      {R"({"name": "A", "components": [{"tag": "x"}]})", {}, "main.json", "A", R"(a component needs a "type")"},
  };
  for (const Case& k : cases) {
    // main.json is overwritten for each case, while the other files stay in the folder. A new case
    // must therefore not count on a file being absent if an earlier one wrote it; gone.json is
    // written by none.
    std::string main = Write("main.json", k.main);
    for (const auto& [name, text] : k.others) Write(name, text);
    std::vector<SceneIssue> issues = SceneManager::Validate(main);
    // Exactly one issue: a fault must not set off follow-up reports. ASSERT also ends the test
    // before issues[0] is read from an empty vector.
    ASSERT_EQ(issues.size(), 1u) << k.main << (issues.empty() ? "" : "\nfirst: " + issues[0].message);
    // Only the last path component is compared, so sub/b.json counts as b.json.
    EXPECT_EQ(fs::path(issues[0].file).filename(), k.file) << k.main;
    EXPECT_EQ(issues[0].objectPath, k.objectPath) << k.main;
    EXPECT_THAT(issues[0].message, HasSubstr(k.message)) << k.main;
  }
  // at(0) throws when no issue came back, which fails the test instead of reading past the end.
  EXPECT_THAT(SceneManager::Validate((dir / "none.json").string()).at(0).message, HasSubstr("cannot read the file"));
  EXPECT_TRUE(world.roots().empty());  // validation keeps nothing
}

// Scenes nested past reason are refused with an issue, not by running the reader off its stack.
TEST_F(SceneTest, DeepNestingAndLongIncludeChainsAreIssues) {
  // The first loop opens 20000 levels and the second closes them, so both texts are well-formed
  // JSON and are refused for their depth or type, not for their syntax. The comma operator keeps
  // both appends inside the loop.
  std::string objects, arrays;
  for (int level = 0; level < 20000; ++level) objects += R"({"name": "A", "children": [)", arrays += "[";
  for (int level = 0; level < 20000; ++level) objects += "]}", arrays += "]";
  const std::string deepArrays = R"({"name": "A", "children": )" + arrays + "}";
  // chain0 to chain39 each include the next file and chain40 ends the chain. With main.json that
  // makes 42 files in a row, past the limit of 32, and without a loop that could be reported
  // instead.
  for (int file = 0; file < 40; ++file)
    Write("chain" + std::to_string(file) + ".json",
          R"({"name": "C", "children": [{"include": "chain)" + std::to_string(file + 1) + R"(.json"}]})");
  Write("chain40.json", R"({"name": "End"})");
  const struct {
    std::string main, message;
  } cases[] = {{objects, "objects nested deeper than 100 levels"},
               {deepArrays, "expected an object, found a value of type array"},
               {R"({"include": "chain0.json"})", "includes nested deeper than 32 files"}};
  for (const auto& k : cases) {
    std::vector<SceneIssue> issues = SceneManager::Validate(Write("main.json", k.main));
    // Unlike in the test above, the number of issues is left open; the first one has to name the
    // limit.
    ASSERT_FALSE(issues.empty()) << k.message;
    EXPECT_THAT(issues[0].message, HasSubstr(k.message));
  }
}

// LoadScene returns false in two different situations: an unreadable file leaves the current scene
// in place, while a file that parses but has faults still replaces it. The return value alone does
// not tell a caller which scene is loaded.
TEST_F(SceneTest, LoadSceneLogsProblemsAndKeepsTheSceneWhenUnreadable) {
  Write("Good.json", R"([{"name": "A"}])");
  Write("Broken.json", R"({"name": )");
  Write("Faulty.json", R"([{"name": "B", "components": [{"type": "CoreProbe", "colour": 1}]}])");
  ASSERT_TRUE(world.scenes().LoadScene("Good"));
  LogCapture log;
  EXPECT_FALSE(world.scenes().LoadScene("Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json: parse error"));
  EXPECT_FALSE(world.scenes().LoadScene("Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.json: cannot read the file"));
  // Two failed loads later the old objects and the old scene name are both still there, so reading
  // comes before anything is torn down.
  EXPECT_NE(world.FindRoot("A"), nullptr);
  EXPECT_EQ(world.scenes().currentSceneName(), "Good");

  EXPECT_FALSE(world.scenes().LoadScene("Faulty"));  // loads what is sound, reports the rest
  EXPECT_TRUE(log.Contains(LogLevel::Error, R"(Faulty.json: B: CoreProbe has no field "colour")"));
  EXPECT_EQ(world.FindRoot("A"), nullptr);
  // The unknown field is dropped, but the component that carried it is still built.
  EXPECT_NE(world.FindRoot("B")->GetComponent<CoreProbe>(), nullptr);
}

// Three loads in a row show what a kept root goes through: it is passed over when the old scene is
// torn down, can be the target of references in the next scene, and is not merged with a new root
// of the same name.
TEST_F(SceneTest, KeptObjectsSurviveAndCanBeReferenced) {
  Write("One.json", R"([{"name": "Keep", "components": [{"type": "CoreProbe"}]},
                        {"name": "Gone", "components": [{"type": "CoreProbe"}]}])");
  Write("Two.json", R"([{"name": "New", "components": [{"type": "CoreLink", "target": "Keep"}]}])");
  ASSERT_TRUE(world.scenes().LoadScene("One"));
  GameObject* keep = world.FindRoot("Keep");
  world.DontDestroyOnLoad(keep);
  TakeJournal();
  ASSERT_TRUE(world.scenes().LoadScene("Two"));
  // "Keep" has a probe too, so its absence from the journal shows that it got no callbacks at all.
  // The old scene is gone when LoadScene returns, without a Step.
  EXPECT_THAT(TakeJournal(), ElementsAre("Gone.OnDisable", "Gone.OnDestroy"));
  EXPECT_THAT(world.roots(), ElementsAre(keep, world.FindRoot("New")));
  EXPECT_EQ(world.FindRoot("New")->GetComponent<CoreLink>()->target, keep);
  ASSERT_TRUE(world.scenes().LoadScene("One"));  // the kept one stays, a fresh copy joins it
  // The kept "Keep", plus a new "Keep" and "Gone" from the file; "New" went with its scene.
  EXPECT_EQ(world.roots().size(), 3u);
  EXPECT_EQ(world.roots()[0], keep);
}

// Follows one load from request to activation. Progress up to 0.9 stands for reading, which may
// take any number of frames; the last tenth is the building, which waits for allowSceneActivation.
TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  Write("Old.json", R"([{"name": "Old", "components": [{"type": "CoreProbe"}]}])");
  Write("Next.json", R"([{"name": "Next", "children": [{"include": "part.json"}]}])");
  Write("part.json", R"({"name": "Part", "components": [{"type": "CoreProbe"}]})");
  ASSERT_TRUE(world.scenes().LoadScene("Old"));
  world.Step(0.1f);
  AsyncOperation* op = world.scenes().LoadSceneAsync("Next");
  // Has to be set before the next Step, or a read that finishes early could activate the scene in
  // that frame.
  op->allowSceneActivation = false;
  float last = 0;
  // The reader runs at its own pace, so the loop polls and yields to it. The limit turns a stuck
  // reader into a failure at the ASSERT below instead of a test that hangs.
  for (int i = 0; i < 100000 && op->progress() < 0.9f; ++i) {
    world.Step(0.01f);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    std::this_thread::yield();
  }
  ASSERT_FLOAT_EQ(op->progress(), 0.9f);
  // More frames after the read is complete must change nothing while activation is held back.
  for (int i = 0; i < 5; ++i) world.Step(0.01f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.FindRoot("Next"), nullptr);
  EXPECT_EQ(world.scenes().currentSceneName(), "Old");

  // Drops the entries that the old scene's probe wrote in all the frames above, so that the check
  // below sees one frame.
  TakeJournal();
  op->allowSceneActivation = true;
  world.Step(0.01f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_EQ(world.scenes().currentSceneName(), "Next");
  EXPECT_NE(world.FindByPath("Next/Part"), nullptr);
  EXPECT_EQ(world.FindRoot("Old"), nullptr);
  // Built at the start of the frame: the new part starts and updates in it; the old scene goes at its end.
  EXPECT_THAT(TakeJournal(), ElementsAre("Part.Awake", "Part.OnEnable", "Part.Start", "Part.Update", "Old.OnDisable",
                                         "Old.OnDestroy"));

  {
    World shortLived;  // ends with its load still pending: the reader is joined, nothing is built
    shortLived.scenes().LoadSceneAsync("Next")->allowSceneActivation = false;
    shortLived.Step(0.01f);
  }
  EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
}

// The browser has no threads: the files are read in the first frame after the request, the
// objects built in the next one, as a worker's load would be.
TEST_F(SceneTest, AsyncLoadOnTheMainLoopReadsInOneFrameAndBuildsInTheNext) {
  // The switch is static and so outlives this test; the destructor turns it off again even when an
  // ASSERT leaves the test early.
  struct MainLoopReads {
    MainLoopReads() { SceneManager::SetReadOnMainLoop(true); }
    ~MainLoopReads() { SceneManager::SetReadOnMainLoop(false); }
  } mainLoop;
  Write("Old.json", R"([{"name": "Old"}])");
  Write("Next.json", R"([{"name": "Next", "children": [{"include": "part.json"}]}])");
  Write("part.json", R"({"name": "Part", "components": [{"type": "CoreProbe"}]})");
  ASSERT_TRUE(world.scenes().LoadScene("Old"));
  AsyncOperation* op = world.scenes().LoadSceneAsync("Next");
  EXPECT_FLOAT_EQ(op->progress(), 0) << "nothing is read inside the request";
  // The first Step reads main and included file together and stops at 0.9. Activation is allowed
  // by default, so the second Step builds without further action.
  world.Step(0.01f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.scenes().currentSceneName(), "Old");
  world.Step(0.01f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(world.scenes().currentSceneName(), "Next");
  EXPECT_NE(world.FindByPath("Next/Part"), nullptr);

  // A fixed-step clock waits for reads; on the main loop that reads at once.
  AsyncOperation* back = world.scenes().LoadSceneAsync("Old");
  // Without this call the load would need two Steps as above; with the read already done, a single
  // one is enough.
  world.scenes().WaitForBackgroundReads();
  world.Step(0.01f);
  EXPECT_TRUE(back->isDone());
  EXPECT_EQ(world.scenes().currentSceneName(), "Old");
}

// Instantiate adds to the world instead of replacing the scene: existing roots stay, the scene
// name stays, and the new objects can refer to those already there.
TEST_F(SceneTest, InstantiateFromFileAddsRootsToTheCurrentScene) {
  Write("Base.json", R"([{"name": "Base"}])");
  std::string dialog =
      Write("dialog.json", R"([{"name": "Dialog", "components": [{"type": "CoreLink", "target": "Base"}]},
                                                {"name": "Shade", "active": false}])");
  ASSERT_TRUE(world.scenes().LoadScene("Base"));
  std::vector<SceneIssue> issues;
  // Returns the new roots in file order, so made[0] is "Dialog" and made[1] is "Shade".
  std::vector<GameObject*> made = world.scenes().Instantiate(dialog, &issues);
  EXPECT_TRUE(issues.empty());
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->GetComponent<CoreLink>()->target, world.FindRoot("Base"));
  EXPECT_FALSE(made[1]->activeSelf());
  // "Base" and the two new roots.
  EXPECT_EQ(world.roots().size(), 3u);
  EXPECT_EQ(world.scenes().currentSceneName(), "Base");
}

}  // namespace
