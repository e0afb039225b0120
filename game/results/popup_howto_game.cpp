/*
 * Leads the player through the tutorial pages over the board. Awake sorts the covers, wires the
 * NEXT buttons and builds the page tables and fades, and OnEnable then starts again at page 0.
 * currentPage indexes pages, dirList and checkLines alike, so the visible page, the required line
 * and the covers follow from that one number. OpenNextPage moves it forward, while Update lays the
 * covers again when the board has moved and ends the tutorial on the chapter map.
 */
#include "game/results/popup_howto_game.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/catalogue/utility.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(PopupHowtoGame);

namespace {

constexpr int kEnglishSize = 30;
constexpr int kKoreanSize = 24;

struct CanvasRect {
  float left, bottom, right, top;
};

// Two opposite corners are enough for an upright rectangle: corner 0 is taken as bottom left and
// corner 2 as top right.
CanvasRect CanvasRectOf(const engine::RectTransform& rt) {
  engine::Vec2 c[4];
  rt.GetCanvasCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Lays target over a rectangle of the canvas (no rotation anywhere above it).
void Cover(engine::RectTransform* target, CanvasRect area) {
  if (!target) return;
  // A line at the board's edge leaves no room on one side. That cover is switched off instead of
  // being given a zero or negative size.
  const bool empty = area.right - area.left <= 0 || area.top - area.bottom <= 0;
  target->gameObject()->SetActive(!empty);
  if (empty) return;
  // The area is in canvas units but size and position are set in the parent's space, so both
  // corners are converted and the size is their difference there.
  engine::RectTransform* parent = target->parent();
  engine::Vec2 from = parent ? parent->CanvasToLocal({area.left, area.bottom}) : engine::Vec2{area.left, area.bottom};
  engine::Vec2 to = parent ? parent->CanvasToLocal({area.right, area.top}) : engine::Vec2{area.right, area.top};
  // With the pivot in the bottom left corner, the converted corner can serve directly as the
  // position.
  target->pivot = {0, 0};
  target->SetSize({to.x - from.x, to.y - from.y});
  target->SetLocalPosition(from);
}

}  // namespace

void PopupHowtoGame::DescribeFields(engine::FieldList& f) {
  f.Add("playScreen", playScreen);
  f.Add("pages", pages);
  f.Add("infoTexts", infoTexts);
  f.Add("masks", masks);
  f.Add("fAniScene", fAniScene);
}

void PopupHowtoGame::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  if (engine::GameObject* container = gameObject()->Find("Container"))
    canvasGroup = container->GetComponent<engine::CanvasGroup>();
  // Sorted by object name: "CoverBar" goes over the button bar, and the rest keep their order in
  // masks. PlaceCovers uses the first two of those.
  for (engine::GameObject* mask : masks) {
    if (!mask) continue;
    if (mask->name() == "CoverBar")
      barCover_ = &mask->rectTransform();
    else
      boardCovers_.push_back(&mask->rectTransform());
  }
  if (engine::GameObject* frame = gameObject()->Find("Container/LineFrame")) lineFrame_ = &frame->rectTransform();
  for (engine::GameObject* page : pages) {
    if (!page) continue;
    // A page without BtnNext gets no listener here and moves on through a direct call to
    // OpenNextPage.
    if (engine::GameObject* next = page->Find("BtnNext"))
      if (auto* button = next->GetComponent<engine::Button>()) button->onClick.AddListener([this] { NextButton(); });
  }
  BuildScript();
  BuildSequences();
  SetTexts();
}

// Fills two tables indexed by page. A line is five (row, column, required) cells: column(1, {1, 1,
// 1, 0, 1}) gives (0,1,1), (1,1,1), (2,1,1), (3,1,0), (4,1,1). Pages without a line hold one cell
// of -1.
void PopupHowtoGame::BuildScript() {
  const std::array<int, 3> none{-1, -1, -1};
  auto column = [](int c, std::array<int, 5> required) {
    CheckLine line;
    for (int r = 0; r < 5; ++r) line.push_back({r, c, required[r]});
    return line;
  };
  auto row = [](int r, std::array<int, 5> required) {
    CheckLine line;
    for (int c = 0; c < 5; ++c) line.push_back({r, c, required[c]});
    return line;
  };
  // Must agree with checkLines entry by entry: "Y" goes with a column, "X" with a row, and an
  // empty string with no line. Page 6, for instance, pairs "X" with row 3. Page 9 has no entry in
  // either table.
  dirList = {"", "", "Y", "", "Y", "Y", "X", "Y", "X"};
  checkLines = {{none},
                {none},
                column(2, {1, 1, 1, 1, 1}),
                {none},
                column(1, {1, 1, 1, 0, 1}),
                column(3, {1, 1, 1, 1, 0}),
                row(3, {0, 0, 1, 1, 1}),
                column(4, {0, 0, 1, 1, 0}),
                row(1, {1, 1, 1, 1, 0})};
}

