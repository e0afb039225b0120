// The workshop screen's ways in and out for puzzles: share codes and their files, pasted codes,
// and picture files imported with a choice of colours and background.
#include <filesystem>

#include "engine/core/log.h"
#include "engine/gfx/picture.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/regular_file.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/my_puzzles.h"
#include "game/workshop/share_code.h"
#include "game/workshop/workshop_screen.h"

namespace fs = std::filesystem;

namespace {

// Picks the text key for a refused code. None has no text of its own and drops to the last return;
// ImportCode asks only after a real error.
const char* RefusalKey(workshop::ShareCodeError error) {
  switch (error) {
    case workshop::ShareCodeError::NotACode: return "workshop.codeNone";
    case workshop::ShareCodeError::NewerVersion: return "workshop.codeNewer";
    case workshop::ShareCodeError::Damaged: return "workshop.codeDamaged";
    case workshop::ShareCodeError::Invalid: return "workshop.codeInvalid";
    case workshop::ShareCodeError::TooLarge: return "workshop.codeTooLarge";
    case workshop::ShareCodeError::None: break;
  }
  return "workshop.codeNone";
}

// Compares the leading bytes with the PNG signature and the JPEG start marker, so the file's
// extension plays no part. An empty or shorter text matches neither and is then read as a code.
bool IsPictureFile(const std::string& head) {
  return head.starts_with("\x89PNG\r\n\x1a\n") || head.starts_with("\xff\xd8\xff");
}

}  // namespace

// The code goes to the clipboard, and into a small file beside the puzzles to send as it is.
void WorkshopScreen::Click_Share() {
  // Saving comes before encoding, so the code, the share file and the stored puzzle all follow
  // from the same drawing.
  if (!ReadyToPlayOrShare()) return;
  SaveDrawing();
  const std::string code = workshop::EncodeShareCode(editor_->puzzle());
  engine::Platform::SetClipboardText(code);
  engine::Log::Info("workshop: share code " + code);
  const fs::path folder = engine::DataDir() / "shared";
  std::error_code ec;
  // The error_code overload reports a failure in ec instead of throwing, and a folder that already
  // exists is no error.
  fs::create_directories(folder, ec);
  std::string error;
  const fs::path file = folder / (editor_->puzzle().id + ".ravelune");
  // A failed write is only logged: the code is already on the clipboard by then, and that copy is
  // what the toast announces.
  if (ec || !engine::WriteFileAtomically(file, code + "\n", &error))
    engine::Log::Warning("workshop: cannot write " + file.string() + ": " + (ec ? ec.message() : error));
  else
    engine::Log::Info("workshop: share file " + file.string());
  ShowToast(UiTexts::Get("workshop.copied"));
}

void WorkshopScreen::Click_Paste() { ImportCode(engine::Platform::ClipboardText()); }

// Returns true only once the puzzle is decoded, saved and opened. On a refusal or a failed save
// the editor is left as it was.
bool WorkshopScreen::ImportCode(const std::string& text) {
  workshop::ShareCodeRead read = workshop::DecodeShareCode(text);
  if (read.error != workshop::ShareCodeError::None) {
    ShowToast(UiTexts::Get(RefusalKey(read.error)));
    return false;
  }
  std::string error;
  if (!workshop::MyPuzzles(workshop::MyPuzzles::DefaultFolder()).Save(read.puzzle, &error)) {
    engine::Log::Warning("workshop: cannot save the imported puzzle: " + error);
    ShowToast(UiTexts::Get("workshop.saveFailed"));
    return false;
  }
  // The move gives the puzzle away, so this has to stay after Save, which still reads it.
  OpenEditor(std::move(read.puzzle));
  ShowToast(UiTexts::Get("workshop.imported"));
  return true;
}

