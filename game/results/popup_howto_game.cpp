#include "game/results/popup_howto_game.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(PopupHowtoGame);

namespace {
constexpr int kLastPage = 9;
}  // namespace

void PopupHowtoGame::DescribeFields(engine::FieldList& f) {
  f.Add("playScreen", playScreen);
  f.Add("pages", pages);
  f.Add("masks", masks);
}

void PopupHowtoGame::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  const std::array<int, 3> none{-1, -1, -1};
  auto column = [](int c, std::array<int, 5> required) {
    std::vector<std::array<int, 3>> line;
    for (int r = 0; r < 5; ++r) line.push_back({r, c, required[r]});
    return line;
  };
  auto row = [](int r, std::array<int, 5> required) {
    std::vector<std::array<int, 3>> line;
    for (int c = 0; c < 5; ++c) line.push_back({r, c, required[c]});
    return line;
  };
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
  for (engine::GameObject* page : pages) {
    if (!page) continue;
    if (engine::GameObject* next = page->Find("BtnNext"))
      if (auto* button = next->GetComponent<engine::Button>()) button->onClick.AddListener([this] { NextButton(); });
  }
}

void PopupHowtoGame::OnEnable() {
  if (auto* gm = GameManager::Instance()) gm->sPopType = "Howto";
  currentPage = 0;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) ShowPage(i, i == 0);
  // The board takes its first input once the tutorial has faded in.
  isFading = true;
  Invoke("SceneInDone", 0.5f, [this] {
    isFading = false;
    if (playScreen) playScreen->isFading = false;
  });
}

std::string PopupHowtoGame::GetMoveDir() const {
  return currentPage >= 0 && currentPage < static_cast<int>(dirList.size()) ? dirList[currentPage] : "";
}

std::vector<std::array<int, 3>> PopupHowtoGame::GetCurrentCheckLine() const {
  if (currentPage >= 0 && currentPage < static_cast<int>(checkLines.size())) return checkLines[currentPage];
  return {{-1, -1, -1}};
}

bool PopupHowtoGame::CanTouch() const {
  engine::Vec2 p = engine::Input::pointerPosition();
  for (engine::GameObject* mask : masks)
    if (mask && mask->activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(mask->rectTransform(), p))
      return false;
  return true;
}

void PopupHowtoGame::OpenNextPage() {
  if (currentPage == kLastPage) {
    ShowPage(currentPage, false);
    Close();
  } else if (currentPage < kLastPage) {
    ShowPage(currentPage, false);
    ++currentPage;
    if (currentPage == 2)
      if (auto* gm = GameManager::Instance()) gm->sPopType = "";
    ShowPage(currentPage, true);
  }
}

void PopupHowtoGame::NextButton() {
  if (isFading) return;
  if (playScreen) playScreen->PlayEfx("basic_button");
  OpenNextPage();
}

void PopupHowtoGame::ShowPage(int page, bool shown) {
  if (page >= 0 && page < static_cast<int>(pages.size()) && pages[page]) pages[page]->SetActive(shown);
}

void PopupHowtoGame::Close() {
  if (auto* gm = GameManager::Instance()) gm->sPopType = "";
  gameObject()->SetActive(false);
}