// Both fades are kept after they finish so that Restart can play them again. Without the opacity
// group neither is built, and OnEnable and OpenNextPage then go on without a fade.
void PopupHowtoGame::BuildSequences() {
  if (!canvasGroup) {
    engine::Log::Warning("PopupHowtoGame: " + gameObject()->Path() + "/Container needs an opacity group");
    return;
  }
  namespace tw = engine::tween;
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(canvasGroup, 1, fAniScene))
                .OnComplete([this] {
                  // The play screen's flag is cleared together with this popup's own; OnEnable
                  // does the same when there is no fade to wait for.
                  if (playScreen) playScreen->isFading = false;
                  isFading = false;
                })
                .SetAutoKill(false)
                .Pause();
  sceneOut = engine::Sequence::Create()
                 .Append(tw::Fade(canvasGroup, 0, fAniScene))
                 .OnComplete([this] { Close(); })
                 .SetAutoKill(false)
                 .Pause();
}

void PopupHowtoGame::SetTexts() {
  const int language = Utility::GetLanguage();
  for (int i = 0; i < static_cast<int>(infoTexts.size()); ++i) {
    if (!infoTexts[i]) continue;
    // The key carries the index in the list, so infoTexts[3] takes "tutorial.text3". An empty slot
    // is skipped without shifting the later numbers.
    infoTexts[i]->text = UiTexts::Get("tutorial.text" + std::to_string(i), language);
    infoTexts[i]->fontSize = language == 1 ? kKoreanSize : kEnglishSize;
  }
}

void PopupHowtoGame::OnEnable() {
  ClaimPopup(PopupName::kHowto);
  // Holds NextButton back until the fade in has finished.
  isFading = true;
  currentPage = 0;
  // Hides the pages an earlier run may have left showing.
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) ShowPage(i, i == 0);
  PlaceCovers();
  if (!sceneIn.IsActive()) {
    isFading = false;
    if (playScreen) playScreen->isFading = false;
    return;
  }
  canvasGroup->alpha = 0;
  sceneIn.Restart();
}

void PopupHowtoGame::Update() {
  // Whichever way the board was left for the chapter map (pause's EXIT, the clear screen before
  // NEXT on the closing page), the tutorial ends with it.
  ScreenMgr* screens = ScreenMgr::Instance();
  if (screens && screens->ActiveScreen && screens->ActiveScreen->id == ScreenMgr::ScreenId::Main) {
    EndTutorial();
    return;
  }
  if (!playScreen || !playScreen->goBoardPos) return;
  const CanvasRect b = CanvasRectOf(playScreen->goBoardPos->rectTransform());
  // An exact comparison is enough, because PlaceCovers stores the same corner values. It stores
  // them before its early returns, so a page without board covers does not lay them again on every
  // update.
  if (std::array<float, 4>{b.left, b.bottom, b.right, b.top} != coveredBoard_) PlaceCovers();
}

std::string PopupHowtoGame::GetMoveDir() const {
  return currentPage >= 0 && currentPage < static_cast<int>(dirList.size()) ? dirList[currentPage] : "";
}

// Beyond the table it returns one cell of -1, the same form the pages without a line use, so a
// caller can test the first cell in both cases.
PopupHowtoGame::CheckLine PopupHowtoGame::GetCurrentCheckLine() const {
  if (currentPage >= 0 && currentPage < static_cast<int>(checkLines.size())) return checkLines[currentPage];
  return {{-1, -1, -1}};
}

// Tests the pointer against active masks only, so the covers PlaceCovers has switched off refuse
// nothing.
bool PopupHowtoGame::CanTouch() const {
  engine::Vec2 p = engine::Input::pointerPosition();
  for (engine::GameObject* mask : masks)
    if (mask && mask->activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(mask->rectTransform(), p))
      return false;
  return true;
}

// Takes one of three ways: the closing page fades out, a page with a successor gives way to it,
// and a list that ends early closes at once. It does not look at isFading; NextButton does that
// for taps.
void PopupHowtoGame::OpenNextPage() {
  if (currentPage == kLastPage) {
    ShowPage(currentPage, false);
    if (sceneOut.IsActive())
      sceneOut.Restart();
    else
      Close();
  } else if (currentPage < static_cast<int>(pages.size()) - 1) {
    // The old page is hidden before the index moves. The new page and the covers are set after it,
    // since both read the new currentPage.
    ShowPage(currentPage, false);
    ++currentPage;
    // From the first line on the board takes touches (the covers still guard it).
    if (currentPage == 2) ReleasePopup(PopupName::kHowto);
    ShowPage(currentPage, true);
    PlaceCovers();
  } else {
    // Reached when the list has fewer than ten pages: with 8 of them, page 7 is the last and
    // closes without a fade.
    if (auto* gm = GameManager::Instance()) gm->bHowtoMode = false;
    ShowPage(currentPage, false);
    Close();
  }
}

