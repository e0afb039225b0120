// What playing the current music track costs with nothing else running, on SDL's dummy sound
// device (it mixes in real time, as a sound card would have it): streamed from the file as the
// game plays it, decoded a little at a time, against decoded whole once and mixed from memory.
//   BM_MusicSilent    cpu_ms_per_10s of the process with the device open and nothing playing
//   BM_MusicStreamed  the same while the track plays
//   BM_MusicDecoded   the same, plus decode_ms (decoding it whole once) and decoded_MB
// Each iteration plays the track for 3 s of real time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

constexpr const char* kTrack = RAVELUNE_SOURCE_DIR "/assets/audio/bgm/bgm_1.ogg";
constexpr double kSeconds = 3;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Mixer {
  bool ok = false;
  Mixer() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  ~Mixer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

// Plays for kSeconds of real time per iteration; reports the process's CPU per 10 s.
template <class Play>
void Measure(benchmark::State& state, Play play) {
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    double before = ProcessCpuSeconds();
    play();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    cpu += ProcessCpuSeconds() - before;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(kSeconds);
  }
  state.counters["cpu_ms_per_10s"] = wall > 0 ? cpu / wall * 10000 : 0;
}

void BM_MusicSilent(benchmark::State& state) {
  Mixer mixer;
  if (!mixer.ok) return state.SkipWithError("no mixer");
  Measure(state, [] {});
}
BENCHMARK(BM_MusicSilent)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

void BM_MusicStreamed(benchmark::State& state) {
  Mixer mixer;
  Mix_Music* music = mixer.ok ? Mix_LoadMUS(kTrack) : nullptr;
  if (!music) return state.SkipWithError("no mixer or no track");
  Mix_PlayMusic(music, -1);
  Measure(state, [] {});
  Mix_HaltMusic();
  Mix_FreeMusic(music);
}
BENCHMARK(BM_MusicStreamed)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

void BM_MusicDecoded(benchmark::State& state) {
  Mixer mixer;
  double before = ProcessCpuSeconds();
  Mix_Chunk* chunk = mixer.ok ? Mix_LoadWAV(kTrack) : nullptr;
  double decodeSeconds = ProcessCpuSeconds() - before;
  if (!chunk) return state.SkipWithError("no mixer or no track");
  Mix_PlayChannel(-1, chunk, -1);
  Measure(state, [] {});
  state.counters["decode_ms"] = decodeSeconds * 1000;
  state.counters["decoded_MB"] = chunk->alen / (1024.0 * 1024.0);
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);
}
BENCHMARK(BM_MusicDecoded)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
