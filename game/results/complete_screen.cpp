/*
 * Runs the screen shown after a puzzle is solved. InitializeClear lays the solved picture exactly
 * over the board and switches the screen on; ShowClearScreen then fills in the labels, picks the
 * button group and starts the fade-in. From there each step starts the next: the fade ends in
 * BoxStep, a second later EndParticle reveals the title and buttons, and after another wait
 * CheckIntertialAd may ask for an ad. isFading shuts the buttons out until EndParticle and again
 * after a press. Both buttons leave through LeaveTo, which fades the screen out and switches it
 * off.
 */
#include "game/results/complete_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/trail_renderer.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/stage_rects.h"
#include "game/catalogue/utility.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/services/max_ad_manager.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/workshop_play.h"

ENGINE_REGISTER_COMPONENT(CompleteScreen);

namespace {

// The solved picture's side on the clear screen, whatever the board's cells were.
constexpr float kShownSize = 300;

void PlayEfx(const char* name) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(name);
}

// A label at opacity 0 keeping its colour.
void Transparent(engine::Text* label) {
  if (label) label->color = label->color.WithAlpha(0);
}

// The rect slides to its resting place from `from` units above (positive) or below.
void SlideIn(engine::RectTransform* rt, engine::Vec2 rest, float from, float duration) {
  if (!rt) return;
  // An earlier slide may still be running, and two tweens would pull at the same rect. The resting
  // place comes from the caller and not from the current position, so repeated slides do not
  // drift: rest.y 100 with from -20 starts at 80 and ends at 100.
  engine::tween::Kill(rt);
  rt->anchoredPosition = {rest.x, rest.y + from};
  engine::tween::MoveAnchoredY(rt, rest.y, duration);
}

}  // namespace

void CompleteScreen::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("canvasGroup", canvasGroup);
  f.Add("groupCont", groupCont);
  f.Add("fAniScene", fAniScene);
  f.Add("partiFlower", partiFlower);
  f.Add("completeImage", completeImage);
  f.Add("imgLine", imgLine);
  f.Add("nameText", nameText);
  f.Add("tNameBig", tNameBig);
  f.Add("tBigNum", tBigNum);
  f.Add("tBigStageName", tBigStageName);
  f.Add("animatorBox", animatorBox);
  f.Add("goBigFill", goBigFill);
  f.Add("imgFill", imgFill);
  f.Add("playScreen", playScreen);
  f.Add("btns1", btns1);
  f.Add("btns2", btns2);
  f.Add("cgTitle", cgTitle);
  f.Add("tNext", tNext);
  f.Add("tExit", tExit);
  f.Add("tExit2", tExit2);
  f.Add("matCom", matCom);
  f.Add("v3OriPos", v3OriPos);
}

void CompleteScreen::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  // Both sequences fade this material, so one is made when the scene supplies none.
  if (!matCom) matCom = std::make_shared<engine::Material>();
  // The resting places are recorded once, before any slide has moved the rects; EndParticle slides
  // back to them each time the screen is shown.
  if (btns1) rtB1 = &btns1->rectTransform(), rtB1Rest_ = rtB1->anchoredPosition;
  if (btns2) rtB2 = &btns2->rectTransform(), rtB2Rest_ = rtB2->anchoredPosition;
  if (cgTitle) rtTitle = &cgTitle->rectTransform(), rtTitleRest_ = rtTitle->anchoredPosition;
  if (engine::GameObject* star = gameObject()->Find("Content/ShootingStar")) {
    trStar = star->GetComponent<engine::TrailRenderer>();
    rtStar = &star->rectTransform();
    star->SetActive(false);
  }
  // Only x and y of these two points are used when the star flies.
  v2Start = {420, 790, -1};
  v2End = {-550, 255, -1};
  if (completeImage) completeImage->gameObject()->SetActive(true);
  imgWhole = engine::FindPart<engine::RawImage>(gameObject(), "Picture/WholeImage");
  // A missing part is only reported; the methods below test each part before they use it.
  if (!groupCont || !completeImage || !btns1 || !btns2 || !cgTitle || !imgFill || !goBigFill || !rtStar)
    engine::Log::Warning("CompleteScreen: " + gameObject()->Path() + " lacks some of its parts; those stay still");
  // Has to follow the lookups above, because the sequences take hold of canvasGroup and matCom as
  // they are now.
  BuildSequences();
  for (const char* path : {"Content/PlayBtnExit", "Content/Btns1/BackBtn", "Content/Btns1/NextBtn"}) {
    engine::GameObject* found = gameObject()->Find(path);
    auto* button = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      engine::Log::Warning("CompleteScreen: no button at " + gameObject()->Path() + "/" + path);
      continue;
    }
    // Only NextBtn goes on to another piece; the other two paths both leave the board.
    if (std::string(path).ends_with("NextBtn"))
      button->onClick.AddListener([this] { NextButton(); });
    else
      button->onClick.AddListener([this] { BackButton(); });
  }
  SetTexts();
}

