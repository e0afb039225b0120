#pragma once
// The first scene: a 3 s logo while the outside clients start one after another and the main
// scene loads in the background. The main scene takes over once the logo has finished, the load
// waits at 0.9 and no cloud sign-in is under way.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/tween/tween.h"

namespace engine {
class AsyncOperation;
class Image;
}  // namespace engine

class SplashScene : public engine::Component {
  ENGINE_COMPONENT(SplashScene)
 public:
  static constexpr const char* kServiceConfig = "config/services.json";

  bool isFinished = false;
  engine::Sequence sceneIn;
  // The three parts of the logo, placed transparent.
  engine::Image* tW = nullptr;
  engine::Image* tWith = nullptr;
  engine::Image* tMe = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;  // the loading routine

  // The steps scheduled by Start.
  void StartAttribution();
  void StartAnalytics();
  void StartSignIn();
  void StartLoadingMain();

  const engine::AsyncOperation* loading() const { return loading_; }

 private:
  void StartSocial();
  engine::AsyncOperation* loading_ = nullptr;
};
