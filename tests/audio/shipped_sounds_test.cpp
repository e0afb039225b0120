// Every sound the main scene names ships under assets/audio, decodes through the game's own audio
// backend, has a length that fits its use, stays inside its loudness without clipping, rumble under
// 20 Hz or a DC offset, and loops without a click; each chapter's ambience sits under its music.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/clip_length.h"
#include "engine/sdl/sdl_audio_backend.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/sound_tables.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
const fs::path kAudio = fs::path(RAVELUNE_SOURCE_DIR) / "assets/audio";

struct Kind {
  const char* folder;
  float minSeconds, maxSeconds;
  float minRmsDb, maxRmsDb;  // -99: no lower bound
  float maxPeakDb;
};
const Kind kMusic{"bgm", 60, 200, -23, -17, -1};
// Each ambience is as loud as the volume the game plays it at needs (see AmbienceSitsUnderTheMusic).
const Kind kAmbience{"nature", 30, 60, -35, -10, -1};
const Kind kRain{"rain", 30, 60, -22, -15, -1};
const Kind kEffect{"efx", 0.03f, 4.5f, -40, -99, -3};

struct Named {
  std::string name;
  const Kind* kind;
  bool loops;
};

// The names as the SoundMgr object of the main scene lists them. Loops: the ambience, the rain and
// the title music (bgm_1, played looping by PlayBgmStart).
std::vector<Named> SoundNames() {
  std::ifstream in(fs::path(RAVELUNE_SOURCE_DIR) / "assets/scenes/Main.json");
  auto scene = nlohmann::json::parse(in, nullptr, true, true);
  std::vector<Named> out;
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
    if (node.is_array()) {
      for (auto& n : node) visit(n);
      return;
    }
    if (!node.is_object()) return;
    for (auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "SoundMgr") continue;
      for (auto& n : c["efxNames"]) out.push_back({n, &kEffect, false});
      for (auto& n : c["bgmNames"]) out.push_back({n, &kMusic, n == "bgm_1"});
      for (auto& n : c["natureNames"]) out.push_back({n, &kAmbience, true});
      out.push_back({c["rainName"], &kRain, true});
    }
    visit(node.value("children", nlohmann::json::array()));
  };
  visit(scene);
  return out;
}

float Db(double amplitude) { return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9))); }

struct Measure {
  float rmsDb, peakDb;
  int seamStep = 0;           // largest jump of a channel from the last frame to the first, 16-bit units
  int bigStep = 0;            // what the sound's own sample-to-sample steps reach (all but the top 0.1 %)
  float seamLevelJumpDb = 0;  // RMS of the last half second against the first
  int fullScale = 0;          // samples at the 16-bit limit: clipped
  double below20HzShare = 0;  // of the whole energy
  double dc[2] = {0, 0};      // mean of each channel, full scale = 1
};

// Low-pass at 20 Hz, two second-order Butterworth sections: what of a channel lies below 20 Hz.
class Below20Hz {
 public:
  Below20Hz() {
    const double w = 2 * M_PI * 20 / 44100, alpha = std::sin(w) / (2 * std::sqrt(0.5)), a0 = 1 + alpha;
    b0_ = (1 - std::cos(w)) / 2 / a0;
    b1_ = 2 * b0_;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    for (auto& z : stage_) {
      double y = b0_ * x + b1_ * z[0] + b0_ * z[1] - a1_ * z[2] - a2_ * z[3];
      z = {x, z[0], y, z[2]};
      x = y;
    }
    return x;
  }

 private:
  double b0_, b1_, a1_, a2_;
  std::array<std::array<double, 4>, 2> stage_{};  // x[n-1], x[n-2], y[n-1], y[n-2] of each section
};

Measure Analyse(const Mix_Chunk& chunk) {
  const auto* s = reinterpret_cast<const Sint16*>(chunk.abuf);
  size_t frames = chunk.alen / 4;
  Measure m{};
  double sum = 0;
  int peak = 0;
  std::vector<int> steps;
  steps.reserve(frames * 2);
  Below20Hz low[2];
  double lowSum = 0;
  for (size_t i = 0; i < frames * 2; ++i) {
    sum += double(s[i]) * s[i];
    peak = std::max(peak, std::abs(int(s[i])));
    if (i >= 2) steps.push_back(std::abs(s[i] - s[i - 2]));
    m.fullScale += s[i] >= 32767 || s[i] <= -32767;
    m.dc[i % 2] += s[i] / 32768.0 / double(frames);
    double l = low[i % 2](s[i]);
    lowSum += l * l;
  }
  m.below20HzShare = lowSum / std::max(sum, 1.0);
  auto at = steps.begin() + static_cast<long>(steps.size() * 0.999);
  std::nth_element(steps.begin(), at, steps.end());
  m.bigStep = *at;
  m.rmsDb = Db(std::sqrt(sum / (frames * 2)) / 32768);
  m.peakDb = Db(peak / 32768.0);
  for (int c = 0; c < 2; ++c) m.seamStep = std::max(m.seamStep, std::abs(s[c] - s[(frames - 1) * 2 + c]));
  size_t window = std::min<size_t>(22050, frames / 2);
  auto rms = [&](size_t from) {
    double e = 0;
    for (size_t i = from * 2; i < (from + window) * 2; ++i) e += double(s[i]) * s[i];
    return std::sqrt(e / (window * 2)) / 32768;
  };
  m.seamLevelJumpDb = std::abs(Db(rms(0)) - Db(rms(frames - window)));
  return m;
}

class ShippedSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // plays into nothing, so it opens on any machine
    std::string error;
    backend = SdlAudioBackend::Open(&error);
    ASSERT_TRUE(backend) << error;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
  }
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(ShippedSounds, EveryNamedSoundDecodesWithItsLengthLoudnessAndSeam) {
  auto names = SoundNames();
  ASSERT_EQ(names.size(), 24u);
  for (const auto& [name, kind, loops] : names) {
    SCOPED_TRACE(name);
    fs::path file = kAudio / kind->folder / (name + ".ogg");
    ASSERT_TRUE(fs::exists(file)) << file;

    std::string error;
    auto loaded = backend->Load(file, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_GE(loaded->length, kind->minSeconds);
    EXPECT_LE(loaded->length, kind->maxSeconds);
    // Without a device the game schedules the next track by the length read from the headers.
    auto headerLength = ReadClipLength(file, &error);
    ASSERT_TRUE(headerLength) << error;
    EXPECT_NEAR(*headerLength, loaded->length, 0.01f);

    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    Measure m = Analyse(*chunk);
    // Decoded whole (as an ambience under streamed music is), it ends where its length says.
    EXPECT_NEAR(chunk->alen / 4.0 / 44100, loaded->length, 0.001);
    Mix_FreeChunk(chunk);
    EXPECT_LE(m.peakDb, kind->maxPeakDb);
    EXPECT_EQ(m.fullScale, 0) << "clipped samples";
    EXPECT_LE(m.below20HzShare, 0.02) << "energy under 20 Hz that no speaker plays";
    EXPECT_LE(std::abs(m.dc[0]), 0.001) << "DC offset on the left";
    EXPECT_LE(std::abs(m.dc[1]), 0.001) << "DC offset on the right";
    EXPECT_GE(m.rmsDb, kind->minRmsDb);
    if (kind->maxRmsDb > -99) {
      EXPECT_LE(m.rmsDb, kind->maxRmsDb);
    }
    if (loops) {
      EXPECT_LE(m.seamStep, m.bigStep) << "a click where the loop starts again";
    }
    // A bed of sound keeps its level over the seam; the title music may start its bar afresh.
    if (loops && kind != &kMusic) {
      EXPECT_LE(m.seamLevelJumpDb, 3) << "the level jumps where the loop starts again";
    }
  }
}

// RMS in dBFS of a shipped file, decoded whole once.
float RmsDb(const fs::path& file) {
  static std::map<fs::path, float> known;
  if (auto it = known.find(file); it != known.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    ADD_FAILURE() << file << ": " << Mix_GetError();
    return -99;
  }
  float db = Analyse(*chunk).rmsDb;
  Mix_FreeChunk(chunk);
  return known[file] = db;
}

// The shipped file of the nth sound the scene lists in a folder (the position SoundMgr plays it by).
fs::path NthFile(const std::vector<Named>& names, const std::string& folder, size_t nth) {
  std::vector<std::string> inFolder;
  for (const auto& n : names)
    if (n.kind->folder == folder) inFolder.push_back(n.name);
  return kAudio / folder / (inFolder.at(nth) + ".ogg");
}

// On the chapter map the ambience is a bed under the music: heard on a laptop's speakers, never
// competing with the tune. At the volumes the game plays them with, it sits 10 to 14 dB under the
// mean of the chapter's playlist.
TEST_F(ShippedSounds, AmbienceSitsUnderTheMusicOfEachChapter) {
  auto names = SoundNames();
  auto file = [&](const std::string& folder, size_t nth) { return NthFile(names, folder, nth); };
  for (int chapter = 1; chapter <= 10; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    double music = 0;
    const auto& playlist = BgmGroups().at(BgmGroupForChapter(chapter));
    for (int track : playlist) music += RmsDb(file("bgm", track)) + Db(SoundMgr::bgmVolume);
    music /= playlist.size();
    NatureAmbience nature = NatureForChapter(chapter);
    float ambience = RmsDb(file("nature", nature.clip)) + Db(nature.volume);
    EXPECT_GE(music - ambience, 10);
    EXPECT_LE(music - ambience, 14);
  }
}

// A player stays in a chapter for many boards while its playlist goes round, so every piece on it
// develops over about two and a half minutes, and none comes back sooner than that: a short piece
// played over and over is heard as a loop.
TEST(ShippedSoundFiles, EachChaptersMusicTakesMinutesToComeRound) {
  auto names = SoundNames();
  for (int chapter = 1; chapter <= 10; ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    const auto& playlist = BgmGroups().at(BgmGroupForChapter(chapter));
    std::vector<float> seconds;
    for (int track : playlist) {
      std::string error;
      auto length = ReadClipLength(NthFile(names, "bgm", track), &error);
      ASSERT_TRUE(length) << error;
      EXPECT_GE(*length, 140) << "track " << track;
      seconds.push_back(*length);
    }
    // From the start of each track to its next start, going round the playlist.
    for (size_t i = 0; i < playlist.size(); ++i) {
      float untilAgain = 0;
      size_t j = i;
      do {
        untilAgain += seconds[j];
        j = (j + 1) % playlist.size();
      } while (playlist[j] != playlist[i]);
      EXPECT_GE(untilAgain, 150) << "track " << playlist[i] << " comes round again";
    }
  }
}

TEST(ShippedSoundFiles, AllTogetherFitTheDownloadBudget) {
  uintmax_t bytes = 0;
  for (auto& e : fs::recursive_directory_iterator(kAudio))
    if (e.is_regular_file()) bytes += e.file_size();
  EXPECT_LE(bytes, 15u * 1024 * 1024);
}

}  // namespace
}  // namespace engine
