// The start-up of the real game through the headless engine: the splash scene, its outside
// clients, the hand-over to the main scene and the title screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/gfx/picture.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/game_manager.h"
#include "game/progress/gpgs_mgr.h"
#include "game/shell/game_screen.h"
#include "game/shell/scene_names.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/splash_scene.h"
#include "game/shell/ui_resolution.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::Time;
using shell_test::kFrame;

// The real splash scene started in a world of its own, with the outside services stood in.
class Boot {
 public:
  explicit Boot(std::function<void(shell_test::Services&, engine::World&)> before = nullptr) {
    // The loader outlives a single Boot, so only the first one in the process installs it.
    if (!engine::Pictures::HasLoader()) engine::Pictures::SetLoader(std::make_unique<engine::SdlPictureLoader>());
    // Runs before the scene is loaded, so that a test can set up the services before the splash
    // uses them.
    if (before) before(svc, world);
    EXPECT_TRUE(world.scenes().LoadScene(kSplashScene));
    splash = world.FindByPath("Screen/UIResolution/Splash")->GetComponent<SplashScene>();
    // Taken after `before` has run, so frames stepped there do not count towards the times
    // measured.
    start = Time::time();
  }
  float SinceStart() const { return Time::time() - start; }
  void Seconds(float seconds) { shell_test::Seconds(world, seconds); }

  // Frames until the main scene takes over (or `limit` seconds after the splash started): the
  // seconds it took, or -1. Every frame waits for the background read of the main scene, so the
  // load is as quick as it can be in game time.
  float RunUntilMain(float limit) {
    // The limit is in game time and needs a running clock. While the time scale is 0, SinceStart()
    // stands still and the loop would not reach its limit.
    while (SinceStart() < limit) {
      world.scenes().WaitForBackgroundReads();
      world.Step(kFrame);
      // Collected over all frames, because the sign-in may be over by the time the main scene
      // appears.
      sawSignIn |= GPGSMgr::Instance().Authenticating();
      if (world.scenes().currentSceneName() == kMainScene) {
        // The splash belongs to the scene that has just been replaced, so the pointer must not be
        // used any longer.
        splash = nullptr;
        return SinceStart();
      }
    }
    return -1;
  }

  shell_test::Services svc;
  engine::World world;
  SplashScene* splash = nullptr;  // until the main scene takes over
  float start = 0;
  bool sawSignIn = false;
};

// Each check falls between two offsets, proving that one client has started and the next has not.
// Attribution, for example, is still off at 0.15 seconds and on at 0.25. Moving an offset across
// one of these points breaks the test.
TEST(StartUp, OutsideClientsStartAtTheirOffsets) {
  Boot boot;
  boot.Seconds(0.15f);
  EXPECT_TRUE(boot.svc.social->IsInitialized());
  EXPECT_EQ(boot.svc.social->appStarts(), 1) << "the app start is reported once the client is ready";
  EXPECT_FALSE(boot.svc.attribution->started());
  boot.Seconds(0.1f);  // 0.25 s
  EXPECT_TRUE(boot.svc.attribution->started());
  EXPECT_NE(boot.world.FindRoot("AttributionHost"), nullptr);
  EXPECT_FALSE(boot.svc.log.Contains("analytics: ready"));
  boot.Seconds(0.1f);  // 0.35 s
  EXPECT_TRUE(boot.svc.log.Contains("analytics: ready"));
  EXPECT_FALSE(boot.svc.cloud->active());
  boot.Seconds(0.1f);  // 0.45 s
  EXPECT_TRUE(boot.svc.cloud->active()) << "the sign-in has started";
  EXPECT_EQ(boot.splash->loading(), nullptr);
  boot.Seconds(0.3f);  // 0.75 s
  ASSERT_NE(boot.splash->loading(), nullptr);
  // The main scene is read in the background but may not take over yet; the splash holds it back
  // until its conditions are met.
  EXPECT_FALSE(boot.splash->loading()->allowSceneActivation);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  EXPECT_GT(boot.RunUntilMain(10), 0);
}

TEST(StartUp, MainSceneWaitsForTheLogoAndForTheSignIn) {
  struct Case {
    const char* what;
    float signInLatency;
    bool signedInBefore;
    float earliest, latest;
  };
  // The logo alone takes about 3 seconds, which hides a sign-in of 0.1. A latency of 6 outlasts
  // it: the sign-in starts at about 0.4 seconds, so the hand-over comes at about 6.4.
  const Case cases[] = {
      {"signed in before", 0, true, 3.0f, 3.15f},
      {"quick sign-in", 0.1f, false, 3.0f, 3.15f},
      {"slow sign-in", 6, false, 6.4f, 6.55f},
  };
  for (const Case& c : cases) {
    Boot boot([&](shell_test::Services& svc, engine::World& world) {
      svc.cloud->SetLatency(c.signInLatency);
      if (!c.signedInBefore) return;
      // Signs in ahead of the splash; the two frames let the request complete. The splash then has
      // no sign-in to wait for, and sawSignIn is expected to stay false.
      svc.cloud->Initialize({true});
      svc.cloud->Authenticate(nullptr);
      shell_test::Frames(world, 2);
      EXPECT_TRUE(svc.cloud->IsAuthenticated());
    });
    float took = boot.RunUntilMain(10);
    EXPECT_GE(took, c.earliest) << c.what;
    EXPECT_LE(took, c.latest) << c.what;
    EXPECT_EQ(boot.sawSignIn, !c.signedInBefore) << c.what;
  }
}

