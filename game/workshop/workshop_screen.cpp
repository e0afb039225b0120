// The workshop screen: showing it, the back key, the toast line and the list of my puzzles.
#include "game/workshop/workshop_screen.h"

#include <algorithm>

#include "engine/core/fill_number.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/text_entry.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/play/repeated_views.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_dialog.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/board_picture.h"
#include "game/workshop/my_puzzles.h"
#include "game/workshop/workshop_play.h"
#include "game/workshop/workshop_texts.h"

ENGINE_REGISTER_COMPONENT(WorkshopScreen);


void WorkshopScreen::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("canvasGroup", canvasGroup);
}

// Gives each control wired here the same start: nothing happens during a fade, the click sounds,
// and a name being typed is kept before the handler runs, so the handler already works with the
// new name.
void WorkshopScreen::Wire(const char* path, std::function<void()> handler) {
  WireButton(*this, path, [this, handler = std::move(handler)] {
    if (isFading) return;
    PlayEfx("basic_button");
    if (renaming_) FinishRename(true);
    handler();
  });
}

// Looks up the views once. A missing one is logged and stays null, which is why the other methods
// test these pointers before use.
void WorkshopScreen::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  auto find = [this](const char* path) {
    engine::GameObject* found = gameObject()->Find(path);
    if (!found) engine::Log::Warning("WorkshopScreen: no " + gameObject()->Path() + "/" + path);
    return found;
  };
  auto text = [&](const char* path) {
    engine::GameObject* found = find(path);
    return found ? found->GetComponent<engine::Text>() : nullptr;
  };
  listPanel_ = find("ListPanel");
  editPanel_ = find("EditPanel");
  tools_ = find("EditPanel/Tools");
  importBar_ = find("EditPanel/ImportBar");
  ring_ = find("EditPanel/Palette/Ring");
  btnPrev_ = find("ListPanel/BtnPrev");
  btnNext_ = find("ListPanel/BtnNext");
  tEmpty_ = find("ListPanel/tEmpty");
  tPage_ = text("ListPanel/tPage");
  tVerdict_ = text("EditPanel/Verdict/tVerdict");
  tToast_ = text("Toast/tToast");
  tTitle_ = text("Header/tTitle");
  tFix_ = text("EditPanel/Tools/BtnFix/txt");
  tDelete_ = text("EditPanel/Tools/BtnMore/txt");
  tColours_ = text("EditPanel/ImportBar/BtnColours/txt");
  tBackground_ = text("EditPanel/ImportBar/BtnBackground/txt");
  if (engine::GameObject* toast = find("Toast")) toast_ = toast->GetComponent<engine::CanvasGroup>();
  if (engine::GameObject* grid = find("EditPanel/Board/Grid")) grid_ = grid->GetComponent<engine::RawImage>();
  // The grid holds this one picture for good; the editor redraws its pixels in place instead of
  // setting a new texture.
  boardPicture_ = std::make_shared<engine::Picture>(workshop::kBoardPixels, workshop::kBoardPixels);
  if (grid_) grid_->SetTexture(boardPicture_);

  rows_ = RepeatedChildren(find("ListPanel/Rows"), [](int i) { return "Row" + std::to_string(i); }, kRowsPerPage);
  for (size_t i = 0; i < rows_.size(); ++i) {
    // Rows hang 132 units apart below the first: row 0 at -330, row 2 at -594.
    rows_[i]->rectTransform().anchoredPosition = {0, -330.0f - 132.0f * i};
    if (auto* button = rows_[i]->GetComponent<engine::Button>())
      button->onClick.AddListener([this, i] {
        if (isFading) return;
        PlayEfx("basic_button");
        // page_ is read at the click, not at wiring, so the same row serves each page: row 2 on
        // page 1 is puzzle 1 * 5 + 2 = 7.
        Click_Row(page_ * kRowsPerPage + static_cast<int>(i));
      });
  }
  for (int k = 1; k <= workshop::kMaxColors; ++k) {
    std::string path = "EditPanel/Palette/c" + std::to_string(k);
    engine::GameObject* swatch = find(path.c_str());
    // A missing swatch still takes a slot, so that colour k stays at index k - 1.
    swatches_.push_back(swatch ? swatch->GetComponent<engine::Image>() : nullptr);
    Wire(path.c_str(), [this, k] { Click_Colour(k); });
  }
  // sizeButtons_ follows the order of kSizes; ShowEditorViews pairs the two by index.
  for (int size : workshop::kSizes) {
    std::string path = "EditPanel/S" + std::to_string(size);
    engine::GameObject* button = find(path.c_str());
    sizeButtons_.push_back(button ? button->GetComponent<engine::Image>() : nullptr);
    Wire(path.c_str(), [this, size] { Click_Size(size); });
  }
  // Wire has already kept a name being typed when this runs, so the banner's button goes on to
  // leave the editor, while the back key during typing only drops the new name.
  Wire("BtnBack", [this] { EscapeButton(); });
  Wire("Header", [this] { Click_Rename(); });
  Wire("ListPanel/BtnNew", [this] { Click_New(); });
  Wire("ListPanel/BtnPaste", [this] { Click_Paste(); });
  Wire("ListPanel/BtnTemplate", [this] { Click_Template(); });
  Wire("ListPanel/BtnPicture", [this] { Click_Picture(); });
  Wire("ListPanel/BtnPrev", [this] { Click_Page(-1); });
  Wire("ListPanel/BtnNext", [this] { Click_Page(1); });
  Wire("EditPanel/Palette/BtnCross", [this] { Click_Colour(0); });
  Wire("EditPanel/Tools/BtnUndo", [this] { Click_Undo(); });
  Wire("EditPanel/Tools/BtnRedo", [this] { Click_Redo(); });
  Wire("EditPanel/Tools/BtnFix", [this] { Click_Fix(); });
  Wire("EditPanel/Tools/BtnMore", [this] { Click_Delete(); });
  Wire("EditPanel/ImportBar/BtnColours", [this] { Click_ImportColours(); });
  Wire("EditPanel/ImportBar/BtnBackground", [this] { Click_ImportBackground(); });
  Wire("EditPanel/ImportBar/BtnKeep", [this] { Click_ImportKeep(); });
  Wire("EditPanel/BtnPlay", [this] { Click_Play(); });
  Wire("EditPanel/BtnShare", [this] { Click_Share(); });
}

