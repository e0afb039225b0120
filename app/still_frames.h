#pragma once
// When a windowed loop may sleep: after two frames in a row that drew nothing while the world
// needed no next frame. Two, because an Update may answer in the next frame what a timed step
// changed after it ran; counted afresh after every sleep, since the frame that woke up may be
// such a step.
namespace app {

class StillFrames {
 public:
  // After a frame: whether the loop may now sleep for up to nextFrameIn seconds.
  bool MaySleep(bool drew, double nextFrameIn) {
    still_ = !drew && nextFrameIn > 0 ? still_ + 1 : 0;
    return still_ >= kNeeded;
  }
  void Slept() { still_ = 0; }

 private:
  static constexpr int kNeeded = 2;
  int still_ = 0;
};

}  // namespace app
