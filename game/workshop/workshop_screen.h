#pragma once
// The workshop screen: "My puzzles" (a page of the player's puzzles, a new drawing, a pasted
// code) and the editor of one puzzle (size, palette, strokes, undo and redo, the live verdict
// with its open cells, FIX and its undo, play, share, delete, and the choices of a picture being
// imported). Every change is saved to the puzzle's file at once. Files dropped on the window
// (or given with --import) are taken here: a picture starts an import, a code file adds a puzzle.
//
// Its paths: ListPanel/{BtnNew, BtnTemplate, BtnPaste, BtnPicture, Rows/Row1.., tEmpty, BtnPrev, BtnNext, tPage},
// EditPanel/{S5..S20, Board/Grid, Verdict/tVerdict, Palette/{c1..c6, Ring, BtnCross},
// Tools/{BtnUndo, BtnRedo, BtnFix, BtnMore}, ImportBar/{BtnColours, BtnBackground, BtnKeep},
// BtnPlay, BtnShare}, BtnBack, Toast/tToast.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/picture.h"
#include "game/shell/game_screen.h"
#include "game/workshop/picture_import.h"
#include "game/workshop/workshop_editor.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

class WorkshopScreen : public GameScreen {
  ENGINE_COMPONENT(WorkshopScreen)
 public:
  static constexpr int kRowsPerPage = 5;

  engine::CanvasGroup* canvasGroup = nullptr;
  bool isFading = false;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;  // takes dropped files, typed names and the undo and redo keys
  bool NeedsEveryFrame() const override { return renaming_; }  // typing is taken every frame
  void EscapeButton() override;

  // Opens the workshop from the screen now shown (the title or the map), which it hides.
  static void OpenFrom(GameScreen* host);

  // --- The list
  void ShowList();
  void Click_New();
  void Click_Paste();
  // Each press starts from the next solved small puzzle of the chapters, with the import's choices.
  void Click_Template();
  // Only where the platform has a file chooser (the browser); the picture comes back as a drop.
  void Click_Picture();
  void Click_Row(int index);
  void Click_Page(int step);

  // --- The editor (the board's hit area calls the stroke operations)
  void OpenEditor(workshop::WorkshopPuzzle puzzle);
  void StrokeBegin(engine::Vec2 local, bool erase);
  void StrokeMove(engine::Vec2 local);
  void StrokeEnd();
  void Click_Size(int size);
  void Click_Colour(int colour);  // 0: the eraser
  void Click_Undo();
  void Click_Redo();
  void Click_Fix();
  void Click_Delete();
  void Click_Play();
  void Click_Share();
  void Click_ImportColours();
  void Click_ImportBackground();
  void Click_ImportKeep();
  // Tapping the name in the banner types a new one: Enter or any other control keeps it, the
  // back key gives the old one back.
  void Click_Rename();
  void FinishRename(bool keep);

  // --- Importing: a picture file or a file holding a code
  void ImportFile(const std::string& file);
  // Adds the puzzle of a pasted or loaded code; false (with the message shown) when refused.
  bool ImportCode(const std::string& text);

  const workshop::WorkshopEditor* editor() const { return editor_.get(); }
  const std::vector<workshop::WorkshopPuzzle>& puzzles() const { return puzzles_; }

 private:
  void Wire(const char* path, std::function<void()> handler);
  void ShowToast(const std::string& text);
  void HideToast();
  void ShowEditorViews();
  void ShowVerdict();
  void SaveDrawing();
  void Reimport();
  engine::Vec2 PointerOnGrid() const;
  std::optional<int> CellAt(engine::Vec2 local) const;
  void PlayEfx(const std::string& name) const;
  void CancelDelete();
  bool ReadyToPlayOrShare();
  void ShowTitle();
  void LayOutListButtons();
  // The rows of page_ from the puzzles loaded last; turning a page reads no file.
  void ShowPage();
  int PageCount() const;

  std::vector<workshop::WorkshopPuzzle> puzzles_;
  int page_ = 0;
  std::unique_ptr<workshop::WorkshopEditor> editor_;
  engine::PicturePtr boardPicture_;
  uint8_t colour_ = 1;
  std::optional<int> strokeStart_;
  uint8_t strokeColour_ = 0;
  std::vector<uint8_t> beforeStroke_;
  std::vector<int> pendingRun_;
  workshop::WorkshopPuzzle strokeShown_;  // the drawing with the stroke so far, kept to spare a copy a move
  bool boardShowsStroke_ = false;         // the board picture shows pendingRun_ (no redraw came between)
  bool deleteArmed_ = false;
  bool renaming_ = false;
  std::string typedName_;
  ScreenMgr::ScreenId cameFrom_ = ScreenMgr::ScreenId::Start;
  // A picture being imported, kept so another choice can be tried on it.
  engine::PicturePtr importPicture_;
  workshop::ImportChoice importChoice_;
  int nextTemplate_ = 0;

  engine::GameObject *listPanel_ = nullptr, *editPanel_ = nullptr, *tools_ = nullptr, *importBar_ = nullptr;
  engine::GameObject* ring_ = nullptr;
  engine::GameObject *btnPrev_ = nullptr, *btnNext_ = nullptr, *tEmpty_ = nullptr;
  std::vector<engine::GameObject*> rows_;
  std::vector<engine::Image*> swatches_;
  std::vector<engine::Image*> sizeButtons_;
  engine::RawImage* grid_ = nullptr;
  engine::Text *tVerdict_ = nullptr, *tToast_ = nullptr, *tPage_ = nullptr, *tFix_ = nullptr, *tDelete_ = nullptr;
  engine::Text *tColours_ = nullptr, *tBackground_ = nullptr, *tTitle_ = nullptr;
  engine::CanvasGroup* toast_ = nullptr;
};