void WorkshopScreen::OpenFrom(GameScreen* host) {
  ScreenMgr* screens = ScreenMgr::Instance();
  auto* self = screens ? dynamic_cast<WorkshopScreen*>(screens->GetScreenInfo(ScreenMgr::ScreenId::Workshop)) : nullptr;
  if (!self) {
    engine::Log::Warning("WorkshopScreen: the scene has no workshop screen");
    return;
  }
  // Remembered for EscapeButton, which leads back to this screen; without a host that is the start
  // screen.
  self->cameFrom_ = host ? host->id : ScreenMgr::ScreenId::Start;
  screens->ShowScreenById(ScreenMgr::ScreenId::Workshop, false, 0.5f);
  if (host) host->gameObject()->SetActive(false);
}

// Three ways in: back from the board, where the played copy with its new state replaces the
// editor; with an editor still open, which is left as it was; and otherwise to the list.
void WorkshopScreen::OnEnable() {
  HideToast();
  // Back from the board: the puzzle played is the one in the editor, with its clear saved.
  if (const workshop::WorkshopPuzzle* played = workshop::WorkshopPlay::Active()) {
    // Copied before End, which destroys the object that played points to.
    workshop::WorkshopPuzzle puzzle = *played;
    workshop::WorkshopPlay::End();
    OpenEditor(std::move(puzzle));
  } else if (!editor_) {
    ShowList();
  }
  ShowTitle();
  // Blocks clicks, strokes and keys until the fade completes. With no canvas group there is no
  // completion to wait for, so the flag is cleared at once below.
  isFading = true;
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    engine::tween::Fade(canvasGroup, 1, 0.3f).OnComplete([this] { isFading = false; });
  } else {
    isFading = false;
  }
}

void WorkshopScreen::Update() {
  if (renaming_) {
    const engine::Platform::TextEdits edits = engine::Platform::TakeTextEdits();
    typedName_ = engine::Platform::ApplyTextEdits(typedName_, edits, workshop::kMaxNameBytes);
    if (edits.submitted) {
      FinishRename(true);
    } else if (tTitle_) {
      // The bar is a cursor for display only and never enters typedName_.
      tTitle_->text = typedName_ + "|";
    }
    // While a name is typed, the undo and redo keys and dropped files are left alone.
    return;
  }
  // The board's undo and redo keys work on the drawing too.
  if (editor_ && !isFading && engine::Input::GetKeyDown(engine::KeyCode::Undo)) Click_Undo();
  if (editor_ && !isFading && engine::Input::GetKeyDown(engine::KeyCode::Redo)) Click_Redo();
  if (isFading || !engine::Platform::HasDroppedFile()) return;
  // Returns before taking the file, so it is still waiting once the dialog has closed.
  if (GameManager* gm = GameManager::Instance(); gm && !gm->sPopType.empty()) return;
  if (auto file = engine::Platform::TakeDroppedFile()) ImportFile(file->string());
}

