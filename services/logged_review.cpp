/*
 * Answers review requests through the completion queue with a fixed outcome, and creates clients
 * through a replaceable maker.
 */
#include "services/logged_review.h"

#include "engine/core/log.h"
#include "services/completion_queue.h"

namespace services {

void LoggedReview::RequestReviewFlow(std::function<void(int error, std::optional<ReviewInfo>)> done) {
  engine::Log::Info("review: a review flow is requested");
  // Copied so that the completion does not touch the client, which may be destroyed before it
  // runs. done is called unchecked, so it must not be empty.
  const int error = error_;
  PostCompletion(latency_, [error, done = std::move(done)] {
    if (error != 0) {
      engine::Log::Info("review: the request failed with error " + std::to_string(error));
      done(error, std::nullopt);
    } else {
      done(0, ReviewInfo{"desktop-review"});
    }
  });
}

void LoggedReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  engine::Log::Info("review: the rating prompt is shown (" + info.id + ")");
  // The callback is queued as it is; it tells only that the flow ended.
  PostCompletion(latency_, std::move(done));
}

namespace {
std::function<std::unique_ptr<ReviewClient>()>& Maker() {
  static std::function<std::unique_ptr<ReviewClient>()> maker;
  return maker;
}
}  // namespace

// Each call gives the caller a new client. Installing an empty maker brings back the desktop one.
std::unique_ptr<ReviewClient> CreateReviewClient() { return Maker() ? Maker()() : std::make_unique<LoggedReview>(); }

void SetReviewClientMaker(std::function<std::unique_ptr<ReviewClient>()> maker) { Maker() = std::move(maker); }

}  // namespace services
