// The workshop screen's editor: strokes on the grid, size and palette, undo and redo, FIX,
// delete and play, with the verdict shown after every change.
#include <algorithm>

#include "engine/core/fill_number.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/gfx/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/progress/game_manager.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/board_picture.h"
#include "game/workshop/my_puzzles.h"
#include "game/workshop/workshop_play.h"
#include "game/workshop/workshop_screen.h"
#include "game/workshop/workshop_texts.h"


// Replaces any open editor, and its undo steps with it. importPicture_ is left as it is, so a
// picture set beforehand makes ShowEditorViews show the import's choices instead of the tools.
void WorkshopScreen::OpenEditor(workshop::WorkshopPuzzle puzzle) {
  editor_ = std::make_unique<workshop::WorkshopEditor>(std::move(puzzle));
  colour_ = 1;
  CancelDelete();
  if (listPanel_) listPanel_->SetActive(false);
  if (editPanel_) editPanel_->SetActive(true);
  ShowTitle();
  ShowEditorViews();
}

// Brings each view in line with the editor's state. The handlers call it after their change, so
// they need not know which views are affected.
void WorkshopScreen::ShowEditorViews() {
  if (!editor_) return;
  const workshop::WorkshopPuzzle& p = editor_->puzzle();
  const bool importing = importPicture_ != nullptr;
  if (tools_) tools_->SetActive(!importing);
  if (importBar_) importBar_->SetActive(importing);
  for (size_t i = 0; i < swatches_.size(); ++i) {
    if (!swatches_[i]) continue;
    const bool used = i < p.palette.size();
    swatches_[i]->gameObject()->SetActive(used);
    if (used) swatches_[i]->color = engine::ToColor(p.palette[i]);
  }
  // Must come before the swatch lookup below. With a palette of 4, a chosen colour 5 falls back to
  // 1; the eraser, 0, passes unchanged.
  if (colour_ > p.palette.size()) colour_ = 1;
  if (ring_) {
    engine::GameObject* target = colour_ > 0 && swatches_[colour_ - 1] ? swatches_[colour_ - 1]->gameObject()
                                                                        : gameObject()->Find("EditPanel/Palette/BtnCross");
    ring_->SetActive(colour_ > 0);
    if (target) ring_->rectTransform().anchoredPosition = target->rectTransform().anchoredPosition;
  }
  // The chosen size and the eraser while in use wear the teal of a chosen option.
  auto light = [](engine::Image* image, bool chosen) {
    if (image) image->SetSprite(engine::Pictures::Load(chosen ? "ui/dialogs/btn_teal.png" : "ui/dialogs/btn_slate.png"));
  };
  for (size_t i = 0; i < sizeButtons_.size(); ++i) light(sizeButtons_[i], workshop::kSizes[i] == p.size);
  if (engine::GameObject* cross = gameObject()->Find("EditPanel/Palette/BtnCross"))
    light(cross->GetComponent<engine::Image>(), colour_ == 0);
  // Cells left by the last FIX turn the button into its undo; Click_Fix makes the same test, so
  // label and action agree.
  if (tFix_) tFix_->text = UiTexts::Get(editor_->fixCells().empty() ? "workshop.fix" : "workshop.undoFix");
  if (tDelete_) tDelete_->text = UiTexts::Get(deleteArmed_ ? "workshop.deleteAgain" : "workshop.delete");
  if (importing) {
    if (tColours_) tColours_->text = engine::FillNumber(UiTexts::Get("workshop.colours"), importChoice_.colours);
    // Indexed by the background choice, so the order must match that of its enum.
    const char* keys[] = {"workshop.bgBorder", "workshop.bgLight", "workshop.bgDark"};
    if (tBackground_) tBackground_->text = UiTexts::Get(keys[static_cast<int>(importChoice_.background)]);
  }
  ShowVerdict();
  if (boardPicture_) workshop::DrawBoard(*boardPicture_, p, editor_->verdict().unsettled, editor_->fixCells());
  // The picture now shows the plain drawing, so the next StrokeMove has to draw even if its run
  // has not changed.
  boardShowsStroke_ = false;
}

