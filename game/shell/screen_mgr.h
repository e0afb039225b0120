#pragma once
// Shows the full screens of the game and remembers the one shown before.
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/shell/mono_singleton.h"

namespace engine {
class Image;
}
class GameScreen;

class ScreenMgr : public MonoSingleton<ScreenMgr> {
  ENGINE_COMPONENT(ScreenMgr)
 public:
  enum class ScreenId {
    Start = 0,
    Main = 1,
    List = 2,
    Play = 3,
    Complete = 4,
    ChapterComplete = 5,
    Exit = 6,
    AllClear = 7,
    Setting = 8,
    Pause = 9,
    Fail = 10,
    Outro = 11,
    SetLife = 12,
    Lock = 13,
    Empty = 14,
    Workshop = 15,
  };

  std::vector<GameScreen*> screens;  // scene references
  GameScreen* ActiveScreen = nullptr;
  ScreenId sBeforeId = ScreenId::Start;
  // A full-screen fade cover and its colour; no screen change uses them yet.
  engine::Image* fader = nullptr;
  engine::Color colorFader = engine::Color::Black();
  bool IsFading = false;

  void DescribeFields(engine::FieldList& fields) override;

  // The fade arguments are accepted and have no effect.
  void ShowScreenById(ScreenId screenId, bool useFade, float fadeTime);
  void ShowScreen(GameScreen* screen);
  GameScreen* GetScreenInfo(ScreenId id) const;
};