TEST(StartUp, TitleAndBackKeyComeAlive0Point8SecondsAfterTheMainSceneStarts) {
  Boot boot;
  ASSERT_GT(boot.RunUntilMain(10), 0);
  const float mainStart = Time::time();
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(Picross::PicrossMgr::Instance(), nullptr) << "the catalogue is loaded when the scene starts";
  EXPECT_FALSE(Picross::PicrossMgr::Instance()->chapters.empty());
  EXPECT_TRUE(SoundMgr::Instance()->initialized());
  ScreenMgr* screens = ScreenMgr::Instance();

  // Stops short of 0.8 seconds, leaving room for a frame of rounding. The 0.1 seconds after the
  // loop then carry the clock past that point.
  while (Time::time() - mainStart < 0.75f) {
    EXPECT_EQ(screens->ActiveScreen, nullptr);
    EXPECT_FALSE(gm->bUpdateable);
    boot.world.Step(kFrame);
  }
  boot.Seconds(0.1f);
  ASSERT_NE(screens->ActiveScreen, nullptr);
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Start);
  EXPECT_TRUE(gm->bUpdateable);
  EXPECT_TRUE(boot.world.FindByPath("Screen/UIResolution/StartScreen")->activeInHierarchy());
}

TEST(StartUp, SocialClientFailureIsLoggedAndItsOverlayStopsTheClock) {
  {
    // The inner block ends this Boot before the next one is made. The destructor of Services
    // clears the installed services, so a first Boot that ended later would take away those of the
    // second.
    Boot boot([](shell_test::Services& svc, engine::World&) { svc.social->SetInitFailure(true); });
    boot.Seconds(0.1f);
    EXPECT_TRUE(boot.svc.log.Contains(engine::LogLevel::Warning, "social: initialisation failed"));
    EXPECT_GT(boot.RunUntilMain(10), 0) << "the game starts without the client";
  }
  // A working client covering the game stops the game clock until it is gone again.
  Boot boot;
  boot.world.Step(kFrame);
  boot.svc.social->SetGameShown(false);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Runs 30 frames, but with the time scale at 0 no game time passes. Otherwise attribution, due
  // before 0.25 seconds, would have started long ago.
  boot.Seconds(1);
  EXPECT_FALSE(boot.svc.attribution->started()) << "timed steps wait while the game is hidden";
  boot.svc.social->SetGameShown(true);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  boot.Seconds(0.3f);
  EXPECT_TRUE(boot.svc.attribution->started());
  EXPECT_GT(boot.RunUntilMain(12), 0);
}

TEST(UIResolution, NeverLargerThanTheDesignSize) {
  struct Case {
    engine::Vec2 screen, expected;
  };
  // Width and height are limited separately, to 768 and 1248: 720 x 1600 loses only height, 1080 x
  // 1920 loses both, and 600 x 900 is left alone instead of being enlarged.
  const Case cases[] = {{{720, 1600}, {720, 1248}}, {{1080, 1920}, {768, 1248}}, {{600, 900}, {600, 900}}};
  for (const Case& c : cases) {
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("Screen");
    root->rectTransform().sizeDelta = c.screen;
    engine::GameObject* limited = engine::GameObject::Create("UIResolution", root);
    engine::RectTransform& rt = limited->rectTransform();
    // Stretched to the parent with no size difference, the object would simply take the parent's
    // size, so a smaller result can only come from the component.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    limited->AddComponent<UIResolution>();
    world.Step(kFrame);
    EXPECT_EQ(rt.size().x, c.expected.x) << c.screen.x << " x " << c.screen.y;
    EXPECT_EQ(rt.size().y, c.expected.y) << c.screen.x << " x " << c.screen.y;
    EXPECT_EQ(rt.anchorMax.x, 1) << "the anchors stay";
  }
}

// The desktop window can change shape at any time: the limit follows it both ways.
TEST(UIResolution, FollowsTheCanvasWhenTheWindowChangesShape) {
  engine::World world;
  engine::GameObject* root = engine::GameObject::Create("Screen");
  engine::RectTransform& rootRect = root->rectTransform();
  // Unlike in the test above, the root is stretched too, so it takes its size from the canvas and
  // passes each change on.
  rootRect.anchorMin = {0, 0};
  rootRect.anchorMax = {1, 1};
  rootRect.sizeDelta = {0, 0};
  engine::GameObject* limited = engine::GameObject::Create("UIResolution", root);
  engine::RectTransform& rt = limited->rectTransform();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  limited->AddComponent<UIResolution>();
  // The list goes back to the design size after a wide, a narrow and a tall shape. A limit that
  // could only shrink would stay at 700 after the fourth entry.
  const engine::Vec2 canvases[] = {{768, 1248}, {1400, 1248}, {768, 1248}, {700, 1248}, {768, 1700}, {768, 1248}};
  for (engine::Vec2 canvas : canvases) {
    engine::Canvas::SetSize(canvas);
    world.Step(kFrame);
    EXPECT_EQ(rt.size(), engine::Vec2(std::min(canvas.x, 768.0f), std::min(canvas.y, 1248.0f)))
        << canvas.x << " x " << canvas.y;
  }
  // The canvas size is not part of the world, so it is put back for the tests that run later in
  // this process.
  engine::Canvas::SetSize(engine::kCanvasSize);
}

}  // namespace