void WorkshopScreen::ShowVerdict() {
  if (!tVerdict_ || !editor_) return;
  const puzzle::FairnessVerdict& v = editor_->verdict();
  const int open = static_cast<int>(v.unsettled.size());
  switch (v.problem) {
    case puzzle::FairnessProblem::None:
      tVerdict_->text = engine::FillNumber(UiTexts::Get("workshop.verdictFair"), workshop::LevelOf(v.difficulty));
      break;
    case puzzle::FairnessProblem::Blank: tVerdict_->text = UiTexts::Get("workshop.verdictBlank"); break;
    case puzzle::FairnessProblem::NeedsGuessing:
      tVerdict_->text = engine::FillNumber(UiTexts::Get("workshop.verdictGuess"), open);
      break;
    case puzzle::FairnessProblem::Ambiguous:
      tVerdict_->text = engine::FillNumber(UiTexts::Get("workshop.verdictAmbiguous"), open);
      break;
  }
}

// Every change is kept at once; a puzzle that is not fair is kept as a draft.
void WorkshopScreen::SaveDrawing() {
  // A picture still being imported is not written; each choice only changes the drawing on screen.
  if (!editor_ || importPicture_) return;
  std::string error;
  if (!workshop::MyPuzzles(workshop::MyPuzzles::DefaultFolder()).Save(editor_->record(), &error)) {
    engine::Log::Warning("workshop: cannot save the puzzle: " + error);
    ShowToast(UiTexts::Get("workshop.saveFailed"));
  }
}

engine::Vec2 WorkshopScreen::PointerOnGrid() const {
  // A point outside the grid, which CellAt answers with no cell.
  if (!grid_) return {-1, -1};
  const engine::RectTransform& rt = grid_->rectTransform();
  engine::Vec2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, engine::Input::pointerPosition(), &local))
    return {-1, -1};
  // Local y grows upwards while rows count down from the top, hence the distance from yMax.
  const engine::Rect r = rt.rect();
  // From the top-left corner, in units of the grid's own width.
  return {(local.x - r.x) / r.width, (r.yMax() - local.y) / r.height};
}

std::optional<int> WorkshopScreen::CellAt(engine::Vec2 at) const {
  if (!editor_ || at.x < 0 || at.y < 0 || at.x >= 1 || at.y >= 1) return std::nullopt;
  const int n = editor_->puzzle().size;
  // With n = 10, the point (0.37, 0.52) is column 3 of row 5, cell 53. A coordinate of exactly 1
  // is refused above, as it would give column or row n.
  return static_cast<int>(at.y * n) * n + static_cast<int>(at.x * n);
}

void WorkshopScreen::StrokeBegin(engine::Vec2, bool erase) {
  if (isFading || !editor_) return;
  strokeStart_ = CellAt(PointerOnGrid());
  if (!strokeStart_) return;
  CancelDelete();
  PlayEfx("2button_click");
  // Decided once, from the first cell, so the whole stroke either paints or erases whatever it
  // crosses.
  strokeColour_ = erase ? 0 : editor_->StrokeColour(*strokeStart_, colour_);
  beforeStroke_ = editor_->puzzle().cells;
  strokeShown_ = editor_->puzzle();
  pendingRun_.clear();
  // Shows the first cell at once, so a tap without any movement paints too.
  StrokeMove({});
}

// The stroke is shown as it goes and becomes one undo step when it ends.
void WorkshopScreen::StrokeMove(engine::Vec2) {
  if (!strokeStart_ || !editor_) return;
  const engine::Vec2 at = PointerOnGrid();
  const int n = editor_->puzzle().size;
  // A pointer past the edge stays on the last cell: 0.999 * 20 is 19.98, which gives 19, where 1.0
  // would give 20 and leave the grid.
  const int x = static_cast<int>(std::clamp(at.x, 0.0f, 0.999f) * n), y = static_cast<int>(std::clamp(at.y, 0.0f, 0.999f) * n);
  std::vector<int> run = workshop::WorkshopEditor::Run(n, *strokeStart_ % n, *strokeStart_ / n, x, y);
  // Most moves stay within a cell: the picture already shows this run.
  if (run == pendingRun_ && boardShowsStroke_) return;
  pendingRun_ = std::move(run);
  // Starts from the untouched cells each time, so those a shortened or turned run no longer covers
  // get their old colour back.
  strokeShown_.cells = beforeStroke_;
  for (int cell : pendingRun_) strokeShown_.cells[cell] = strokeColour_;
  // No marks are passed, since the verdict's open cells and the FIX cells belong to the drawing
  // before the stroke.
  if (boardPicture_) workshop::DrawBoard(*boardPicture_, strokeShown_, {}, {});
  boardShowsStroke_ = true;
}