void PopupHowtoGame::NextButton() {
  if (isFading) return;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
  OpenNextPage();
}

void PopupHowtoGame::EndTutorial() {
  if (auto* gm = GameManager::Instance()) gm->bHowtoMode = false;
  // A fade still running must not reach its completion callback after this, as sceneOut would call
  // Close a second time. isFading is cleared by hand because sceneIn can no longer do it.
  sceneIn.Pause();
  sceneOut.Pause();
  isFading = false;
  Close();
}

// An index out of range or an empty slot is ignored, so callers need no check of their own.
void PopupHowtoGame::ShowPage(int page, bool shown) {
  if (page >= 0 && page < static_cast<int>(pages.size()) && pages[page]) pages[page]->SetActive(shown);
}

// Pages without a line cover the whole board; a line page leaves its line open; the closing
// page shows the solved picture uncovered. The button bar stays covered until the end.
void PopupHowtoGame::PlaceCovers() {
  engine::RectTransform* board =
      playScreen && playScreen->goBoardPos ? &playScreen->goBoardPos->rectTransform() : nullptr;
  const bool closing = currentPage >= kLastPage;
  // Everything is switched off first, so an early return below leaves no cover or frame from the
  // page before.
  for (engine::RectTransform* cover : boardCovers_) cover->gameObject()->SetActive(false);
  if (lineFrame_) lineFrame_->gameObject()->SetActive(false);
  if (barCover_) {
    barCover_->gameObject()->SetActive(false);
    if (!closing && playScreen && playScreen->rtPlayBtns) {
      CanvasRect bar = CanvasRectOf(*playScreen->rtPlayBtns);
      CanvasRect whole = CanvasRectOf(*barCover_->parent());
      // Covers the parent's full width, from its bottom edge up to the top of the buttons, so the
      // strip below and beside them is covered too.
      Cover(barCover_, {whole.left, whole.bottom, whole.right, bar.top});
    }
  }
  if (!board) return;
  const CanvasRect b = CanvasRectOf(*board);
  coveredBoard_ = {b.left, b.bottom, b.right, b.top};
  // A line needs one cover on either side of it; with fewer than two, none is laid.
  if (closing || boardCovers_.size() < 2) return;
  // iRow is used as the number of cells across and iCol as the number down.
  const float width = static_cast<float>(playScreen->iRow), height = static_cast<float>(playScreen->iCol);
  if (width <= 0 || height <= 0) return;
  const float cw = (b.right - b.left) / width, ch = (b.top - b.bottom) / height;
  const CheckLine line = GetCurrentCheckLine();
  const bool isColumn = GetMoveDir() == "Y", isRow = GetMoveDir() == "X";
  // Without a line one cover takes the whole board and the second stays off.
  if (line.empty() || line[0][0] < 0 || (!isColumn && !isRow)) {
    Cover(boardCovers_[0], b);
    return;
  }
  CanvasRect open = b;
  if (isColumn) {
    // On a board 500 wide with 5 cells across, column 2 opens 200 to 300; the covers take 0 to 200
    // and 300 to 500.
    const float x = b.left + line[0][1] * cw;
    open = {x, b.bottom, x + cw, b.top};
    Cover(boardCovers_[0], {b.left, b.bottom, open.left, b.top});
    Cover(boardCovers_[1], {open.right, b.bottom, b.right, b.top});
  } else {
    // Rows count down from the top while canvas y grows upward. On a board 500 high with 5 rows,
    // row 3 starts at 500 - 300 = 200 and opens 100 to 200.
    const float y = b.top - line[0][0] * ch;
    open = {b.left, y - ch, b.right, y};
    Cover(boardCovers_[0], {b.left, open.top, b.right, b.top});
    Cover(boardCovers_[1], {b.left, b.bottom, b.right, open.bottom});
  }
  if (lineFrame_) Cover(lineFrame_, open);
}

// The faded end, the unfaded end and EndTutorial all finish here, giving up the popup name before
// the object is switched off.
void PopupHowtoGame::Close() {
  CloseOverlay(*this, PopupName::kHowto);
  gameObject()->SetActive(false);
}
