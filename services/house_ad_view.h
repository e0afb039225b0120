#pragma once
// The objects of the house ads (scenes/house_ads.json): the banner strip, and one full-screen
// panel that shows an interstitial or a rewarded ad. Countdowns run on unscaled time, so a game
// paused underneath (time scale 0) does not hold an ad up for ever.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "services/house_ads.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace services {

class HouseAdView : public engine::Component {
  ENGINE_COMPONENT(HouseAdView)
 public:
  // The banner's height in canvas units; it sits in the space below the design area when the
  // window has that much, else at the bottom edge, under the board's controls.
  float bannerHeight = 96;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return open_ && remaining_ > 0; }  // the countdown
  void OnDestroy() override;

  void Bind(std::weak_ptr<HouseAds> service) { service_ = std::move(service); }

  void ShowBanner(bool show, engine::Color background, const HouseAdCreative* creative);
  void Open(HouseAdFormat format, const std::string& unit, const HouseAdCreative* creative, float seconds);
  bool IsOpen() const { return open_; }
  // The close button: an interstitial closes once its countdown is over. A rewarded ad pressed
  // before its end first says the reward will be lost; a second press closes it with nothing.
  void CloseButton();
  bool IsWarningShown() const { return warned_; }
  // The back key closes an interstitial whose close button is shown, so a player on the keyboard
  // is not held there; it never cuts a rewarded ad short, which would forfeit the reward.
  void BackKey();

 private:
  void Fill(engine::GameObject* card, const HouseAdCreative* creative);
  void ShowCountdown();
  void ShowWarning(bool show);
  void Finish(bool earned);
  // An interstitial's countdown turns into its close button in one place at one size; a
  // rewarded ad shows both at once, side by side as the scene lays them out.
  void PlaceCountdownAndClose(HouseAdFormat format);

  std::weak_ptr<HouseAds> service_;
  engine::GameObject* banner_ = nullptr;
  engine::Image* bannerBack_ = nullptr;
  engine::GameObject* full_ = nullptr;
  engine::GameObject* card_ = nullptr;
  engine::Text* countdown_ = nullptr;
  engine::GameObject* closeButton_ = nullptr;
  engine::Vec2 countdownAt_, countdownSize_, closeAt_, closeSize_;  // as the scene lays them out
  engine::GameObject* progress_ = nullptr;
  engine::Image* progressFill_ = nullptr;
  engine::GameObject* warning_ = nullptr;
  engine::Text* warningText_ = nullptr;
  bool open_ = false;
  bool warned_ = false;
  HouseAdFormat format_ = HouseAdFormat::Interstitial;
  std::string unit_;
  float total_ = 0;
  float remaining_ = 0;
};

}  // namespace services
