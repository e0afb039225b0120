#pragma once
// The cloud copy of the progress: one saved game, "save_data", in the saved-games service. Every
// failure is silent; the game works offline and local progress stays authoritative.
#include <functional>
#include <optional>
#include <string>

#include "game/shell/singleton.h"
#include "services/saved_games.h"

class GPGSMgr : public Singleton<GPGSMgr> {
  friend class Singleton<GPGSMgr>;

 public:
  static constexpr const char* SAVE_FILE_NAME = "save_data";

  // A sign-in started by Authenticate is under way.
  bool Authenticating() const { return authenticating_; }
  bool Authenticated() const;
  services::SavedGameClient* SavedGame() const;

  // Signs the player in unless signed in or signing in already (then the callback never runs).
  void Authenticate(std::function<void(bool success)> callback = nullptr);
  // Uploads saveData as UTF-8 when signed in; onCloudSaved gets whether the commit succeeded.
  void SaveCloud(const std::string& saveData, std::function<void(bool success)> onCloudSaved = nullptr);
  // Downloads the text when signed in; onCloudLoaded gets it, or nullopt when it cannot be read.
  void LoadCloud(std::function<void(std::optional<std::string> cloudData)> onCloudLoaded);

 private:
  GPGSMgr() = default;
  bool authenticating_ = false;
};
