/*
 * Draws the house ads: a banner, and one full-screen card with a countdown and a close button,
 * shared by interstitial and rewarded ads. Awake finds the parts and remembers their layout, Open
 * starts an ad, Update counts it down, and Finish hides it and reports to the service whether a
 * reward was earned. The format and the remaining time together decide what ShowCountdown displays
 * and what CloseButton allows. The service is held weakly, so each use locks it first and does
 * without it when it is gone.
 */
#include "services/house_ad_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fill_number.h"
#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace services {

ENGINE_REGISTER_COMPONENT(HouseAdView);

void HouseAdView::DescribeFields(engine::FieldList& fields) { fields.Add("bannerHeight", bannerHeight); }

void HouseAdView::Awake() {
  engine::GameObject* self = gameObject();
  banner_ = engine::FindPart<engine::GameObject>(self, "Banner");
  bannerBack_ = engine::FindPart<engine::Image>(self, "Banner");
  full_ = engine::FindPart<engine::GameObject>(self, "FullScreen");
  card_ = engine::FindPart<engine::GameObject>(self, "FullScreen/Card");
  countdown_ = engine::FindPart<engine::Text>(self, "FullScreen/Countdown/Text");
  closeButton_ = engine::FindPart<engine::GameObject>(self, "FullScreen/BtnClose");
  progress_ = engine::FindPart<engine::GameObject>(self, "FullScreen/Progress");
  progressFill_ = engine::FindPart<engine::Image>(self, "FullScreen/Progress/Fill");
  warning_ = engine::FindPart<engine::GameObject>(self, "FullScreen/Warning");
  warningText_ = engine::FindPart<engine::Text>(self, "FullScreen/Warning/Text");
  if (!banner_ || !full_ || !card_ || !countdown_ || !closeButton_ || !progress_ || !progressFill_ || !warning_ ||
      !warningText_)
    engine::Log::Warning("house ads: " + self->Path() + " lacks some of its parts; those stay blank");
  if (auto* button = closeButton_ ? closeButton_->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([this] { CloseButton(); });
  // Opening an ad moves and resizes these two, so the layout they were built with is read here,
  // before the first one. If either is missing, PlaceCountdownAndClose returns early and the
  // values go unused.
  if (countdown_ && closeButton_) {
    const engine::RectTransform& pill = countdown_->gameObject()->parent()->rectTransform();
    countdownAt_ = pill.anchoredPosition;
    countdownSize_ = pill.sizeDelta;
    closeAt_ = closeButton_->rectTransform().anchoredPosition;
    closeSize_ = closeButton_->rectTransform().sizeDelta;
  }
  if (banner_) {
    banner_->rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Vertical, bannerHeight);
    banner_->SetActive(false);
  }
  if (full_) full_->SetActive(false);
  ShowWarning(false);
}

void HouseAdView::OnDestroy() {
  if (auto service = service_.lock()) service->ViewGone(this);
}

void HouseAdView::Fill(engine::GameObject* card, const HouseAdCreative* creative) {
  if (auto* picture = engine::FindPart<engine::RawImage>(card, "Picture")) {
    picture->SetTexture(creative ? creative->picture : nullptr);
    picture->gameObject()->SetActive(creative && creative->picture);
  }
  if (auto* title = engine::FindPart<engine::Text>(card, "Title")) title->text = creative ? creative->title : "";
  if (auto* line = engine::FindPart<engine::Text>(card, "Line")) line->text = creative ? creative->line : "";
  if (auto service = service_.lock())
    if (auto* tag = engine::FindPart<engine::Text>(card, "Tag/Text")) tag->text = service->texts().tag;
}

void HouseAdView::ShowBanner(bool show, engine::Color background, const HouseAdCreative* creative) {
  if (!banner_) return;
  // The card is filled only when going from hidden to shown; repeated calls while it is up keep
  // the same creative and colour.
  if (show && !banner_->activeSelf()) {
    if (bannerBack_) bannerBack_->color = background;
    Fill(banner_->Find("Card"), creative);
  }
  banner_->SetActive(show);
}

