#pragma once
// The store's in-app review service: create a client, request a review flow (it completes later,
// on the main loop, with an error code or the review info), then launch the flow with that info.
// Whether a prompt shows, or what the player does with it, is never reported back.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

struct ReviewInfo {
  std::string id;
};

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  // error 0 with an info, or a non-zero error and none. May throw.
  virtual void RequestReviewFlow(std::function<void(int error, std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

// Makes a new client; the desktop one unless another maker is installed (tests).
std::unique_ptr<ReviewClient> CreateReviewClient();
void SetReviewClientMaker(std::function<std::unique_ptr<ReviewClient>()> maker);

}  // namespace services
