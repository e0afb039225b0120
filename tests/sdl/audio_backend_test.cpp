/*
 * Runs the SDL sound backend on WAV files that the test writes itself, under SDL's dummy driver,
 * so neither speakers nor sound assets are needed. The fixture opens the backend and writes one
 * short clip and two long ones. The tests load them by file name, start them, and then follow each
 * voice by the number Start returned, where a value above 0 means that it started. Where no device
 * opens, the tests are skipped rather than failed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/sdl/sdl_audio_backend.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// A mono 8-bit WAV of a quiet square wave.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 8000) {
  // One byte per sample, so this count is also the size of the data in bytes: 0.5 s at 8000 Hz
  // gives 4000.
  uint32_t samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  u32(36 + samples);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second, equal to the rate because a mono 8-bit frame is one byte.
  u32(rate);
  u16(1);
  u16(8);
  out << "data";
  u32(samples);
  // 8-bit WAV samples are unsigned with silence at 128, so the wave swings 12 either side. It
  // flips every 20 samples, which is 200 Hz at the default rate.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>((i / 20) % 2 ? 140 : 116));
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing, on any machine
    std::string error;
    backend = SdlAudioBackend::Open(&error);
    if (!backend) GTEST_SKIP() << "no sound device here: " << error;
    WriteWav(dir / "blip.wav", 0.5f);
    WriteWav(dir / "song.wav", 12);
    WriteWav(dir / "rain.wav", 11);
  }
  // A failed load is recorded as a test failure but still returns a clip, with just its name set.
  AudioClip Clip(const std::string& name) {
    std::string error;
    auto loaded = backend->Load(dir / name, &error);
    EXPECT_TRUE(loaded) << error;
    AudioClip clip;
    clip.name = name;
    if (loaded) {
      clip.length = loaded->length;
      clip.handle = loaded->handle;
    }
    return clip;
  }
  test::TempDir dir;
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, ClipsKnowTheirLengthAndVoicesStartAndStop) {
  AudioClip blip = Clip("blip.wav"), song = Clip("song.wav");
  EXPECT_NEAR(blip.length, 0.5f, 0.01f);
  EXPECT_NEAR(song.length, 12, 0.01f);

  int effect = backend->Start(blip, {0.7f, 1, false});
  int music = backend->Start(song, {1, 1, true});
  ASSERT_GT(effect, 0);
  ASSERT_GT(music, 0);
  EXPECT_NE(effect, music);
  EXPECT_TRUE(backend->IsPlaying(effect));
  EXPECT_TRUE(backend->IsPlaying(music));
  backend->SetVolume(music, 0.2f);
  backend->Stop(effect);
  EXPECT_FALSE(backend->IsPlaying(effect));
  EXPECT_TRUE(backend->IsPlaying(music));
  backend->Stop(effect);  // again: ignored
  backend->Stop(music);
  EXPECT_FALSE(backend->IsPlaying(music));
  EXPECT_FALSE(backend->IsPlaying(9999));
}

TEST_F(SdlAudioBackendTest, ASecondLongClipPlaysBesideTheStreamedOne) {
  AudioClip song = Clip("song.wav"), rain = Clip("rain.wav");
  int music = backend->Start(song, {1, 1, true});
  int ambience = backend->Start(rain, {0.4f, 1, true});
  ASSERT_GT(ambience, 0);
  EXPECT_TRUE(backend->IsPlaying(music));
  EXPECT_TRUE(backend->IsPlaying(ambience));
}

TEST_F(SdlAudioBackendTest, PitchedEffectsPlayAndRunningOutOfChannelsDropsOnlyTheExtraOnes) {
  AudioClip blip = Clip("blip.wav");
  std::vector<int> voices;
  // The pitch climbs from 0.98 to 1.019, so no two of the 40 voices ask for the same one.
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Start(blip, {0.7f, 0.98f + 0.001f * i, false}));
  int started = 0;
  // A start that was refused gives no positive number and adds 0 without asking the backend about
  // it.
  for (int v : voices) started += v > 0 && backend->IsPlaying(v);
  EXPECT_GE(started, 13) << "the game's effect players all sound at once";
  EXPECT_LT(started, 40);
}

TEST_F(SdlAudioBackendTest, AFileThatIsNoSoundIsRefusedWithAReason) {
  test::WriteText(dir / "bad.wav", "this is not audio");
  std::string error;
  EXPECT_FALSE(backend->Load(dir / "bad.wav", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
