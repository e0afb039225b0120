// The title screen built from its scene file, shown by the game state's start-up.
#include "game/browser/start_screen.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/progress/game_manager.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Id = ScreenMgr::ScreenId;

// Brings up the managers, an empty map screen and the title scene on one world, then steps frames
// until the title is active. The tests drive it by time since that moment, so they don't depend on
// how long the start-up takes.
class Title {
 public:
  explicit Title(int hour, int popIntro = 1) {
    // The hour source is static, so it is set before the scene exists and cleared in the
    // destructor; otherwise one test's hour would leak into the next. The lambda copies the hour
    // and so outlives the constructor's argument.
    StartScreen::SetHourSource([hour] { return hour; });
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    PlayerPrefs::SetInt("iPopIntro", popIntro);
    screens = GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    sound = GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    sound->efxClips = {shell_test::Clip("basic_button", 1)};
    // The number in each name equals its index in bgmClips, which lets a test compare a playing
    // clip's name with a track index.
    for (int i = 0; i < 8; ++i) sound->bgmClips.push_back(shell_test::Clip("bgm_" + std::to_string(i), 30));
    GameObject* mapObject = GameObject::Create("MainScreen");
    mapObject->SetActive(false);
    map = mapObject->AddComponent<GameScreen>();
    map->id = Id::Main;
    std::vector<GameObject*> roots = world.scenes().Instantiate(engine::AssetPath("scenes/start_screen.json").string());
    title = roots.at(0)->GetComponent<StartScreen>();
    // Both screens must be registered before the first Step below, since it is during those frames
    // that the title gets shown.
    screens->screens = {title, map};
    while (!title->gameObject()->activeSelf() && engine::Time::time() < 2) world.Step(shell_test::kFrame);
    // Zero point for RunUntil. The loop above gives up at 2 s of engine time, so a title that
    // never appears fails an expectation instead of hanging the run.
    shownAt = engine::Time::time();
  }
  ~Title() { StartScreen::SetHourSource(nullptr); }

  bool Active(const char* path) const { return title->gameObject()->Find(path)->activeSelf(); }
  float SinceShown() const { return engine::Time::time() - shownAt; }
  // The argument is a point in time since the title appeared, not a duration: RunUntil(3.6f) after
  // RunUntil(3.4f) runs about 0.2 s. A time already passed steps nothing.
  void RunUntil(float sinceShown) {
    while (SinceShown() < sinceShown) world.Step(shell_test::kFrame);
  }
  // A press and release on the centre of the shown start button.
  void TapStart() {
    GameObject* button = title->gameObject()->Find(Active("Btns/BtnStart_1") ? "Btns/BtnStart_1" : "Btns/BtnStart_2");
    engine::Vec2 corners[4];
    button->rectTransform().GetCanvasCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 40) and (300, 100) give
    // (200, 70).
    engine::Vec2 centre = (corners[0] + corners[2]) / 2;
    auto& input = world.Get<engine::PointerInput>();
    input.PointerDown(centre);
    input.PointerUp(centre);
    world.Step(shell_test::kFrame);
  }
  // Counts the click sounds playing at this moment, not all taps so far. isPlaying comes first, so
  // an idle source's clip is not looked at.
  int ButtonSounds() const {
    int n = 0;
    for (engine::AudioSource* s : sound->efxSources) n += s->isPlaying() && s->clip()->name == "basic_button";
    return n;
  }

  // Declared before the world and therefore destroyed after it, which keeps the services alive
  // while the world's objects are torn down.
  shell_test::Services svc;
  engine::World world;
  GameManager* gm = nullptr;
  ScreenMgr* screens = nullptr;
  SoundMgr* sound = nullptr;
  GameScreen* map = nullptr;
  StartScreen* title = nullptr;
  float shownAt = 0;
};

