#pragma once
// The chapter-completed dialog: it unlocks with a little animation and a shower of flowers, can
// be closed from 2.7 s on, and then leads into the next chapter's story.
#include "game/browser/map_dialog.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
}  // namespace engine
class IntroStory;
class MainScreen;

class PopupOpenChapter : public MapDialog {
  ENGINE_COMPONENT(PopupOpenChapter)
 public:
  MainScreen* mainScreen = nullptr;
  IntroStory* introStory = nullptr;
  engine::Animator* aniLockOpen = nullptr;
  engine::ParticleSystem* partiCerati1 = nullptr;
  engine::ParticleSystem* partiCerati2 = nullptr;
  engine::Image* btnImg = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EscapeButton() override { Button_Close(); }
  void PlaySoundEffect();
  void OnSetOpenAniComplete();
  void ParticleFlowerPlay();
  void ParticleFlowerStop();
  void OpenAniEnd();
  void Button_Close();

 private:
  void Closed();
  engine::Text* btnLabel_ = nullptr;  // OK on the button: white on the white panel until the button is in
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  bool set_ = false;
};
