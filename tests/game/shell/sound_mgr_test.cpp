/*
 * Runs a SoundMgr inside a stepped world and checks what sounds, at what volume, and what the
 * playlist holds next. The fixture feeds it clips of known length, so a test can tell from elapsed
 * game time alone which track must be playing. Music, ambience and rain each have a source of
 * their own, while effects share a fixed set of players. The iBgm and iSound preferences decide
 * what may start, the chapter in GameManager picks playlist and ambience, and the page shown by
 * ScreenMgr decides whether ambience plays. The last test leaves the fixture aside and loads real
 * sound files from a temporary folder.
 */
#include "game/shell/sound_mgr.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/progress/game_manager.h"
#include "game/shell/game_screen.h"
#include "game/shell/screen_mgr.h"
#include "tests/engine/audio/audio_files.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using shell_test::Clip;
using shell_test::Seconds;

// The sound manager with clips of known lengths (music track n lasts 10 + n seconds), the game
// state, and two pages: the chapter map and the board.
class Sound : public ::testing::Test {
 protected:
  // The clips are assigned directly, not loaded by name, and before the frame at the end, so they
  // are already there when start-up runs.
  void SetUp() override {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    screens = GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    map = Page("MainScreen", ScreenMgr::ScreenId::Main);
    play = Page("PlayScreen", ScreenMgr::ScreenId::Play);
    sound = GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    sound->efxClips = {Clip("basic_button", 1), Clip("wrong", 0.5f)};
    for (int i = 0; i < 8; ++i) sound->bgmClips.push_back(Clip("bgm_" + std::to_string(i), 10.0f + i));
    for (int i = 0; i < 5; ++i) sound->natureClips.push_back(Clip("nature_" + std::to_string(i), 5));
    sound->rainClips = Clip("rain", 3);
    world.Step(shell_test::kFrame);  // the game state's start-up initialises the sound manager
  }

  // Adds the page to the manager's list by hand, since no scene file fills that list here. The
  // world owns the object; the returned pointer is good only as long as the world lives.
  GameScreen* Page(const char* name, ScreenMgr::ScreenId id) {
    auto* page = GameObject::Create(name)->AddComponent<GameScreen>();
    page->id = id;
    screens->screens.push_back(page);
    return page;
  }

  // Each playing source adds one. Ambience and rain have their own sources and are not counted.
  int PlayingEffects() const {
    int n = 0;
    for (engine::AudioSource* s : sound->efxSources) n += s->isPlaying();
    return n;
  }
  // With no track playing this gives "(none)", so a failed comparison prints something readable.
  std::string Music() const { return sound->GetPlayingBgmName().value_or("(none)"); }

  shell_test::Services svc;
  engine::World world;
  GameManager* gm = nullptr;
  ScreenMgr* screens = nullptr;
  GameScreen* map = nullptr;
  GameScreen* play = nullptr;
  SoundMgr* sound = nullptr;
};

TEST_F(Sound, PlaylistOfEachChapterGroup) {
  struct Case {
    int chapter;
    std::vector<int> playlist;
  };
  // The order of the rows matters: 0 and 11 follow chapter 10, so the {7, 5, 3} expected for them
  // is what chapter 10 left behind.
  const Case cases[] = {{1, {2, 2}},    {2, {2, 3, 4, 5}}, {3, {2, 3, 4, 5}}, {7, {2, 3, 4, 5}}, {4, {3, 5, 7}},
                        {5, {3, 5, 7}}, {6, {3, 5, 7}},    {8, {2, 3, 5}},    {9, {6, 4, 3}},    {10, {7, 5, 3}},
                        {0, {7, 5, 3}}, {11, {7, 5, 3}}};  // outside 1..10 the playlist stays
  // The playlist that start-up leaves, before any chapter has been applied.
  EXPECT_EQ(sound->bgmIdxList, (std::vector<int>{0, 1, 2}));
  for (const Case& c : cases) {
    gm->iChapter = c.chapter;
    sound->ResetBgmIndex();
    EXPECT_EQ(sound->bgmIdxList, c.playlist) << "chapter " << c.chapter;
  }
}