void WorkshopScreen::StrokeEnd() {
  if (!strokeStart_ || !editor_) return;
  strokeStart_.reset();
  // The editor's own drawing changes only here. A stroke that changed nothing is not saved, but
  // the views are still redrawn to bring the marks back.
  if (editor_->Paint(pendingRun_, strokeColour_)) SaveDrawing();
  pendingRun_.clear();
  ShowEditorViews();
}

void WorkshopScreen::Click_Size(int size) {
  if (!editor_) return;
  CancelDelete();
  // During an import a size is one of its choices: the kept picture is converted again rather than
  // the drawing cropped.
  if (importPicture_) {
    importChoice_.size = size;
    Reimport();
    return;
  }
  if (editor_->Resize(size)) SaveDrawing();
  ShowEditorViews();
}

void WorkshopScreen::Click_Colour(int colour) {
  if (!editor_) return;
  colour_ = static_cast<uint8_t>(colour);
  ShowEditorViews();
}

void WorkshopScreen::Click_Undo() {
  CancelDelete();
  if (editor_ && editor_->Undo()) SaveDrawing();
  ShowEditorViews();
}

void WorkshopScreen::Click_Redo() {
  CancelDelete();
  if (editor_ && editor_->Redo()) SaveDrawing();
  ShowEditorViews();
}

// FIX proposes its changes as one step; pressed again it takes them back.
void WorkshopScreen::Click_Fix() {
  if (!editor_) return;
  CancelDelete();
  // Counts on fixCells being filled only while FIX is the latest step; otherwise Undo would take
  // back some other change.
  if (!editor_->fixCells().empty()) {
    editor_->Undo();
  } else if (editor_->Fix()) {
    const int changed = static_cast<int>(editor_->fixCells().size());
    ShowToast(changed == 1 ? UiTexts::Get("workshop.fixedOne") : engine::FillNumber(UiTexts::Get("workshop.fixed"), changed));
  }
  SaveDrawing();
  ShowEditorViews();
}

// Serves both as the timer's callback and as the way other controls withdraw the question, so it
// may run when nothing is armed.
void WorkshopScreen::CancelDelete() {
  if (!deleteArmed_) return;
  deleteArmed_ = false;
  CancelInvoke("CancelDelete");
  if (tDelete_) tDelete_->text = UiTexts::Get("workshop.delete");
}

// A first press asks, a second within three seconds deletes.
void WorkshopScreen::Click_Delete() {
  if (!editor_) return;
  if (!deleteArmed_) {
    deleteArmed_ = true;
    if (tDelete_) tDelete_->text = UiTexts::Get("workshop.deleteAgain");
    Invoke("CancelDelete", 3, [this] { CancelDelete(); });
    return;
  }
  CancelDelete();
  // A drawing that was never saved has no id and so no file to remove.
  if (!editor_->puzzle().id.empty()) workshop::MyPuzzles(workshop::MyPuzzles::DefaultFolder()).Remove(editor_->puzzle().id);
  ShowList();
  ShowToast(UiTexts::Get("workshop.deleted"));
}

// Only a fair puzzle is played or shared; an import under way is kept first.
bool WorkshopScreen::ReadyToPlayOrShare() {
  if (!editor_) return false;
  CancelDelete();
  // Settled before the verdict is read, and so that the save in Click_Play is not skipped.
  if (importPicture_) Click_ImportKeep();
  if (editor_->verdict().Fair()) return true;
  ShowToast(UiTexts::Get("workshop.notFair"));
  return false;
}

void WorkshopScreen::Click_Play() {
  if (!ReadyToPlayOrShare()) return;
  GameManager* gm = GameManager::Instance();
  ScreenMgr* screens = ScreenMgr::Instance();
  if (!gm || !screens) return;
  SaveDrawing();
  // Begin takes a copy; OnEnable opens that copy in a new editor when the player comes back.
  workshop::WorkshopPlay::Begin(editor_->record(), *gm);
  // Stops pending timers before the screen is switched off.
  CancelInvoke();
  HideToast();
  screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  gameObject()->SetActive(false);
}
