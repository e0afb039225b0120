/*
 * Finds the parts the map's dialogs share and adds their show and hide tweens to sequences the
 * caller owns. FindParts has to succeed first, because the other methods use the parts unchecked;
 * PrepareShow then sets the start values before a show is played. It also raises isFading, which
 * the derived dialog clears once it may be closed.
 */
#include "game/browser/map_dialog.h"

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace tw = engine::tween;

void MapDialog::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("fAniScene", fAniScene);
}

bool MapDialog::FindParts() {
  engine::GameObject* self = gameObject();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  engine::GameObject* panel = self->Find("Content");
  canvasCont = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
  rtCont = panel ? &panel->rectTransform() : nullptr;
  btnClose = engine::FindPart<engine::Button>(self, "Content/BtnClose");
  tChapter = engine::FindPart<engine::Text>(self, "Content/txtTitle");
  tSub = engine::FindPart<engine::Text>(self, "Content/txtSub");
  // Read before PrepareShow first moves the panel to restY_ - 100; a later reading could take that
  // for the rest position.
  if (rtCont) restY_ = rtCont->anchoredPosition.y;
  // rtCont needs no test of its own: it comes from the same panel as canvasCont.
  const bool complete = canvasGroup && canvasCont && btnClose && tChapter && tSub;
  if (!complete) engine::Log::Warning(std::string(TypeName()) + ": the scene does not give every part of the dialog");
  return complete;
}

void MapDialog::PrepareShow() {
  isFading = true;
  rtCont->localScale = {0.5f, 0.5f, 1};
  rtCont->anchoredPosition.y = restY_ - 100;
  canvasGroup->alpha = 0;
  canvasCont->alpha = 0;
}

void MapDialog::AppendShow(const engine::Sequence& seq) {
  seq.Append(tw::Fade(canvasGroup, 1, fAniScene))
      .Join(tw::MoveAnchoredY(rtCont, restY_, 0.2f))
      .Join(tw::Scale(rtCont, 1, 0.2f))
      .Join(tw::Fade(canvasCont, 1, 0.2f));
}

// The panel leaves first and the backdrop after it, 0.2 + 0.5 = 0.7 s with the default fAniScene;
// in the show both start together.
void MapDialog::AppendHide(const engine::Sequence& seq) {
  seq.Append(tw::MoveAnchoredY(rtCont, restY_ - 100, 0.2f))
      .Join(tw::Scale(rtCont, 0.5f, 0.2f))
      .Join(tw::Fade(canvasCont, 0, 0.2f))
      .Append(tw::Fade(canvasGroup, 0, fAniScene));
}
