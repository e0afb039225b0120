#pragma once
// Game clock of the current world. Scaled time stops when timeScale is 0.
namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled seconds of the current frame
  static float unscaledDeltaTime();  // real seconds of the current frame
  static float time();               // scaled seconds since the world started
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
  static int targetFrameRate();  // the frame-rate cap; 30 unless set
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
