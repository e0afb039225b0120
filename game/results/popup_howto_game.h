#pragma once
// The how-to-play tutorial over the first puzzle. It holds the script (the forced drag axis and the
// target line of each page), the covers that refuse touches and the paging.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

class PlayScreen;

class PopupHowtoGame : public engine::Component {
  ENGINE_COMPONENT(PopupHowtoGame)
 public:
  PlayScreen* playScreen = nullptr;
  std::vector<engine::GameObject*> pages;  // 0 ... 9
  std::vector<engine::GameObject*> masks;  // covers; a touch inside an active one is refused
  int currentPage = 0;
  bool isFading = false;
  std::vector<std::string> dirList;
  std::vector<std::vector<std::array<int, 3>>> checkLines;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;

  std::string GetMoveDir() const;
  std::vector<std::array<int, 3>> GetCurrentCheckLine() const;
  bool CanTouch() const;
  void OpenNextPage();
  void NextButton();

 private:
  void ShowPage(int page, bool shown);
  void Close();
};
