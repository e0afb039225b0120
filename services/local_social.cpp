/*
 * Completes Init through the completion queue, passes overlay changes to the game's callback, and
 * holds the one social client the program shares.
 */
#include "services/local_social.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "services/completion_queue.h"

namespace services {

// An Init set to fail throws before it stores or posts anything. Otherwise hideGame is kept at
// once, so SetGameShown reaches the game even before initialising completes.
void LocalSocial::Init(std::function<void()> initComplete, std::function<void(bool)> hideGame) {
  if (failInit_) throw std::runtime_error("social client could not start");
  engine::Log::Info("social: initialising");
  hideGame_ = std::move(hideGame);
  PostCompletion(latency_, [self = weak_from_this(), initComplete = std::move(initComplete)] {
    auto client = self.lock();
    if (!client) return;
    // Set before the callback, which may ask IsInitialized.
    client->initialized_ = true;
    engine::Log::Info("social: initialised");
    if (initComplete) initComplete();
  });
}

void LocalSocial::ActivateApp() {
  ++appStarts_;
  engine::Log::Info("social: app start reported");
}

void LocalSocial::SetGameShown(bool shown) {
  if (hideGame_) hideGame_(shown);
}

namespace {
std::shared_ptr<Social>& InstalledSocial() {
  static std::shared_ptr<Social> social;
  return social;
}
}  // namespace

void SetSocial(std::shared_ptr<Social> social) { InstalledSocial() = std::move(social); }

// Makes a default client when none is installed. SetSocial can end the life of the object behind
// this reference, so fetch it anew rather than keep it.
Social& ActiveSocial() {
  if (!InstalledSocial()) InstalledSocial() = std::make_shared<LocalSocial>();
  return *InstalledSocial();
}

}  // namespace services
