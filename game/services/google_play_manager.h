#pragma once
// Asks the store for its rating prompt, and opens the game's store page in a browser.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "services/review.h"

class GooglePlayManager : public engine::Component {
  ENGINE_COMPONENT(GooglePlayManager)
 public:
  // The live manager; none when the scene has no manager.
  static GooglePlayManager* Instance() { return instance_; }

  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void OnDestroy() override;

  // Requests the rating prompt; returns at once, the prompt follows later or not at all.
  void LaunchReview();
  // Opens REVIEW_URL with the platform's URL opener.
  void OpenUrl();
  bool HasStorePage() const { return !REVIEW_URL.empty(); }

  std::string REVIEW_URL;  // this platform's store page from the service configuration; "" for none

 private:
  static inline GooglePlayManager* instance_ = nullptr;
  std::unique_ptr<services::ReviewClient> _reviewManager;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
