#pragma once
// The full-screen story: a title block rises into place over a dark backdrop, the backdrop
// clears and the chapter's story lines fade in together. It opens on the very first start and
// each time a completed chapter hands over to the next; after chapter 10 it shows the ending.
#include <vector>

#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class GameManager;
class MainScreen;

class IntroStory : public GameScreen {
  ENGINE_COMPONENT(IntroStory)
 public:
  static constexpr int kLines = 23;
  static constexpr float kTitleRise = 564;
  float fAniScene = 1.0f;
  bool isFading = false;
  MainScreen* mainScreen = nullptr;
  engine::CanvasGroup* canvasCont = nullptr;
  engine::CanvasGroup* cgBtns = nullptr;
  engine::CanvasGroup* canvasCont10 = nullptr;
  engine::CanvasGroup* cgBtns10 = nullptr;
  engine::Image* bg = nullptr;
  std::vector<engine::Text*> aText;
  engine::Text* tEnd = nullptr;
  engine::CanvasGroup* cgChap = nullptr;
  engine::CanvasGroup* cgTxt1 = nullptr;
  engine::CanvasGroup* cgTxt2 = nullptr;
  engine::RectTransform* trChap = nullptr;
  engine::Text* tTitleChapter = nullptr;  // "CHAPTER n" in the title block
  engine::Text* tTitleName = nullptr;     // the chapter's title in the title block
  int iLen = 0;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EscapeButton() override { ClickExit(); }

  // Shows the story (or the ending) from its start; the map calls it when it opens the screen.
  void Begin();
  void ShowText();
  void StartNext2();
  void VideoPlayStart();
  void StartNext() {}
  void ClickExit();
  // The chapter dialog closed: the backdrop darkens, then the map moves to the next chapter,
  // which opens this screen again with that chapter's story.
  void ReadyChapterChange();
  void CallNewChapter();
  bool IsEnding() const;

 private:
  void StoryClosed();
  GameManager* gm_ = nullptr;
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  engine::Sequence seAni_;
  bool handOver_ = false;
  float restY_ = 0;  // the title block's place once risen
  bool set_ = false;
};