// A puzzle opened straight away hides the title during its entrance: the entrance must not keep
// a still game running frames for the hidden title.
TEST(StartScreen, AHiddenTitleStopsItsEntrance) {
  Title t(12);
  t.RunUntil(0.5f);
  ASSERT_TRUE(t.title->isFading);
  EXPECT_EQ(t.world.NextFrameIn(), 0) << "the entrance runs";
  t.title->gameObject()->SetActive(false);
  t.world.Step(shell_test::kFrame);
  EXPECT_GT(t.world.NextFrameIn(), 0) << "nothing visible moves";
  t.title->gameObject()->SetActive(true);
  EXPECT_EQ(t.world.NextFrameIn(), 0) << "shown again, it enters again";
}

TEST(StartScreen, DayFrom8To18NightOtherwise) {
  struct Case {
    int hour;
    bool night;
  };
  // Both edges are covered from each side: 7 and 19 are night, 8 and 18 still day.
  const Case cases[] = {{0, true}, {7, true}, {8, false}, {12, false}, {18, false}, {19, true}, {23, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(StartScreen::IsNightHour(c.hour), c.night) << c.hour;
    Title t(c.hour);
    ASSERT_EQ(t.screens->ActiveScreen, t.title) << "the game state shows the title";
    EXPECT_EQ(t.Active("Bg_2"), c.night) << c.hour;
    EXPECT_EQ(t.Active("Btns/BtnStart_2"), c.night) << c.hour;
    EXPECT_EQ(t.Active("Bg_1"), !c.night) << c.hour;
    EXPECT_EQ(t.Active("Btns/BtnStart_1"), !c.night) << c.hour;
  }
}

TEST(StartScreen, TapsCountOnlyBetweenTheFadeInAndTheFadeOut) {
  Title t(10);
  EXPECT_EQ(t.sound->GetPlayingBgmName(), "bgm_1") << "the title music";
  t.RunUntil(3.4f);
  t.TapStart();
  EXPECT_EQ(t.ButtonSounds(), 0) << "a tap during the fade-in does nothing";
  t.RunUntil(3.6f);
  t.TapStart();
  EXPECT_EQ(t.ButtonSounds(), 1);
  // About 0.3 s into the fade-out. The first click is still counted as playing, so an accepted
  // second tap would show up as 2.
  t.RunUntil(3.9f);
  t.TapStart();  // during the fade-out
  EXPECT_EQ(t.ButtonSounds(), 1);
  EXPECT_TRUE(t.title->gameObject()->activeSelf());
  // The tap at 3.6 s plus the 1 s fade ends near 4.6 s; the rest is slack for whole frames.
  t.RunUntil(4.7f);
  EXPECT_FALSE(t.title->gameObject()->activeSelf()) << "the title leaves after its 1 s fade";
  EXPECT_EQ(t.screens->ActiveScreen, t.map);
  EXPECT_EQ(t.screens->sBeforeId, Id::Start);
  // Seen the intro story before: the chapter's playlist takes over (chapter 1 plays track 2).
  EXPECT_EQ(t.sound->iPlayBgmIndex, 2);
  EXPECT_FLOAT_EQ(t.sound->bgmSource->volume, 1);
}

TEST(StartScreen, FirstStartLeavesTheMusicToTheIntroStory) {
  Title t(21, /*popIntro=*/0);
  t.RunUntil(3.6f);
  t.TapStart();
  t.RunUntil(5);
  EXPECT_EQ(t.screens->ActiveScreen, t.map);
  // The playlist is filled but no track of it has been started, hence -1 beside a non-empty
  // bgmIdxList.
  EXPECT_EQ(t.sound->iPlayBgmIndex, -1);
  EXPECT_FLOAT_EQ(t.sound->bgmSource->volume, 0) << "the title music has faded out";
  EXPECT_EQ(t.sound->bgmIdxList, (std::vector<int>{2, 2})) << "the playlist of the viewed chapter is ready";
}

}  // namespace
