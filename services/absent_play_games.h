#pragma once
// Where the platform has no saved-games service (the browser): every sign-in fails as a refused
// one does, so the game keeps its progress to itself and offers no cloud copy.
#include "services/saved_games.h"

namespace services {

class AbsentPlayGames : public PlayGamesPlatform {
 public:
  void Initialize(const PlayGamesClientConfiguration&) override {}
  void Activate() override {}
  bool IsAuthenticated() const override { return false; }
  void Authenticate(std::function<void(bool success)> done) override;
  SavedGameClient* SavedGame() override { return nullptr; }
};

}  // namespace services
