#pragma once
// The desktop review service: there is no store to rate in, so a request is recorded in the log
// and completes on the main loop a moment later, as the store's would; an error can be set.
#include "services/review.h"

namespace services {

class LoggedReview : public ReviewClient {
 public:
  explicit LoggedReview(int error = 0, float latencySeconds = 0.3f) : error_(error), latency_(latencySeconds) {}
  void RequestReviewFlow(std::function<void(int error, std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

 private:
  int error_;
  float latency_;
};

}  // namespace services