void CompleteScreen::BuildSequences() {
  namespace tw = engine::tween;
  // Without these groups both sequences stay unset, and LeaveTo then switches the screen off at
  // once instead of fading.
  if (!groupCont || !canvasGroup) return;
  // Built once and left paused. With automatic killing off, the sequence outlives its end and can
  // be restarted for each solved puzzle; its completion is what starts BoxStep.
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(groupCont, 1, fAniScene))
                .Join(tw::Fade(matCom, 1, fAniScene))
                .OnComplete([this] { BoxStep(); })
                .SetAutoKill(false)
                .Pause();
  // The screen is switched off only when the fade has ended, or it would vanish at the start of
  // it.
  sceneOut = engine::Sequence::Create()
                 .Append(tw::Fade(canvasGroup, 0, fAniScene))
                 .Join(tw::Fade(matCom, 0, fAniScene))
                 .OnComplete([this] { gameObject()->SetActive(false); })
                 .SetAutoKill(false)
                 .Pause();
}

void CompleteScreen::SetTexts() {
  const bool korean = Utility::GetLanguage() == 1;
  if (tNext) tNext->text = UiTexts::Get("complete.next");
  for (engine::Text* exit : {tExit, tExit2})
    if (exit) exit->text = UiTexts::Get("common.exit");
  // The sizes set in the scene are used unchanged for the other languages.
  if (!korean) return;
  // Hangul reads larger: the name is 20 against 24, the buttons 20 against 22.
  for (engine::Text* name : {nameText, tBigStageName}) {
    if (!name) continue;
    // Scales the current size, so this may run only once per label: 24 becomes 20, but a second
    // pass would make it 17. Awake is the one caller here.
    name->fontSize = static_cast<int>(std::lround(name->fontSize * 20.0 / 24.0));
    // The upper limit comes down with the size, so that automatic fitting cannot enlarge the name
    // again.
    name->resizeTextMaxSize = std::min(name->resizeTextMaxSize, name->fontSize);
  }
  for (engine::Text* label : {tNext, tExit, tExit2})
    if (label) label->fontSize = static_cast<int>(std::lround(label->fontSize * 20.0 / 22.0));
}

void CompleteScreen::SetIniAni() {
  if (matCom) matCom->color = colorAlpha0;
}

void CompleteScreen::InitializeClear() {
  // The board calls this before the screen has ever been active.
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  // Blocks the buttons from the moment the screen appears until EndParticle.
  isFading = true;
  // sceneOut left this at 0 the last time the screen was closed; without the reset the screen
  // would stay invisible. The content group starts at 0 instead, for sceneIn to fade in.
  if (canvasGroup) canvasGroup->alpha = 1;
  if (groupCont) groupCont->alpha = 0;
  if (completeImage && playScreen) {
    completeImage->SetTexture(playScreen->texDot2);
    auto& rt = completeImage->rectTransform();
    // With the pivot in the corner, anchoredPosition names that corner, so the board's first
    // corner can be used without an offset for the picture's size.
    rt.pivot = {0, 0};
    rt.localScale = {1, 1, 0};
    rt.SetSize(playScreen->v2BgSize);
    // Exactly over the board, wherever the puzzle's clues placed it.
    if (playScreen->goBoardPos && rt.parent()) {
      engine::Vec2 corners[4];
      playScreen->goBoardPos->rectTransform().GetCanvasCorners(corners);
      // The corner is in canvas units, while anchoredPosition counts in the parent's space; the
      // inverse of the parent's transform converts one to the other.
      rt.anchoredPosition = rt.parent()->LocalToCanvas().Inverse().Apply(corners[0]);
    }
  }
  // Switched on last, when the picture already covers the board, so the change of screens shows no
  // jump.
  gameObject()->SetActive(true);
}

