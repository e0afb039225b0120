#pragma once
// Advances every playing AudioSource once per frame, before any component's Update, so every
// Update of a frame sees the same playing state.
#include <vector>

#include "engine/core/world.h"

namespace engine {

class AudioSource;

class AudioSystem : public System {
 public:
  ~AudioSystem() override;
  int order() const override { return -100; }
  void Tick() override;
  void OnSkipped(double realSeconds) override;  // the sources played on meanwhile
  int playingCount() const { return static_cast<int>(playing_.size()); }

 private:
  friend class AudioSource;
  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  void AdvanceAll(float realSeconds);
  std::vector<AudioSource*> playing_;
};

}  // namespace engine