// PlayNextBgm plays the head of the list and moves it to the back: {3, 5, 7} plays 3 and becomes
// {5, 7, 3}. It also schedules itself for the end of the track.
TEST_F(Sound, PlaylistRotatesOneTrackAfterAnotherWithoutStacking) {
  gm->iChapter = 4;
  sound->ResetBgmIndex();
  sound->PlayNextBgm();
  EXPECT_EQ(sound->bgmIdxList, (std::vector<int>{5, 7, 3}));
  EXPECT_EQ(sound->iPlayBgmIndex, 3);
  EXPECT_EQ(Music(), "bgm_3");
  EXPECT_EQ(sound->bgmGroup[2], (std::vector<int>{3, 5, 7})) << "rotation copies the group";

  // A second call replaces the pending next track instead of adding one.
  sound->PlayNextBgm();
  EXPECT_EQ(Music(), "bgm_5");
  // Had the first call's schedule survived, it would have fired at 13 seconds, the length of
  // bgm_3, and bgm_7 would be playing by now.
  Seconds(world, 14);  // past where bgm_3 would have ended, before bgm_5 ends
  EXPECT_EQ(Music(), "bgm_5");
  // 15.2 seconds in all, just past the 15 seconds of bgm_5. Playing 7 brings the list round to {3,
  // 5, 7} again.
  Seconds(world, 1.2f);
  EXPECT_EQ(Music(), "bgm_7");
  EXPECT_EQ(sound->bgmIdxList, (std::vector<int>{3, 5, 7}));

  // Chapter 1 plays track 2 over and over.
  gm->iChapter = 1;
  sound->ResetBgmIndex();
  sound->PlayNextBgm();
  for (int i = 0; i < 3; ++i) {
    // Track 2 lasts 12 seconds, so each wait ends shortly after another restart.
    Seconds(world, 12.1f);
    EXPECT_EQ(sound->iPlayBgmIndex, 2);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
  }
}

TEST_F(Sound, PlaylistEdits) {
  sound->bgmIdxList = {4};
  sound->PlayNextBgm();
  sound->RemoveBgmIndex(4);
  // With its only track removed there is nothing to move on to: the index falls to -1 and the
  // scheduled call is cancelled.
  EXPECT_EQ(sound->iPlayBgmIndex, -1);
  EXPECT_FALSE(sound->bgmSource->isPlaying());
  EXPECT_FALSE(sound->IsInvoking("PlayNextBgm"));

  sound->AddBgmIndex(6);  // the first entry of an empty playlist starts it
  EXPECT_EQ(Music(), "bgm_6");
  sound->AddBgmIndex(3);
  EXPECT_EQ(Music(), "bgm_6");
  sound->RemoveBgmIndex(6);  // the playing track: the next one takes over
  EXPECT_EQ(Music(), "bgm_3");

  // Both ways of stopping cancel the scheduled track. They differ in the index: StopBgmAd leaves
  // it at 3, StopBgm below sets it to -1.
  sound->StopBgmAd();
  EXPECT_FALSE(sound->bgmSource->isPlaying());
  EXPECT_EQ(sound->iPlayBgmIndex, 3) << "an advertisement keeps the track to come back to";
  EXPECT_FALSE(sound->IsInvoking("PlayNextBgm"));
  sound->PlayNextBgm();
  sound->StopBgm();
  EXPECT_EQ(sound->iPlayBgmIndex, -1);
  EXPECT_FALSE(sound->IsInvoking("PlayNextBgm"));
}

TEST_F(Sound, MusicSwitch) {
  PlayerPrefs::SetInt("iBgm", 0);
  sound->PlayBgmStart();
  sound->PlayNextBgm();
  EXPECT_FALSE(sound->bgmSource->isPlaying());
  EXPECT_EQ(sound->iPlayBgmIndex, -1);

  PlayerPrefs::SetInt("iBgm", 1);
  sound->PlayBgmStart();
  EXPECT_EQ(Music(), "bgm_1");
  // bgm_1 lasts 11 seconds, so it can still sound after 12 only by looping.
  Seconds(world, 12);
  EXPECT_EQ(Music(), "bgm_1") << "the title music loops";
}

