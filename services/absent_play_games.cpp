#include "services/absent_play_games.h"

#include "engine/core/log.h"
#include "services/completion_queue.h"

namespace services {

void AbsentPlayGames::Authenticate(std::function<void(bool)> done) {
  // Answered later, as a real service answers: callers may not expect the answer inside the call.
  PostCompletion(0, [done = std::move(done)] {
    engine::Log::Info("saved games: no saved-games service here, so no cloud copy");
    if (done) done(false);
  });
}

}  // namespace services