void CompleteScreen::ShowClearScreen() {
  Invoke("ShootStar", 0, [this] { ShootStar(); });
  if (goBigFill) goBigFill->SetActive(false);
  if (imgWhole) imgWhole->gameObject()->SetActive(false);
  if (completeImage) {
    engine::RectTransform* rt = &completeImage->rectTransform();
    // Stops what may still be moving the picture from the last time, such as the joining of a
    // whole picture.
    engine::tween::Kill(rt);
    engine::Sequence::Create()
        .Append(engine::tween::MoveAnchored(rt, {v3OriPos.x, v3OriPos.y}, 0.5f))
        .Join(engine::tween::Scale(rt, kShownSize / rt->sizeDelta.x, kShownSize / rt->sizeDelta.x))
        .SetLink(gameObject());
  }
  isFading = true;
  if (sceneIn.IsActive()) sceneIn.Restart();

  GameManager* gm = GameManager::Instance();
  auto* catalogue = Picross::PicrossMgr::Instance();
  // A puzzle of the player's own is one small picture with its own name.
  const bool own = workshop::WorkshopPlay::Active() != nullptr;
  // For the player's own puzzle the stage stays null even if the catalogue has an active one,
  // which leads to the small-picture branch below.
  Picross::Stage* stage = catalogue && !own ? catalogue->ActiveStage() : nullptr;
  bigStage_ = stage && stage->IsBig();
  const int progressChapter = engine::PlayerPrefs::GetInt("iChapter");
  // True when, for example, a puzzle of chapter 2 is replayed while the stored progress chapter is
  // 5.
  const bool olderChapter = gm && gm->iChapter < progressChapter;
  if (bigStage_) {
    if (nameText) nameText->text = "";
    if (tNameBig) tNameBig->text = std::to_string(stage->index) + " - " + std::to_string(stage->iSelBigSplit + 1);
    const int total = static_cast<int>(stage->splitInfos.size());
    int done = 0;
    for (const Picross::SplitInfo& split : stage->splitInfos) done += split.completed;
    // A chapter below the progress chapter counts as solved as a whole.
    if (olderChapter) done = total;
    fRatioClear = static_cast<float>(done) / static_cast<float>(total);
    if (tBigNum) tBigNum->text = std::to_string(done) + " / " + std::to_string(total);
    const bool newPiece = gm && gm->bCompleteStage;
    // After a newly solved piece the bar starts one piece short, so that EndParticle can show the
    // gain: with 3 of 4 solved it starts at 0.5 and fills to 0.75. A replayed piece starts at its
    // final value.
    if (imgFill) imgFill->fillAmount = static_cast<float>(newPiece ? done - 1 : done) / static_cast<float>(total);
    // With no piece left to play, or in an older chapter, the group with the Next button gives way
    // to the one that only exits.
    const bool exitOnly = olderChapter || stage->IsCompleted();
    const bool wholeNow = gm && gm->bCompleteBigStage;
    if (tBigStageName) tBigStageName->text = wholeNow ? stage->name2[Utility::GetLanguage()] : "";
    // The height of the whole picture's name, by which EndParticle lowers the exit buttons to make
    // room for it. It is 0 when no name is shown.
    exitDrop_ = wholeNow && tBigStageName ? tBigStageName->rectTransform().sizeDelta.y : 0;
    if (btns1) btns1->gameObject()->SetActive(!exitOnly);
    if (btns2) btns2->gameObject()->SetActive(exitOnly);
    // EndParticle works on these two, so the group and its rect have to be chosen as a pair.
    targetCg = exitOnly ? btns2 : btns1;
    rtTarget = exitOnly ? rtB2 : rtB1;
  } else {
    if (nameText && stage) nameText->text = stage->name2[Utility::GetLanguage()];
    if (nameText && own) nameText->text = workshop::WorkshopPlay::Title();
    if (btns1) btns1->gameObject()->SetActive(false);
    if (btns2) btns2->gameObject()->SetActive(true);
    targetCg = btns2;
    rtTarget = rtB2;
    if (tNameBig) tNameBig->text = "";
    if (tBigStageName) tBigStageName->text = "";
    exitDrop_ = 0;
  }
  // The texts are in place but invisible until EndParticle fades them in.
  Transparent(nameText);
  Transparent(tNameBig);
  Transparent(tBigStageName);
  if (cgTitle) cgTitle->alpha = 0;
  if (targetCg) targetCg->alpha = 0;
}

void CompleteScreen::ShootStar() {
  if (!rtStar) return;
  // Hidden while it is put back to the start, so the jump is not seen.
  rtStar->gameObject()->SetActive(false);
  engine::tween::Kill(rtStar);
  rtStar->anchoredPosition = {v2Start.x, v2Start.y};
  v3New = v2End;
  // Each flight ends at a different height: the end point's 255 plus this offset gives 105 to 305.
  fRan = engine::Random::Range(-150.0f, 50.0f);
  v3New.y += fRan;
  engine::tween::MoveAnchored(rtStar, {v3New.x, v3New.y}, 2);
  // Emptied before the star is shown again, or the trail could draw a streak from the old end to
  // the new start.
  if (trStar) trStar->Clear();
  rtStar->gameObject()->SetActive(true);
}