// Each press undoes one layer: first the typing of a name, then the editor, then the workshop
// itself.
void WorkshopScreen::EscapeButton() {
  if (isFading) return;
  if (renaming_) {
    FinishRename(false);
    return;
  }
  if (editor_) {
    // SaveDrawing writes nothing while importPicture_ is set, so the import is settled before the
    // editor goes.
    if (importPicture_) Click_ImportKeep();
    editor_.reset();
    ShowList();
    return;
  }
  CancelInvoke();
  if (ScreenMgr* screens = ScreenMgr::Instance()) screens->ShowScreenById(cameFrom_, false, 0.5f);
  gameObject()->SetActive(false);
}

void WorkshopScreen::PlayEfx(const std::string& name) const {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(name);
}

void WorkshopScreen::ShowToast(const std::string& text) {
  engine::Log::Info("workshop: " + text);
  if (tToast_) tToast_->text = text;
  if (toast_) {
    // Stops a fade still running from the last toast, which would pull the alpha the other way.
    engine::tween::Kill(toast_);
    engine::tween::Fade(toast_, 1, 0.2f);
  }
  // A new toast restarts the wait, so an earlier timer cannot hide it before its own 2.5 seconds
  // are over.
  CancelInvoke("HideToast");
  Invoke("HideToast", 2.5f, [this] {
    if (toast_) engine::tween::Fade(toast_, 0, 0.4f);
  });
}

// Cuts the toast at once, unlike the timer in ShowToast, which fades it out.
void WorkshopScreen::HideToast() {
  CancelInvoke("HideToast");
  if (toast_) {
    engine::tween::Kill(toast_);
    toast_->alpha = 0;
  }
}

// --- The list

void WorkshopScreen::ShowTitle() {
  // In the editor the banner holds the puzzle's name, with a pencil saying it can be typed over.
  if (engine::GameObject* pencil = gameObject()->Find("Header/Pencil")) pencil->SetActive(editor_ != nullptr);
  if (!tTitle_) return;
  if (!editor_)
    tTitle_->text = UiTexts::Get("workshop.title");
  else
    tTitle_->text = editor_->puzzle().name.empty() ? UiTexts::Get("workshop.untitled") : editor_->puzzle().name;
}

// Only starts the typing: Update applies the edits to typedName_, and NeedsEveryFrame holds while
// renaming_ is set. The record keeps its old name until FinishRename.
void WorkshopScreen::Click_Rename() {
  if (!editor_) return;
  renaming_ = true;
  typedName_ = editor_->puzzle().name;
  engine::Platform::StartTextEntry();
  if (tTitle_) tTitle_->text = typedName_ + "|";
  ShowToast(UiTexts::Get("workshop.renameHint"));
}

// Does nothing when no name is being typed, so callers need not check. An unchanged name causes no
// save.
void WorkshopScreen::FinishRename(bool keep) {
  if (!renaming_) return;
  renaming_ = false;
  engine::Platform::StopTextEntry();
  if (keep && editor_ && typedName_ != editor_->puzzle().name) {
    editor_->record().name = typedName_;
    SaveDrawing();
  }
  HideToast();
  ShowTitle();
}

// With a file chooser the top row holds four narrower buttons instead of three.
void WorkshopScreen::LayOutListButtons() {
  engine::GameObject* picture = gameObject()->Find("ListPanel/BtnPicture");
  if (!picture) return;
  const bool choosable = engine::Platform::CanChooseFile();
  picture->SetActive(choosable);
  const char* order[] = {"ListPanel/BtnNew", "ListPanel/BtnTemplate", "ListPanel/BtnPaste", "ListPanel/BtnPicture"};
  const int count = choosable ? 4 : 3;
  const float width = choosable ? 168 : 220, step = choosable ? 176 : 236;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* button = gameObject()->Find(order[i]);
    if (!button) continue;
    engine::RectTransform& rect = button->rectTransform();
    // Centres the row on x = 0: three buttons stand at -236, 0 and 236, four at -264, -88, 88 and
    // 264.
    rect.anchoredPosition.x = (i - (count - 1) / 2.0f) * step;
    rect.sizeDelta.x = width;
  }
}

