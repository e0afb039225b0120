/*
 * Loads the chapter records, cuts stage pictures out of one atlas and prepares the grids of the
 * puzzle to be played. Initialize needs an existing GameManager and keeps a fixed order: atlas,
 * records, active chapter, since the records are checked against the atlas and the active chapter
 * is a pointer into them. Once a caller has set the active stage, GetGameMapData turns its picture
 * into grids stored in GameManager. Pictures are cut on first request and then shared from a map.
 */
#include "game/catalogue/picross_mgr.h"

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/resources.h"
#include "game/catalogue/catalogue_loader.h"
#include "game/catalogue/clear_slots.h"
#include "game/catalogue/map_data.h"
#include "game/catalogue/stage_rects.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(Picross::PicrossMgr);

namespace Picross {

PicrossMgr::~PicrossMgr() {
  // Another instance may have taken the pointer in its own Initialize; that one must stay
  // registered.
  if (instance_ == this) instance_ = nullptr;
}

void PicrossMgr::Initialize() {
  instance_ = this;
  if (!totalTexture) totalTexture = engine::Pictures::Load(kAtlasPath);
  LoadChapterData();
  SetActiveChapter();
}

void PicrossMgr::LoadChapterData() {
  GameManager& gm = *GameManager::Instance();
  Catalogue catalogue = ReadCatalogue(engine::Resources::LoadAll(kChapterFolder), totalTexture.get(), gm.iMaxSplit);
  for (const ContentProblem& problem : catalogue.problems) engine::Log::Error("content: " + problem.ToString());
  for (const ContentProblem& warning : catalogue.warnings) engine::Log::Warning("content: " + warning.ToString());
  // Both pointers lead into chapters and would dangle once the records are replaced.
  // SetActiveChapter has to run after a reload before ActiveChapter gives a chapter again.
  activeChapter_ = nullptr;
  activeStage_ = nullptr;
  chapters = std::move(catalogue.chapters);
  ResetNewChapterClearIdx(gm.iChapter);
}

void PicrossMgr::SetActiveChapter() {
  // iChapter counts from 1, so chapter 3 is slot 2; a value of 0 gives slot -1 and leaves no
  // active chapter.
  const int slot = GameManager::Instance()->iChapter - 1;
  activeChapter_ = slot >= 0 && slot < static_cast<int>(chapters.size()) && chapters[slot] ? &*chapters[slot] : nullptr;
  if (!activeChapter_) engine::Log::Warning("PicrossMgr: no chapter " + std::to_string(slot + 1) + " to show");
}

// A number past MAX_CHAPTER_COUNT returns silently, while a missing chapter within the range is
// logged. In both cases iTotalSplit keeps its previous value.
void PicrossMgr::ResetNewChapterClearIdx(int ich) {
  if (ich > MAX_CHAPTER_COUNT) return;
  if (ich < 1 || ich > static_cast<int>(chapters.size()) || !chapters[ich - 1]) {
    engine::Log::Warning("PicrossMgr: no chapter " + std::to_string(ich) + " to number");
    return;
  }
  iTotalSplit = NumberClearSlots(*chapters[ich - 1], GameManager::Instance()->clearInfoList);
}

std::string PicrossMgr::GetUniqueValue(const Stage& stageInfo, int iBigSplit) const {
  // Keyed by the atlas rectangle, not by the viewed chapter: pictures of other chapters (the house
  // ads ask for them) must never land under this chapter's keys.
  const RectInt rect = StageRect(stageInfo);
  std::string key = std::to_string(rect.x) + "_" + std::to_string(rect.y) + "_" + std::to_string(rect.width) + "_" +
                    std::to_string(rect.height);
  // -1 stands for the whole stage, so sub-puzzle 0 still gets its own key, ending in "_0".
  if (iBigSplit != -1) key += "_" + std::to_string(iBigSplit);
  return key;
}

engine::PicturePtr PicrossMgr::GetStageTexture(const Stage& stageInfo) {
  std::string key = GetUniqueValue(stageInfo, -1);
  auto cached = cachingedStageTextures.find(key);
  // Callers share one picture object, so writing to its pixels would change it for every holder.
  if (cached != cachingedStageTextures.end()) return cached->second;
  engine::PicturePtr picture = CreateTexture(StageRect(stageInfo), true);
  cachingedStageTextures.emplace(key, picture);
  return picture;
}

engine::PicturePtr PicrossMgr::GetStageTexture(const Stage& stageInfo, int iSplitIdx) {
  std::string key = GetUniqueValue(stageInfo, iSplitIdx);
  auto cached = cachingedStageTextures.find(key);
  if (cached != cachingedStageTextures.end()) return cached->second;
  std::optional<RectInt> rect = SplitRect(stageInfo, iSplitIdx);
  // Nothing is cached for a bad index, so each such request logs again.
  if (!rect) {
    engine::Log::Warning("PicrossMgr: stage " + stageInfo.name + " has no sub-puzzle " + std::to_string(iSplitIdx));
    return nullptr;
  }
  engine::PicturePtr picture = CreateTexture(*rect, true);
  cachingedStageTextures.emplace(key, picture);
  return picture;
}

engine::PicturePtr PicrossMgr::CreateTexture(const RectInt& rect, bool setColor) {
  auto picture = std::make_shared<engine::Picture>(rect.width, rect.height);
  picture->filterMode = engine::FilterMode::Point;
  if (setColor) {
    if (totalTexture)
      Utility::CopyColor(*totalTexture, *picture, rect);
    else
      engine::Log::Warning("PicrossMgr: no atlas to cut pictures from");
  }
  return picture;
}

void PicrossMgr::GetGameMapData() {
  if (!activeStage_) {
    engine::Log::Warning("PicrossMgr::GetGameMapData: no active stage");
    return;
  }
  Stage& stage = *activeStage_;
  engine::PicturePtr source;
  int saveIndex = 0;
  bool solved = false;
  if (stage.IsBig()) {
    source = GetStageTexture(stage, stage.iSelBigSplit);
    // This test must come before splitInfos is indexed: a selection outside the grid yields no
    // picture, and the game state stays as it was.
    if (!source) return;
    const SplitInfo& split = stage.splitInfos[stage.iSelBigSplit];
    saveIndex = split.iClearIdx;
    solved = split.completed;
  } else {
    source = GetStageTexture(stage);
    saveIndex = stage.iClearIdx;
    solved = stage.completed;
  }

  GameManager& gm = *GameManager::Instance();
  // The grid size comes from GameManager, so v2PuzzleSize must already fit this puzzle's picture.
  MapData map = BuildMapData(*source, gm.v2PuzzleSize.x, gm.v2PuzzleSize.y);
  gm.aMapData = std::move(map.aMapData);
  gm.aMapDataColor = std::move(map.aMapDataColor);
  gm.aMapDataColor2 = std::move(map.aMapDataColor2);
  gm.iSaveIndex = saveIndex;
  // The viewed chapter is the one in GameManager, the progress chapter the stored one. A puzzle
  // that opens solved gets slot -1 in place of its own; a normal opening leaves bClearMode
  // untouched.
  if (DecideOpenMode(solved, gm.iChapter, engine::PlayerPrefs::GetInt("iChapter"), stage) == OpenMode::Clear) {
    gm.iSaveIndex = -1;
    gm.bClearMode = true;
  }
}

}  // namespace Picross