void CompleteScreen::BoxStep() {
  PlayEfx("Puzzle_Clear2");
  if (animatorBox) animatorBox->SetTrigger("Show");
  if (imgLine) {
    // Starts from transparent each time, as the last showing left the line fully visible.
    imgLine->color = imgLine->color.WithAlpha(0);
    engine::tween::Fade(imgLine, 1, 0.5f);
  }
  ParticleFlowerPlay();
  // Gives the flowers a second on their own. Despite its name, the step called here does not stop
  // them; LeaveTo does.
  Invoke("EndParticle", 1, [this] { EndParticle(); });
}

void CompleteScreen::EndParticle() {
  // From here on the buttons answer, even while they are still fading in.
  isFading = false;
  if (cgTitle) engine::tween::Fade(cgTitle, 1, 0.4f);
  if (targetCg) engine::tween::Fade(targetCg, 1, 0.4f);
  // Only the exit group is lowered by exitDrop_. With a name 40 high it comes to rest 40 below its
  // usual place and starts 20 above that point.
  SlideIn(rtTarget, rtTarget == rtB1 ? rtB1Rest_ : rtB2Rest_ - engine::Vec2{0, exitDrop_}, 20, 0.4f);
  SlideIn(rtTitle, rtTitleRest_, -20, 0.4f);
  bool joining = false;
  if (bigStage_) {
    if (goBigFill) goBigFill->SetActive(true);
    // Fills up to the ratio that ShowClearScreen worked out, from the value it left in the bar.
    if (imgFill) engine::tween::FillAmount(imgFill, fRatioClear, 0.4f);
    if (tNameBig) engine::tween::Fade(tNameBig, 1, 0.4f);
    if (tBigStageName) engine::tween::Fade(tBigStageName, 1, 0.4f);
    GameManager* gm = GameManager::Instance();
    if (gm && gm->bCompleteBigStage) {
      PlayEfx("New clear");
      JoinWholePicture();
      joining = true;
    }
  } else if (nameText) {
    engine::tween::Fade(nameText, 1, 0.2f);
  }
  // An ad waits for the title, the name and a whole picture's joining to be fully shown.
  Invoke("CheckIntertialAd", joining ? kJoinTime + 0.3f : 0.5f, [this] { CheckIntertialAd(); });
}

void CompleteScreen::JoinWholePicture() {
  auto* catalogue = Picross::PicrossMgr::Instance();
  Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  // Without one of these parts the solved piece simply stays where it is shown.
  if (!imgWhole || !completeImage || !stage || !stage->IsBig()) return;
  const std::optional<RectInt> piece = Picross::SplitRect(*stage, stage->iSelBigSplit);
  engine::PicturePtr whole = catalogue->GetStageTexture(*stage);
  // The stage's width and height are divisors below, so zero or less has to stop here.
  if (!piece || !whole || stage->w <= 0 || stage->h <= 0) return;
  // The whole picture takes the square the piece was shown in, its cells point-sampled.
  engine::RectTransform& pieceRt = completeImage->rectTransform();
  // The side at which the piece is shown now: 600 units at scale 0.5 give 300.
  const engine::Vec2 box = pieceRt.sizeDelta * pieceRt.localScale.x;
  // The largest scale at which the whole picture fits the box with its proportions kept. A stage
  // of 40 by 30 cells in a box of 300 gets min(7.5, 10) = 7.5 units a cell, so it is 300 by 225
  // and sits 37.5 above the box's lower edge.
  const float scale = std::min(box.x / stage->w, box.y / stage->h);
  const engine::Vec2 size{stage->w * scale, stage->h * scale};
  const engine::Vec2 origin = engine::Vec2{v3OriPos.x, v3OriPos.y} + (box - size) / 2;
  engine::RectTransform& wholeRt = imgWhole->rectTransform();
  wholeRt.pivot = {0, 0};
  wholeRt.anchoredPosition = origin;
  wholeRt.sizeDelta = size;
  imgWhole->SetTexture(whole);
  // Starts transparent and fades in while the piece travels, so the picture seems to grow around
  // it.
  imgWhole->color.a = 0;
  imgWhole->gameObject()->SetActive(true);
  // The piece's cell offset inside the stage, in units: a piece that begins 20 cells to the right
  // moves to 150 right of the origin at 7.5 units a cell.
  const engine::Vec2 target = origin + engine::Vec2{(piece->x - stage->x) * scale, (piece->y - stage->y) * scale};
  // Makes the piece's cells as large as those of the whole picture: 20 cells at 7.5 units on a
  // rect 600 wide need scale 0.25. The lower limit of 1 keeps an empty rect from dividing by zero.
  const float pieceScale = piece->width * scale / std::max(pieceRt.sizeDelta.x, 1.0f);
  namespace tw = engine::tween;
  // Ends any movement still running on the piece, which would compete with the joining.
  tw::Kill(&pieceRt);
  engine::Sequence::Create()
      .Append(tw::MoveAnchored(&pieceRt, target, kJoinTime))
      .Join(tw::Scale(&pieceRt, pieceScale, kJoinTime))
      .Join(tw::Fade(imgWhole, 1, kJoinTime))
      .SetLink(gameObject());
}

