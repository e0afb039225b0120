/*
 * Shows one help bubble at a time and leads the player from it to what it points at. ShowHelpNum
 * picks the page and reactivates the object, so OnEnable lays out that page and restarts the fade.
 * The ways of closing all end in Close, which hands the overlay name back to the list or to
 * nobody. Preferences record which bubbles are done with.
 */
#include "game/browser/popup_main_help.h"

#include <algorithm>

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/browser/list_view.h"
#include "game/browser/main_screen.h"
#include "game/catalogue/utility.h"
#include "game/play/scene_lookup.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(PopupMainHelp);

namespace {
constexpr std::string_view kListViewPath = "Screen/UIResolution/MainScreen/Content/ListView";
}

void PopupMainHelp::DescribeFields(engine::FieldList& fields) { fields.Add("fAniScene", fAniScene); }

void PopupMainHelp::Awake() {
  engine::GameObject* self = gameObject();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  for (int k = 0; k < 3; ++k) obPage[k] = self->Find("Content/Page_" + std::to_string(k + 1));
  goBgtxt1 = self->Find("Content/BgTxt1");
  goBgtxt2 = self->Find("Content/Page_2/BgTxt");
  goBgtxt3 = self->Find("Content/Page_3/BgTxt");
  txtExp1 = engine::FindPart<engine::Text>(goBgtxt1, "txtTitle");
  txtExp2 = engine::FindPart<engine::Text>(goBgtxt2, "txtTitle");
  txtExp3 = engine::FindPart<engine::Text>(goBgtxt3, "txtTitle");
  for (int k = 0; k < 3; ++k) aExp[k] = UiTexts::Get("story.help" + std::to_string(k + 1));
  const int size = Utility::BodyTextSize();
  for (engine::Text* text : {txtExp1, txtExp2, txtExp3})
    if (text) text->fontSize = size;
  // Page 1: only the ring over the Puzzle button opens the list; a press anywhere else on its
  // shade just dismisses the bubble, so it never turns a press on another button into the list.
  for (engine::GameObject* object : {obPage[0] ? obPage[0]->Find("Ring") : nullptr,
                                     obPage[1] ? obPage[1]->Find("Button") : nullptr})
    if (auto* b = object ? object->GetComponent<engine::Button>() : nullptr)
      b->onClick.AddListener([this] { Button_Close(); });
  if (auto* shade = obPage[0] ? obPage[0]->GetComponent<engine::Button>() : nullptr)
    shade->onClick.AddListener([this] { Button_Dismiss(); });
  // Later code uses these parts without checking them again, so one missing part turns off
  // OnEnable and both button handlers.
  set_ = canvasGroup && obPage[0] && obPage[1] && obPage[2] && goBgtxt1 && txtExp1 && txtExp2 && txtExp3;
  if (!set_) {
    engine::Log::Warning("PopupMainHelp: the scene does not give every part of the help bubbles");
    return;
  }
  // Presses are refused until this fade completes, because both button handlers test isFading.
  sceneIn_ = engine::Sequence::Create()
                 .Append(engine::tween::Fade(canvasGroup, 1, fAniScene))
                 .OnComplete([this] { isFading = false; })
                 .SetAutoKill(false)
                 .Pause();
}

void PopupMainHelp::ShowHelpNum(int iType) {
  // Out-of-range requests are pulled in, 0 to page 1 and 7 to page 3, so obPage[iNowPage - 1]
  // stays within the array. It is set before activation because OnEnable reads it.
  iNowPage = std::clamp(iType, 1, 3);
  const std::string previous = ClaimPopup(PopupName::kMainHelp);
  // Asking for another page while the bubble is up finds the bubble's own name. under_ is then
  // kept, so it still names the overlay beneath.
  if (previous != PopupName::kMainHelp) under_ = previous;
  // Switching off first makes OnEnable run again for the new page, and OnDisable cancels a closing
  // timer left by page 3. The new timer is therefore started only after reactivation.
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  if (iNowPage == 3) Invoke("CloseHelpPop", kPage3Time, [this] { CloseHelpPop(); });
}

void PopupMainHelp::OnEnable() {
  if (!set_) return;
  isFading = true;
  canvasGroup->alpha = 0;
  sceneIn_.Restart();
  for (engine::GameObject* page : obPage) page->SetActive(false);
  goBgtxt1->SetActive(iNowPage == 1);
  txtExp1->text = aExp[0];
  txtExp2->text = aExp[1];
  txtExp3->text = aExp[2];
  obPage[iNowPage - 1]->SetActive(true);
}

void PopupMainHelp::OnDisable() { CancelInvoke(); }

void PopupMainHelp::Close() {
  if (goBgtxt1) goBgtxt1->SetActive(false);
  if (obPage[iNowPage - 1]) obPage[iNowPage - 1]->SetActive(false);
  // The key goes back to the list only if the list is still open under the bubble.
  auto* list = FindComponentAt<ListView>(kListViewPath);
  const bool listOpen = under_ == PopupName::kListView && list && list->gameObject()->activeInHierarchy();
  CloseOverlay(*this, PopupName::kMainHelp, listOpen ? PopupName::kListView : PopupName::kNone);
  // Emptied so that a later showing cannot hand the name to a list that was beneath this one.
  under_.clear();
  gameObject()->SetActive(false);
}

void PopupMainHelp::Button_Close() {
  if (isFading || !set_) return;
  isFading = true;
  PlayEffect("basic_button");
  const int page = iNowPage;
  // The bubble is gone and its name handed back before the list or the map reacts to the press.
  Close();
  isFading = false;
  if (page == 2) {
    engine::PlayerPrefs::SetInt("iPopHow2", 0);
    if (auto* list = FindComponentAt<ListView>(kListViewPath)) list->ClcikList(0, -1);
  } else if (page == 1) {
    engine::PlayerPrefs::SetInt("iPopHow1", 0);
    if (auto* map = FindComponentAt<MainScreen>(kMainScreenPath)) map->PuzzleButton();
  }
}

void PopupMainHelp::Button_Dismiss() {
  if (isFading || !set_) return;
  PlayEffect("basic_button");
  if (iNowPage == 1) engine::PlayerPrefs::SetInt("iPopHow1", 0);
  Close();
}

// Counts page 2 as seen, as its own button would, but selects nothing in the list. It does not
// wait for the fade, since the list is going regardless.
void PopupMainHelp::CloseWithList() {
  if (!gameObject()->activeSelf() || iNowPage != 2) return;
  engine::PlayerPrefs::SetInt("iPopHow2", 0);
  Close();
}

// The page 3 timer ends here. No preference is written, because MainScreen clears "iPopHow3"
// before it shows the page.
void PopupMainHelp::CloseHelpPop() {
  if (!gameObject()->activeSelf()) return;
  Close();
}
