/*
 * Tests audio sources against two devices: the silent fallback, where a source follows the clip
 * length by itself, and a recording fake, which keeps what the source asked of it. The fixture
 * points the asset root at a temporary folder, and the tests drive playback by stepping the world
 * frame by frame. A clip belongs to the backend that loaded it, so a test that wants the recorder
 * installs it before loading the clips it plays. The last test covers how the clip field is read
 * from and written to scene data.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "tests/engine/audio/audio_files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
// At 30 frames a second a one-second clip at pitch 1 lasts 30 steps, which is where the expected
// frame counts come from.
constexpr float kFrame = 1.0f / 30;

// Records what the model asks of the device; lengths come from the file name ("x-2.5.wav").
class RecordingBackend : public AudioBackend {
 public:
  // One entry for each accepted Start. Entries stay after Stop so that a test can still look at a
  // voice that has ended. The starting volume is in settings; volumes holds the later changes in
  // order.
  struct Voice {
    std::string clip;
    VoiceSettings settings;
    std::vector<float> volumes;
    bool playing = true;
  };
  std::map<int, Voice> voices;
  // While set, Start returns 0 and stores nothing, which is how a device says that it has no voice
  // to give.
  bool refuseStarts = false;

  std::optional<LoadedClip> Load(const std::filesystem::path& file, std::string*) override {
    // The file is never opened, so it need not exist. For "music-2.wav" the stem is "music-2" and
    // the text after the dash gives 2 seconds. The part after the first dash must start with a
    // number, or std::stof throws.
    std::string stem = file.stem().string();
    return LoadedClip{std::stof(stem.substr(stem.find('-') + 1)), std::make_shared<int>(1)};
  }
  int Start(const AudioClip& clip, const VoiceSettings& settings) override {
    if (refuseStarts) return 0;
    // Entries are never erased, so size + 1 is a fresh id, and the first is 1 because 0 means
    // refused.
    int id = static_cast<int>(voices.size()) + 1;
    voices[id] = {clip.name, settings, {}, true};
    return id;
  }
  // at() throws for an id that was never handed out, so a source that addresses a wrong voice
  // fails its test instead of silently adding an entry.
  void Stop(int voice) override { voices.at(voice).playing = false; }
  void SetVolume(int voice, float volume) override { voices.at(voice).volumes.push_back(volume); }
  bool IsPlaying(int voice) const override { return voices.at(voice).playing; }
};

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The asset root outlives the fixture, so the old one is kept here and put back in TearDown
    // for the tests that follow.
    previousRoot_ = AssetRoot();
    SetAssetRoot(assets_.path());
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so world_ is torn down with the recorder
    // already uninstalled.
    Audio::SetBackend(nullptr);
    SetAssetRoot(previousRoot_);
  }
  AudioSource* NewSource(const char* name = "Sound") { return GameObject::Create(name)->AddComponent<AudioSource>(); }
  // Runs frames until the source stops; the count, or -1 when it still plays after `limit`.
  int FramesUntilStopped(AudioSource* source, int limit) {
    // Checks after each step, so a source that ends during the first step gives 1.
    for (int frame = 1; frame <= limit; ++frame) {
      world_.Step(kFrame);
      if (!source->isPlaying()) return frame;
    }
    return -1;
  }
  RecordingBackend* InstallRecorder() {
    auto owned = std::make_unique<RecordingBackend>();
    // Ownership goes to Audio, which leaves `owned` empty, so the raw pointer has to be taken
    // before the move.
    RecordingBackend* raw = owned.get();
    Audio::SetBackend(std::move(owned));
    return raw;
  }

  test::TempDir assets_;
  std::filesystem::path previousRoot_;
  // Declared last and so destroyed first, while the asset folder still exists.
  World world_;
};

TEST_F(AudioTest, WithoutDeviceSourcesFollowClipLengthOnRealFrameTime) {
  test::WriteWav(assets_ / "one_second.wav", 1.0);
  AudioClipPtr clip = Audio::LoadClip("one_second.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "one_second");
  EXPECT_FLOAT_EQ(clip->length, 1.0f);

  struct Case {
    const char* what;
    float pitch;
    bool loop;
    float timeScale;
    // Length / pitch * 30: one second at pitch 2 ends after 15 frames, at pitch 0.5 after 60. The
    // time scale does not enter, so 0 still gives 30.
    int stopsAfterFrames;  // -1: still playing after 4 s
  };
  for (Case c :
       {Case{"plain", 1, false, 1, 30}, Case{"double speed", 2, false, 1, 15}, Case{"half speed", 0.5f, false, 1, 60},
        Case{"game time stopped", 1, false, 0, 30}, Case{"loop", 1, true, 1, -1}}) {
    SCOPED_TRACE(c.what);
    // The last case sets the scale back to 1, so the loop leaves normal game time behind.
    Time::SetTimeScale(c.timeScale);
    AudioSource* source = NewSource();
    source->SetClip(clip);
    source->pitch = c.pitch;
    source->loop = c.loop;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world_.Step(kFrame);
    EXPECT_NEAR(source->time(), kFrame * c.pitch, 1e-5);
    // The step above already used one frame, so the plain case counts 29 here and 1 is added. The
    // loop case returns -1 and must stay -1.
    EXPECT_EQ(FramesUntilStopped(source, 120) + (c.stopsAfterFrames == -1 ? 0 : 1), c.stopsAfterFrames);
    // About four seconds have passed on a one-second clip, so the position must have wrapped back
    // into the clip.
    if (c.loop) {
      EXPECT_GE(source->time(), 0.0f);
      EXPECT_LT(source->time(), 1.0f);
      source->Stop();
      EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_EQ(source->time(), 0.0f);
    GameObject::Destroy(source->gameObject());
  }
  // Destroy takes effect during a step, so one more is needed before the system's count is
  // checked.
  world_.Step(kFrame);
  EXPECT_EQ(world_.Get<AudioSystem>().playingCount(), 0);
}

TEST_F(AudioTest, TimeTheGameSleptThroughIsPlayedOn) {
  test::WriteWav(assets_ / "one_second.wav", 1.0);
  AudioClipPtr clip = Audio::LoadClip("one_second.wav");
  ASSERT_NE(clip, nullptr);
  AudioSource* loop = NewSource("Loop");
  loop->SetClip(clip);
  loop->loop = true;
  loop->Play();
  AudioSource* once = NewSource("Once");
  once->SetClip(clip);
  once->Play();
  world_.Step(kFrame);
  // The loop stood at one frame; 2.25 s more is two whole rounds and a quarter, hence kFrame +
  // 0.25. The one-shot ran past its single second.
  world_.Skip(2.25);
  EXPECT_NEAR(loop->time(), kFrame + 0.25, 1e-4) << "a loop is where the sound is";
  EXPECT_FALSE(once->isPlaying()) << "a sound that ended meanwhile";
}

TEST_F(AudioTest, DeviceGetsSettingsVolumeChangesAndStops) {
  RecordingBackend* device = InstallRecorder();
  AudioSource* source = NewSource();
  source->SetClip(Audio::LoadClip("music-2.wav"));
  source->volume = 1.5f;  // clamped for the device
  source->pitch = 1.02f;
  source->Play();
  ASSERT_EQ(device->voices.size(), 1u);
  // This reference stays valid while later voices are added, because a std::map does not move its
  // elements.
  const auto& first = device->voices.at(1);
  EXPECT_EQ(first.clip, "music-2");
  EXPECT_FLOAT_EQ(first.settings.volume, 1.0f);
  EXPECT_FLOAT_EQ(first.settings.pitch, 1.02f);
  EXPECT_FALSE(first.settings.loop);

  source->volume = 0.25f;  // a fade writes the field each frame
  world_.Step(kFrame);
  world_.Step(kFrame);  // unchanged: not sent again
  EXPECT_EQ(first.volumes, std::vector<float>{0.25f});

  source->Play();  // restarts: the old voice stops, a new one starts from 0
  EXPECT_FALSE(device->voices.at(1).playing);
  EXPECT_EQ(source->time(), 0.0f);
  // 2 s / 1.02 * 30 is 58.8 frames, so the clip ends within the 59th step.
  EXPECT_EQ(FramesUntilStopped(source, 200), 59);  // 2 s at pitch 1.02
  EXPECT_FALSE(device->voices.at(2).playing) << "a finished clip releases its voice";

  struct Case {
    const char* what;
    // Each case is one way to end playback; all four must stop the device's voice as well as the
    // source.
    void (*end)(AudioSource*);
  };
  for (Case c : {Case{"Stop", [](AudioSource* s) { s->Stop(); }},
                 Case{"SetClip", [](AudioSource* s) { s->SetClip(Audio::LoadClip("other-1.wav")); }},
                 Case{"SetActive(false)", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
                 Case{"SetEnabled(false)", [](AudioSource* s) { s->SetEnabled(false); }}}) {
    SCOPED_TRACE(c.what);
    // Undoes what the previous case did: a source left inactive or disabled would not play.
    source->gameObject()->SetActive(true);
    source->SetEnabled(true);
    source->SetClip(Audio::LoadClip("music-2.wav"));
    source->loop = true;
    source->Play();
    // Ids count up from 1 without gaps, so the newest voice has the id equal to the count.
    int voice = static_cast<int>(device->voices.size());
    EXPECT_TRUE(device->voices.at(voice).settings.loop);
    c.end(source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(device->voices.at(voice).playing);
  }

  {
    AudioSource* doomed = NewSource("Doomed");
    doomed->SetClip(Audio::LoadClip("music-2.wav"));
    doomed->Play();
    GameObject::Destroy(doomed->gameObject());
    world_.Step(kFrame);
    // The highest id is the doomed source's voice, as it was started last.
    EXPECT_FALSE(device->voices.rbegin()->second.playing);
  }
}

TEST_F(AudioTest, SourceIsFreeWhenTheDeviceCannotPlayOrDropsTheVoice) {
  RecordingBackend* device = InstallRecorder();
  AudioSource* source = NewSource();
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(device->voices.empty());

  source->SetClip(Audio::LoadClip("fx-1.wav"));
  device->refuseStarts = true;
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  device->refuseStarts = false;
  // The refused attempt stored no voice, so this one gets id 1.
  source->Play();
  device->voices.at(1).playing = false;  // ended on the device's side
  // The source learns that the device dropped its voice when the world steps.
  world_.Step(kFrame);
  EXPECT_FALSE(source->isPlaying());

  LogCapture log;
  source->gameObject()->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound"));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
  RecordingBackend* device = InstallRecorder();
  GameObject* object = GameObject::Create("Ambience");
  // Inactive before the component is added, so the clip and playOnAwake are in place when the
  // source is first enabled.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(Audio::LoadClip("rain-3.wav"));
  source->playOnAwake = true;
  EXPECT_TRUE(device->voices.empty());
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // Turning the object off ends voice 1 and turning it on starts voice 2: playOnAwake acts on each
  // activation, not just the first.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(device->voices.size(), 2u);
  EXPECT_FALSE(device->voices.at(1).playing);
}

TEST_F(AudioTest, ClipsAreCachedAndBelongToTheirBackend) {
  test::WriteWav(assets_ / "efx/basic_button.wav", 0.1);
  LogCapture log;
  AudioClipPtr clip = Audio::LoadClip("efx/basic_button.wav");
  ASSERT_NE(clip, nullptr);
  // Compares pointers: the second load must return the same clip object.
  EXPECT_EQ(Audio::LoadClip("efx/basic_button.wav"), clip);
  EXPECT_EQ(Audio::LoadClip(assets_ / "efx/basic_button.wav")->name, "basic_button");  // absolute path
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(Audio::LoadClip("efx/missing.wav"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, (assets_ / "efx/missing.wav").string()));

  InstallRecorder();  // a clip of the silent backend cannot go to the new device
  AudioSource* source = NewSource();
  source->SetClip(clip);
  // Drops the missing-file warning so that the check below sees just what Play logs.
  log.Clear();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "basic_button"));
}

// Reading a field requires a resolver, but a clip is named by its path and needs no object lookup,
// so this one finds nothing.
class NoReferences : public ReferenceResolver {
 public:
  GameObject* ResolveObject(const std::string&) override { return nullptr; }
  GameObject* MapObject(GameObject* original) override { return original; }
  Component* MapComponent(Component* original) override { return original; }
  void Error(const std::string&) override {}
};

TEST_F(AudioTest, SceneFilesNameClipsByAssetPath) {
  test::WriteWav(assets_ / "audio/wrong.wav", 0.3);
  // Made by type name and owned by `made`, without any GameObject; describing and reading fields
  // works without one.
  std::unique_ptr<Component> made = ComponentRegistry::Create("AudioSource");
  auto* source = dynamic_cast<AudioSource*>(made.get());
  ASSERT_NE(source, nullptr);
  FieldList fields;
  source->DescribeFields(fields);
  const FieldBinding* clip = fields.Find("clip");
  ASSERT_NE(clip, nullptr);
  NoReferences refs;
  std::string error;

  ASSERT_TRUE(clip->read("audio/wrong.wav", refs, error)) << error;
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_FLOAT_EQ(source->clip()->length, 0.3f);
  // The JSON form is the asset path rather than the clip's short name, so what is written can be
  // read back.
  nlohmann::json written = source->clip();
  EXPECT_EQ(written, "audio/wrong.wav");

  // A JSON null is valid input and clears the clip, unlike the absent file and the number below,
  // which are refused.
  ASSERT_TRUE(clip->read(nullptr, refs, error));
  EXPECT_EQ(source->clip(), nullptr);

  LogCapture log;
  EXPECT_FALSE(clip->read("audio/absent.wav", refs, error));
  EXPECT_NE(error.find("audio/absent.wav"), std::string::npos) << error;
  EXPECT_FALSE(clip->read(5, refs, error));
  for (const char* name : {"volume", "pitch", "loop", "playOnAwake"}) EXPECT_NE(fields.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace engine