void WorkshopScreen::Click_Picture() { engine::Platform::ChooseFile(); }

// The typing ends first, while the editor still exists, and the editor goes before ShowTitle,
// which picks the title by editor_. The puzzles are loaded afresh, so changes made in the editor
// show up in the rows.
void WorkshopScreen::ShowList() {
  FinishRename(false);
  editor_.reset();
  ShowTitle();
  LayOutListButtons();
  importPicture_.reset();
  puzzles_ = workshop::MyPuzzles(workshop::MyPuzzles::DefaultFolder()).LoadAll();
  if (listPanel_) listPanel_->SetActive(true);
  if (editPanel_) editPanel_->SetActive(false);
  ShowPage();
}

int WorkshopScreen::PageCount() const {
  // Rounds up: 11 puzzles give (11 + 4) / 5 = 3 pages. An empty list would give 0 and is raised to
  // 1, which the clamp in ShowPage needs for a valid range.
  return std::max(1, static_cast<int>((puzzles_.size() + kRowsPerPage - 1) / kRowsPerPage));
}

void WorkshopScreen::ShowPage() {
  const int pages = PageCount();
  // The list may have shrunk since page_ was set: on page 2 of 11 puzzles, deleting one leaves 2
  // pages and page_ becomes 1.
  page_ = std::clamp(page_, 0, pages - 1);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const size_t index = page_ * kRowsPerPage + i;
    engine::GameObject* row = rows_[i];
    row->SetActive(index < puzzles_.size());
    if (index >= puzzles_.size()) continue;
    const workshop::WorkshopPuzzle& p = puzzles_[index];
    // The record stores no verdict, so it is worked out here, for the visible rows only.
    const puzzle::FairnessVerdict verdict = puzzle::CheckFairness(p.Grid());
    if (engine::GameObject* name = row->Find("tName"))
      name->GetComponent<engine::Text>()->text = p.name.empty() ? UiTexts::Get("workshop.untitled") : p.name;
    std::string info = engine::FillNumber(UiTexts::Get("workshop.info"), p.size);
    info += "  ·  " + (verdict.Fair() ? engine::FillNumber(UiTexts::Get("workshop.level"), workshop::LevelOf(verdict.difficulty))
                                      : UiTexts::Get("workshop.draft"));
    if (p.solved) info += "  ·  " + UiTexts::Get("workshop.solved");
    if (engine::GameObject* line = row->Find("tInfo")) line->GetComponent<engine::Text>()->text = info;
    // The picture shows once it has been solved; until then only its frame.
    if (engine::GameObject* hidden = row->Find("Frame/tHidden")) hidden->SetActive(!p.solved);
    if (engine::GameObject* thumb = row->Find("Thumb")) {
      auto* image = thumb->GetComponent<engine::RawImage>();
      // Rows are reused from page to page, so an unsolved puzzle must also clear the picture the
      // row showed before; the transparent colour keeps the empty image from being drawn.
      image->SetTexture(p.solved ? workshop::Thumbnail(p) : nullptr);
      image->color = p.solved ? engine::Color::White() : engine::Color{1, 1, 1, 0};
    }
  }
  if (tEmpty_) tEmpty_->SetActive(puzzles_.empty());
  if (btnPrev_) btnPrev_->SetActive(pages > 1);
  if (btnNext_) btnNext_->SetActive(pages > 1);
  if (tPage_) tPage_->text = pages > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pages) : "";
}

void WorkshopScreen::Click_Page(int step) {
  const int pages = PageCount();
  // Wraps at both ends. Adding pages keeps the sum from going negative: from page 0 of 3, a step
  // of -1 gives (0 - 1 + 3) % 3 = 2.
  page_ = (page_ + step + pages) % pages;
  ShowPage();
}

void WorkshopScreen::Click_New() {
  // Blank leaves the id empty and nothing is written here; the first change that is saved makes
  // the file.
  OpenEditor(workshop::WorkshopPuzzle::Blank(10, workshop::DefaultPalette()));
}

void WorkshopScreen::Click_Row(int index) {
  // The editor gets a copy, so puzzles_ keeps the state last loaded until ShowList reads the files
  // again.
  if (index >= 0 && index < static_cast<int>(puzzles_.size())) OpenEditor(puzzles_[index]);
}