TEST_F(Sound, EffectsSwitchCoversEffectsAndAmbienceNotRain) {
  PlayerPrefs::SetInt("iSound", 0);
  // Start-up has already run in SetUp, so the manager is initialised again with the changed
  // preference.
  sound->Initialize();
  screens->ShowScreen(map);
  sound->PlayEfx("basic_button");
  sound->PlayNature();
  sound->PlayRainEffect();
  sound->PlayNatureIntro("Day");
  EXPECT_EQ(PlayingEffects(), 0);
  EXPECT_FALSE(sound->natureSource->isPlaying());
  EXPECT_FALSE(sound->rainSource->isPlaying());

  sound->SetUseEfxSound(true);
  EXPECT_TRUE(sound->natureSource->isPlaying()) << "turning effects on restarts the map's ambience";
  sound->PlayEfx("basic_button");
  // Rain did not start while effects were off, so it is started again here. Once it sounds,
  // switching effects off leaves it running, as the last check shows.
  sound->PlayRainEffect();
  EXPECT_EQ(PlayingEffects(), 1);

  sound->SetUseEfxSound(false);
  EXPECT_EQ(PlayingEffects(), 0);
  EXPECT_FALSE(sound->natureSource->isPlaying());
  EXPECT_TRUE(sound->rainSource->isPlaying());
}

TEST_F(Sound, NatureAmbienceOnlyOnTheMapByChapter) {
  screens->ShowScreen(play);
  sound->PlayNature();
  EXPECT_FALSE(sound->natureSource->isPlaying());

  screens->ShowScreen(map);
  struct Case {
    int chapter;
    const char* clip;
    float volume;
  };
  const Case cases[] = {{1, "nature_3", 0.1f}, {2, "nature_4", 0.1f}, {3, "nature_4", 0.1f}, {4, "nature_1", 0.2f},
                        {5, "nature_0", 0.8f}, {6, "nature_1", 0.2f}, {7, "nature_2", 0.1f}, {8, "nature_3", 0.1f},
                        {9, "nature_3", 0.1f}, {10, "nature_3", 0.1f}};
  for (const Case& c : cases) {
    // The ambience of the previous row is still looping here, so PlayNature has to replace clip
    // and volume, not just start a silent source.
    gm->iChapter = c.chapter;
    sound->PlayNature();
    ASSERT_TRUE(sound->natureSource->isPlaying()) << "chapter " << c.chapter;
    EXPECT_EQ(sound->natureSource->clip()->name, c.clip) << "chapter " << c.chapter;
    EXPECT_FLOAT_EQ(sound->natureSource->volume, c.volume) << "chapter " << c.chapter;
    EXPECT_TRUE(sound->natureSource->loop);
  }
  // The intro picks its clip by name, whatever the chapter, and sets its own volume: chapter 10
  // left it at 0.1 and it ends at 1.
  sound->PlayNatureIntro("Day");
  EXPECT_EQ(sound->natureSource->clip()->name, "nature_1");
  sound->PlayNatureIntro("Night");
  EXPECT_EQ(sound->natureSource->clip()->name, "nature_0");
  EXPECT_FLOAT_EQ(sound->natureSource->volume, 1.0f);
}

TEST_F(Sound, ThirteenEffectPlayersThenEffectsAreDropped) {
  ASSERT_EQ(sound->efxSources.size(), 13u);
  // One start per frame, because a repeat within the same frame would be dropped. Fourteen frames
  // take under half a second, so the first one-second clip is still sounding when the fourteenth
  // finds no free player.
  for (int i = 0; i < 14; ++i) {
    sound->PlayEfx("basic_button");
    world.Step(shell_test::kFrame);
  }
  EXPECT_EQ(PlayingEffects(), 13);
  EXPECT_EQ(sound->efxSources.size(), 13u) << "no player is made while the game runs";
  // All thirteen players hold this clip, yet stopping by name ends only one of them, the first,
  // which the next effect then takes.
  sound->StopEfx("basic_button");
  EXPECT_EQ(PlayingEffects(), 12);
  sound->PlayEfxUsingPitch("wrong");
  EXPECT_EQ(PlayingEffects(), 13);
  EXPECT_EQ(sound->efxSources[0]->clip()->name, "wrong") << "the first free player in creation order";
  EXPECT_GE(sound->efxSources[0]->pitch, SoundMgr::lowPitchRange);
  EXPECT_LE(sound->efxSources[0]->pitch, SoundMgr::highPitchRange);
  Seconds(world, 1.1f);
  EXPECT_EQ(PlayingEffects(), 0);
  sound->PlayEfx("basic_button");
  EXPECT_EQ(PlayingEffects(), 1);
  // The player used for the random pitch is reused here, so a plain PlayEfx must put the pitch
  // back to 1.
  EXPECT_FLOAT_EQ(sound->efxSources[0]->pitch, 1);
  sound->StopEfx();
  EXPECT_EQ(PlayingEffects(), 0);
}