void HouseAdView::Open(HouseAdFormat format, const std::string& unit, const HouseAdCreative* creative, float seconds) {
  format_ = format;
  unit_ = unit;
  // A negative duration becomes 0, which lets an interstitial be closed at once.
  total_ = remaining_ = std::max(seconds, 0.0f);
  open_ = true;
  ShowWarning(false);
  Fill(card_, creative);
  if (progress_) progress_->SetActive(format == HouseAdFormat::Rewarded);
  PlaceCountdownAndClose(format);
  if (auto service = service_.lock())
    if (auto* label = engine::FindPart<engine::Text>(closeButton_, "Text")) label->text = service->texts().close;
  if (full_) {
    full_->SetActive(true);
    // Above the banner and everything drawn before.
    full_->SetAsLastSibling();
  }
  ShowCountdown();
}

// An interstitial shows the countdown and then the close button in its place, so they share one
// spot and one size. A rewarded ad shows both together, so each gets its own. Everything is set on
// every open because the last ad may have been of the other format.
void HouseAdView::PlaceCountdownAndClose(HouseAdFormat format) {
  if (!countdown_ || !closeButton_) return;
  engine::RectTransform& pill = countdown_->gameObject()->parent()->rectTransform();
  engine::RectTransform& close = closeButton_->rectTransform();
  const bool together = format == HouseAdFormat::Interstitial;
  pill.anchoredPosition = together ? closeAt_ : countdownAt_;
  pill.sizeDelta = countdownSize_;
  close.anchoredPosition = closeAt_;
  close.sizeDelta = together ? countdownSize_ : closeSize_;
}

void HouseAdView::ShowCountdown() {
  auto service = service_.lock();
  // Rounded up, so 4.2 seconds left reads 5 and 0 is reached only when the time is over.
  int seconds = static_cast<int>(std::ceil(remaining_));
  bool rewarded = format_ == HouseAdFormat::Rewarded;
  if (countdown_ && service) {
    const HouseAdTexts& texts = service->texts();
    if (rewarded)
      countdown_->text = remaining_ > 0 ? engine::FillNumber(texts.rewardIn, seconds) : texts.rewardEarned;
    else
      countdown_->text = engine::FillNumber(texts.closeIn, seconds);
    countdown_->gameObject()->parent()->SetActive(rewarded || remaining_ > 0);
  }
  // An interstitial can be closed once its countdown is over; a rewarded ad at any time.
  if (closeButton_) closeButton_->SetActive(rewarded || remaining_ <= 0);
  // With 10 seconds in all and 4 left the bar is 0.6 full; a zero total counts as full and avoids
  // dividing by zero.
  if (progressFill_) progressFill_->fillAmount = total_ > 0 ? 1 - remaining_ / total_ : 1;
}

void HouseAdView::Update() {
  if (!open_ || remaining_ <= 0) return;
  remaining_ = std::max(0.0f, remaining_ - engine::Time::unscaledDeltaTime());
  ShowCountdown();
  if (remaining_ <= 0 && format_ == HouseAdFormat::Rewarded) Finish(true);
}

void HouseAdView::ShowWarning(bool show) {
  warned_ = show;
  if (show && warningText_)
    if (auto service = service_.lock()) warningText_->text = service->texts().closeWarning;
  if (warning_) warning_->SetActive(show);
}

void HouseAdView::CloseButton() {
  if (!open_) return;
  if (format_ == HouseAdFormat::Interstitial && remaining_ > 0) return;
  // Update finishes a rewarded ad the moment its time runs out, so a press finds it earned only
  // when it was opened with zero seconds.
  const bool earned = format_ == HouseAdFormat::Rewarded && remaining_ <= 0;
  // The first early press only tells the player what closing costs.
  if (format_ == HouseAdFormat::Rewarded && !earned && !warned_) {
    ShowWarning(true);
    return;
  }
  Finish(earned);
}

void HouseAdView::BackKey() {
  // A rewarded ad ignores the back key; for an interstitial it acts as the close button, so it
  // does nothing during the countdown.
  if (open_ && format_ == HouseAdFormat::Interstitial) CloseButton();
}

void HouseAdView::Finish(bool earned) {
  // The view is closed before the service hears of it, so an ad opened from within Closed is not
  // hidden again here.
  open_ = false;
  ShowWarning(false);
  if (full_) full_->SetActive(false);
  if (auto service = service_.lock()) service->Closed(format_, unit_, earned);
}

}  // namespace services
