#pragma once
// The social/advertising client the splash starts: it is initialised once, told of every app
// start, and may cover the game with its own overlay, announcing it through the hide-game callback.
#include <functional>
#include <memory>

namespace services {

class Social {
 public:
  virtual ~Social() = default;
  virtual bool IsInitialized() const = 0;
  // initComplete runs once the client is set up; hideGame(shown) runs whenever the client's
  // overlay covers the game (shown false) or gives it back (shown true). May throw.
  virtual void Init(std::function<void()> initComplete, std::function<void(bool shown)> hideGame) = 0;
  // Reports an app start.
  virtual void ActivateApp() = 0;
};

// The client in use; when none is installed, the first use makes the desktop one.
void SetSocial(std::shared_ptr<Social> social);
Social& ActiveSocial();

}  // namespace services