// The limit goes by effect name and spans both ways of playing: basic_button counts once, wrong
// once, which makes 2, and the next frame adds one more.
TEST_F(Sound, AnEffectStartedTwiceInOneFrameSoundsOnce) {
  sound->PlayEfx("basic_button");
  sound->PlayEfxUsingPitch("basic_button");
  sound->PlayEfx("wrong");
  EXPECT_EQ(PlayingEffects(), 2) << "the second basic_button of the frame is not played";
  world.Step(shell_test::kFrame);
  sound->PlayEfx("basic_button");
  EXPECT_EQ(PlayingEffects(), 3) << "a new frame plays it again";
  sound->PlayEfx("basic_button");
  EXPECT_EQ(PlayingEffects(), 3);
}

TEST_F(Sound, MissingNamesWarnAndStaySilent) {
  sound->PlayEfx("Fail7");
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "FindEfx: no sound effect named \"Fail7\""));
  EXPECT_EQ(PlayingEffects(), 0);
  EXPECT_EQ(sound->FindBgm("bgm_9"), nullptr);
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "FindBgm bgm_9 을 찾을수 없습니다."));
  EXPECT_EQ(sound->FindBgm("bgm_4"), sound->bgmClips[4]);
}

TEST_F(Sound, FadesMoveTheMusicVolumeOverHalfASecond) {
  sound->PlayBgmStart();
  sound->FadeOutBgm();
  Seconds(world, 0.25f);
  EXPECT_GT(sound->bgmSource->volume, 0.0f);
  EXPECT_LT(sound->bgmSource->volume, 1.0f);
  // Seconds rounds to whole frames: 8 and then 9, so about 0.57 seconds have passed and the fade
  // is over.
  Seconds(world, 0.3f);
  EXPECT_FLOAT_EQ(sound->bgmSource->volume, 0.0f);
  EXPECT_TRUE(sound->bgmSource->isPlaying()) << "a faded track keeps playing silently";
  sound->FadeInBgm();
  // The fade in starts from silence; the volume does not jump when it is called.
  EXPECT_FLOAT_EQ(sound->bgmSource->volume, 0.0f);
  Seconds(world, 0.55f);
  EXPECT_FLOAT_EQ(sound->bgmSource->volume, 1.0f);
}

// Clips come from the asset folder by file name; names without a file are silent, including a
// missing track at the head of the playlist.
TEST(SoundFiles, LoadByNameAndMissOnlyWhatIsMissing) {
  shell_test::Services svc;
  engine::test::TempDir assets;
  engine::test::WriteWav(assets / "audio/efx/basic_button.wav", 0.2);
  engine::test::WriteWav(assets / "audio/bgm/title.wav", 2);
  // Services has already set the root to the game's own assets, so this has to come after it.
  engine::SetAssetRoot(assets.path());
  engine::World world;
  engine::GameObject* holder = GameObject::Create("SoundMgr");
  holder->SetActive(false);  // the names are set before it wakes, as a scene file does
  auto* sound = holder->AddComponent<SoundMgr>();
  sound->efxNames = {"basic_button", "wrong"};
  sound->bgmNames = {"opening", "title"};
  holder->SetActive(true);
  // There is no GameManager in this world to do it. Of the four names, "wrong" and "opening" have
  // no file.
  sound->Initialize();
  EXPECT_TRUE(svc.log.Contains("2 of 4 sound files are not under"));
  ASSERT_EQ(sound->efxDictionary.size(), 1u);
  EXPECT_NEAR(sound->FindEfx("basic_button")->length, 0.2, 1e-3);
  // A missing track keeps an empty slot, so track numbers still match the names: title stays
  // number 1, the one PlayBgmStart plays.
  EXPECT_EQ(sound->bgmClips[0], nullptr);
  EXPECT_EQ(sound->bgmClips[1]->name, "title");

  PlayerPrefs::SetInt("iBgm", 1);
  sound->PlayNextBgm();  // the head, track 0, has no file
  EXPECT_FALSE(sound->bgmSource->isPlaying());
  EXPECT_FALSE(sound->IsInvoking("PlayNextBgm"));
  sound->PlayBgmStart();
  EXPECT_EQ(sound->GetPlayingBgmName(), "title");
}

}  // namespace