void CompleteScreen::CheckIntertialAd() {
  GameManager* gm = GameManager::Instance();
  auto* catalogue = Picross::PicrossMgr::Instance();
  Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  // The player's own puzzles never ask for an ad, even when the catalogue has an active stage.
  if (!gm || !stage || workshop::WorkshopPlay::Active()) return;
  // Only over this screen: once another one has taken over, the request is void.
  ScreenMgr* screens = ScreenMgr::Instance();
  if (!screens || screens->ActiveScreen != this) return;
  // The tutorial puzzle never leads to an ad.
  if (gm->iChapter == 1 && stage->index == 1 && stage->iClearIdx == 0) return;
  if (gm->maxAd) gm->maxAd->ShowDelayInterstitial();
}

void CompleteScreen::ParticleFlowerPlay() {
  // A running burst is left to play on and is not started over.
  if (partiFlower && !partiFlower->isPlaying()) partiFlower->Play();
}

void CompleteScreen::ParticleFlowerStop() {
  if (partiFlower && !partiFlower->isStopped()) {
    partiFlower->Stop();
    // Stopping alone could leave flowers already in the air over the next screen.
    partiFlower->Clear();
  }
}

void CompleteScreen::StopStar() {
  if (!rtStar) return;
  // The flight is ended before the star is hidden, so no tween goes on moving a hidden object.
  engine::tween::Kill(rtStar);
  rtStar->gameObject()->SetActive(false);
}

void CompleteScreen::NextButton() {
  // Ignores presses before the buttons are revealed, and a second press while the screen is
  // closing.
  if (isFading) return;
  isFading = true;
  GameManager* gm = GameManager::Instance();
  auto* catalogue = Picross::PicrossMgr::Instance();
  Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  bool opened = false;
  if (gm && stage) {
    for (int i = 0; i < static_cast<int>(stage->splitInfos.size()); ++i) {
      const Picross::SplitInfo& split = stage->splitInfos[i];
      // Takes the first unsolved piece from the start of the stage, not the one after the piece
      // just solved: with pieces 0 and 2 done, piece 1 opens.
      if (split.completed) continue;
      stage->iSelBigSplit = i;
      // The chosen piece and its size are in place before the map data is fetched for the board.
      gm->v2PuzzleSize = {split.w, split.h};
      gm->iPuzzleSize = split.w;
      catalogue->GetGameMapData();
      opened = true;
      break;
    }
  }
  StopStar();
  // EndParticle has already run when a press gets this far, so this mainly drops a waiting ad
  // request, which must not follow the player to the next screen.
  CancelInvoke();
  PlayEfx("basic_button");
  // With nothing left to solve, the board would replay a solved piece as new: the map instead.
  LeaveTo(opened ? ScreenMgr::ScreenId::Play : ScreenMgr::ScreenId::Main);
}

void CompleteScreen::BackButton() {
  if (isFading) return;
  isFading = true;
  PlayEfx("basic_button");
  StopStar();
  CancelInvoke();
  // The target depends on whether the board held a catalogue puzzle or one of the player's own,
  // and WorkshopPlay decides it.
  LeaveTo(workshop::WorkshopPlay::ScreenAfterBoard());
}

void CompleteScreen::LeaveTo(ScreenMgr::ScreenId id) {
  // The next screen is requested first, so it comes up while this one fades out.
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(id, false, 0.5f);
  ParticleFlowerStop();
  if (sceneOut.IsActive())
    sceneOut.Restart();
  else
    gameObject()->SetActive(false);
}