void WorkshopScreen::ImportFile(const std::string& file) {
  // A code file is a few hundred bytes; a picture is looked at only by its first bytes here.
  const engine::FileRead head = engine::ReadRegularFile(file, 8u << 20);
  if (head.status != engine::FileRead::Status::Ok) {
    engine::Log::Warning("workshop: cannot import " + file + ": " + (head.error.empty() ? "no such file" : head.error));
    ShowToast(UiTexts::Get("workshop.fileUnreadable"));
    return;
  }
  if (!IsPictureFile(head.text)) {
    // Turns away long text before any decoding. The limit is four times the longest code, which
    // leaves room for other text around it.
    if (head.text.size() > 4 * workshop::kMaxShareCodeChars) {
      engine::Log::Warning("workshop: " + file + " is too large for a puzzle code");
      ShowToast(UiTexts::Get("workshop.codeTooLarge"));
      return;
    }
    ImportCode(head.text);
    return;
  }
  std::string error;
  // A photo is fine; a picture larger than a big one would only cost memory and time.
  constexpr std::size_t kMaxImportPixels = 4096u * 4096u;
  // The limit comes to 16,777,216 pixels, and LoadFile gets it as an argument.
  engine::PicturePtr picture = engine::Pictures::LoadFile(file, &error, kMaxImportPixels);
  if (!picture) {
    engine::Log::Warning("workshop: cannot import " + file + ": " + error);
    ShowToast(UiTexts::Get("workshop.fileUnreadable"));
    return;
  }
  engine::Log::Info("workshop: importing the picture " + file);
  // The old editor must go before Reimport, which would otherwise give the previous puzzle's name
  // to the new picture.
  importPicture_ = std::move(picture);
  importChoice_ = {};
  editor_.reset();
  Reimport();
}

// The drawing shown is the picture under the current choices, until KEEP.
void WorkshopScreen::Reimport() {
  // Without a picture there is no import under way, and the drawing in the editor must not be
  // replaced.
  if (!importPicture_) return;
  workshop::WorkshopPuzzle puzzle = workshop::ImportPicture(*importPicture_, importChoice_);
  // Only the name outlives a change of choices; the rest is built anew from the picture, including
  // cells the player has altered since.
  if (editor_) puzzle.name = editor_->puzzle().name;
  OpenEditor(std::move(puzzle));
}

void WorkshopScreen::Click_Template() {
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  if (!catalogue) return;
  // Every chapter below the progress chapter counts as solved.
  const int progress = engine::PlayerPrefs::GetInt("iChapter");
  // The pointers lead into the catalogue's own stages, so both loops below must go by reference.
  // With progress 3, chapters 1 and 2 give all their stages that are not big, and chapter 3 only
  // the completed ones.
  std::vector<const Picross::Stage*> solved;
  for (const auto& chapter : catalogue->chapters)
    if (chapter && chapter->index <= progress)
      for (const Picross::Stage& stage : chapter->stages)
        if (!stage.IsBig() && (chapter->index < progress || stage.completed)) solved.push_back(&stage);
  if (solved.empty()) {
    ShowToast(UiTexts::Get("workshop.noTemplate"));
    return;
  }
  // Each click moves on by one and wraps: with 3 stages, a counter of 4 picks index 1. It advances
  // even if the picture proves unusable, so the next click tries another stage.
  const Picross::Stage& stage = *solved[nextTemplate_++ % solved.size()];
  engine::PicturePtr picture = catalogue->GetStageTexture(stage);
  if (!picture || !workshop::IsPuzzleSize(picture->width())) return;
  importPicture_ = std::move(picture);
  // The import size is the picture's own width, already checked by IsPuzzleSize.
  importChoice_ = {importPicture_->width(), workshop::kMaxColors, workshop::ImportBackground::Border};
  editor_.reset();
  Reimport();
  // The name has to wait for Reimport, since the editor was dropped just above.
  if (editor_) editor_->record().name = stage.name2[Utility::GetLanguage()].substr(0, workshop::kMaxNameBytes);
  ShowTitle();
}

void WorkshopScreen::Click_ImportColours() {
  // Steps from 1 up to kMaxColors and then back to 1, never to 0.
  importChoice_.colours = importChoice_.colours % workshop::kMaxColors + 1;
  Reimport();
}

void WorkshopScreen::Click_ImportBackground() {
  // Walks the values 0, 1, 2 and back to 0; the 3 must keep in step with the enum.
  importChoice_.background = static_cast<workshop::ImportBackground>((static_cast<int>(importChoice_.background) + 1) % 3);
  Reimport();
}

void WorkshopScreen::Click_ImportKeep() {
  if (!importPicture_) return;
  // Dropping the picture ends the import: from here on Reimport returns at once, so the colour and
  // background buttons cannot overwrite the kept drawing.
  importPicture_.reset();
  SaveDrawing();
  ShowEditorViews();
}
