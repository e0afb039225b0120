/*
 * Checks a requested chapter, stage and piece against the catalogue, puts the choice into the
 * shared game state and shows the play screen. ScheduleDirectPlay leaves a component on an object
 * that outlives scene loads; its Update polls until the managers are there and then calls
 * OpenPuzzleDirectly once. That function runs DirectPlayProblem before it changes anything, so a
 * refused request leaves the chapter and stage selection as it was.
 */
#include "game/play/direct_play.h"

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/game_manager.h"
#include "game/shell/game_screen.h"
#include "game/shell/screen_mgr.h"

std::string DirectPlayProblem(const std::vector<std::optional<Picross::Chapter>>& chapters, int progress,
                              int chapter, int stage, int piece) {
  // The order of the checks matters: each one makes the index used by the next valid. Chapter and
  // stage count from 1, the vectors from 0.
  if (chapter < 1 || chapter > Picross::PicrossMgr::MAX_CHAPTER_COUNT) return "there is no chapter " + std::to_string(chapter);
  // Clear slots exist only up to the progress chapter; a later one would save into them.
  if (progress > 0 && chapter > progress)
    return "chapter " + std::to_string(chapter) + " is locked (the progress chapter is " + std::to_string(progress) + ")";
  // The list may be shorter than the chapter limit or hold an empty slot; both mean the chapter
  // has no content.
  if (chapter > static_cast<int>(chapters.size()) || !chapters[chapter - 1])
    return "the content has no chapter " + std::to_string(chapter);
  const Picross::Chapter& found = *chapters[chapter - 1];
  if (stage < 1 || stage > static_cast<int>(found.stages.size()))
    return "chapter " + std::to_string(chapter) + " has no stage " + std::to_string(stage);
  const Picross::Stage& target = found.stages[stage - 1];
  const int count = static_cast<int>(target.splitInfos.size());
  // Piece 0 passes for a big stage, as OpenPuzzleDirectly then chooses the piece itself.
  if (target.IsBig() && (piece < 0 || piece > count))
    return "stage " + std::to_string(stage) + " has " + std::to_string(count) + " pieces, not " + std::to_string(piece);
  if (!target.IsBig() && piece > 1) return "stage " + std::to_string(stage) + " is a single puzzle";
  return "";
}

bool OpenPuzzleDirectly(int chapter, int stage, int piece, std::string& error) {
  GameManager* gm = GameManager::Instance();
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  ScreenMgr* screens = ScreenMgr::Instance();
  if (!gm || !catalogue || !screens) {
    error = "the game's managers are not running";
    return false;
  }
  error = DirectPlayProblem(catalogue->chapters, engine::PlayerPrefs::GetInt("iChapter"), chapter, stage, piece);
  if (!error.empty()) return false;
  // SetActiveChapter takes no chapter number, so it is stored first; ActiveChapter is read only
  // after both.
  gm->iChapter = chapter;
  catalogue->SetActiveChapter();
  // A reference, not a copy: the selected piece is written into the catalogue's own stage, and its
  // address is handed to SetActiveStage below.
  Picross::Stage& target = catalogue->ActiveChapter()->stages[stage - 1];
  int columns = target.w, rows = target.h;
  if (target.IsBig()) {
    const int count = static_cast<int>(target.splitInfos.size());
    if (piece == 0) {
      // Stays 1 when every piece is completed. With the first two of four completed the loop stops
      // at k = 2, giving piece 3 and iSelBigSplit 2.
      piece = 1;
      for (int k = 0; k < count; ++k)
        if (!target.splitInfos[k].completed) {
          piece = k + 1;
          break;
        }
    }
    target.iSelBigSplit = piece - 1;
    // A big stage is played one piece at a time, so the board takes the piece's size instead of
    // the whole stage's.
    columns = target.splitInfos[piece - 1].w;
    rows = target.splitInfos[piece - 1].h;
  }
  gm->v2PuzzleSize = {columns, rows};
  gm->iPuzzleSize = columns;
  gm->bCompleteStage = gm->bCompleteBigStage = false;
  catalogue->bigCompleteIdx.clear();
  catalogue->SetActiveStage(&target);
  catalogue->GetGameMapData();
  // A play screen that is already active is not hidden before it is shown again.
  if (screens->ActiveScreen && screens->ActiveScreen->id != ScreenMgr::ScreenId::Play) screens->ActiveScreen->Hide();
  screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  return true;
}

namespace {

// Waits for the main scene's start-up, opens the puzzle, then goes away.
class DirectPlay : public engine::Component {
  ENGINE_COMPONENT(DirectPlay)
 public:
  int chapter = 0, stage = 0, piece = 0;
  void DescribeFields(engine::FieldList&) override {}
  void Update() override {
    // The catalogue first: asking for the game manager earlier would make one in the splash scene.
    if (!Picross::PicrossMgr::Instance()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Negative means the wait has not begun; the time is stamped once, on the first Update that
    // finds both managers.
    if (catalogueSince_ < 0) catalogueSince_ = engine::Time::time();
    // Either bUpdateable or one second ends the wait: stamped at 3.2 s with the flag never set,
    // the puzzle opens on the first Update from 4.2 s on.
    if (!gm->bUpdateable && engine::Time::time() - catalogueSince_ < 1.0f) return;
    std::string error;
    if (!OpenPuzzleDirectly(chapter, stage, piece, error)) {
      engine::Log::Error("--play " + std::to_string(chapter) + ":" + std::to_string(stage) + ":" +
                         std::to_string(piece) + ": " + error);
      engine::Platform::Quit(2);  // a bad command line
    }
    // Reached after success and failure alike, so the request is tried only once.
    engine::GameObject::Destroy(gameObject());
  }

 private:
  float catalogueSince_ = -1;
};

}  // namespace

void ScheduleDirectPlay(int chapter, int stage, int piece) {
  engine::GameObject* holder = engine::GameObject::Create("DirectPlay");
  engine::World::Current().DontDestroyOnLoad(holder);  // survives the splash scene
  auto* opener = holder->AddComponent<DirectPlay>();
  // Filled in before Update reads them; the default chapter 0 would be refused.
  opener->chapter = chapter;
  opener->stage = stage;
  opener->piece = piece;
}
