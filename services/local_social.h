#pragma once
// The desktop social client: it records its calls in the log and finishes initialising on the
// main loop after a set latency. It has no overlay of its own; SetGameShown stands for one
// (tests, or a host window that is covered and uncovered). Always held by a shared_ptr.
#include <memory>

#include "services/social.h"

namespace services {

class LocalSocial : public Social, public std::enable_shared_from_this<LocalSocial> {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> initComplete, std::function<void(bool shown)> hideGame) override;
  void ActivateApp() override;

  // Unscaled seconds between Init and its completion.
  void SetLatency(float seconds) { latency_ = seconds; }
  // Init throws, as a broken client would.
  void SetInitFailure(bool fail) { failInit_ = fail; }
  // Tells the game its overlay was raised (false) or lowered (true).
  void SetGameShown(bool shown);
  int appStarts() const { return appStarts_; }

 private:
  float latency_ = 0;
  bool failInit_ = false;
  bool initialized_ = false;
  int appStarts_ = 0;
  std::function<void(bool)> hideGame_;
};

}  // namespace services
