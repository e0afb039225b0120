/*
 * Plays the logo animation while the services start one after another, then loads the main scene
 * in the background. Awake builds the animation and Start schedules the service steps and the
 * load. Update holds the loaded scene back until the animation has ended and sign-in is no longer
 * running.
 */
#include "game/shell/splash_scene.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/progress/gpgs_mgr.h"
#include "game/shell/scene_names.h"
#include "services/analytics.h"
#include "services/service_config.h"
#include "services/social.h"

ENGINE_REGISTER_COMPONENT(SplashScene);

namespace {

void ReportAppStart() {
  services::Social& social = services::ActiveSocial();
  // Also serves as the callback of Init, so it checks again that initialisation succeeded before
  // activating.
  if (social.IsInitialized()) social.ActivateApp();
}

// The client's overlay stops the game clock while it covers the game.
void OnGameHidden(bool shown) {
  // The callback can arrive while no world exists, in which case the clock is left alone.
  if (engine::World::HasCurrent()) engine::Time::SetTimeScale(shown ? 1.0f : 0.0f);
}

}  // namespace

void SplashScene::DescribeFields(engine::FieldList& fields) {
  fields.Add("tW", tW);
  fields.Add("tWith", tWith);
  fields.Add("tMe", tMe);
}

void SplashScene::Awake() {
  engine::tween::Reserve(500, 50);
  if (!tW || !tWith || !tMe) {
    engine::Log::Warning("SplashScene: a logo part is missing from the scene; the logo is skipped");
    isFinished = true;
    return;
  }
  namespace tw = engine::tween;
  // Join runs beside the step before it: two seconds for the first two fades, then one for the
  // rotation and the last fade, three in total.
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(tW, 1, 2))
                .Join(tw::Fade(tWith, 1, 2))
                .Append(tw::Rotate(&tW->rectTransform(), {180, 0, 0}, 1))
                .Join(tw::Fade(tMe, 1, 1))
                .OnComplete([this] { isFinished = true; });
}

void SplashScene::Start() {
  engine::Time::SetTargetFrameRate(30);
  isFinished = !sceneIn.IsActive();  // without a logo there is nothing to wait for
  StartSocial();
  // Staggered so that the steps do not all start in one frame. Sign-in begins at 0.4 seconds,
  // before the load at 0.7, so Update first asks about Authenticating after sign-in was requested.
  Invoke("StartAttribution", 0.2f, [this] { StartAttribution(); });
  Invoke("StartAnalytics", 0.3f, [this] { StartAnalytics(); });
  Invoke("StartSignIn", 0.4f, [this] { StartSignIn(); });
  Invoke("StartLoadingMain", 0.7f, [this] { StartLoadingMain(); });
}

void SplashScene::StartSocial() {
  // A failure is logged and swallowed, so the remaining start-up steps still get scheduled.
  try {
    services::Social& social = services::ActiveSocial();
    if (social.IsInitialized())
      social.ActivateApp();
    else
      social.Init(ReportAppStart, OnGameHidden);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("social: initialisation failed: ") + e.what());
  }
}

void SplashScene::StartAttribution() {
  services::ServiceConfig config = services::LoadServiceConfig(engine::AssetPath(kServiceConfig));
  // The client keeps a host object for the whole run.
  engine::GameObject* host = engine::GameObject::Create("AttributionHost");
  engine::World::Current().DontDestroyOnLoad(host);
  services::ActiveAttribution().Start(config.attribution);
}

void SplashScene::StartAnalytics() {
  services::ActiveAnalytics();
  engine::Log::Info("analytics: ready");
}

void SplashScene::StartSignIn() { GPGSMgr::Instance().Authenticate(); }

void SplashScene::StartLoadingMain() {
  loading_ = engine::World::Current().scenes().LoadSceneAsync(kMainScene);
  // Keeps the main scene from taking over as soon as it is loaded; Update lifts this.
  loading_->allowSceneActivation = false;
}

void SplashScene::Update() {
  if (!loading_ || loading_->isDone()) return;
  // Tests progress rather than isDone, because a load whose activation is held back does not
  // finish.
  if (loading_->progress() >= 0.9f && !GPGSMgr::Instance().Authenticating() && isFinished)
    loading_->allowSceneActivation = true;
}
