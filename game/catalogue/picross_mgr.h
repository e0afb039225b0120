#pragma once
// The catalogue: every chapter and stage, the clear slots of the progress chapter, the stage
// pictures cut from the atlas, and the grids of the puzzle about to be played.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/gfx/picture.h"
#include "game/catalogue/chapter.h"
#include "game/catalogue/rect_int.h"

namespace Picross {

class PicrossMgr : public engine::Component {
  ENGINE_COMPONENT(PicrossMgr)

 public:
  static constexpr int MAX_CHAPTER_COUNT = 10;

  // The atlas with every stage's picture; Initialize loads it from the content unless set.
  engine::PicturePtr totalTexture;
  std::vector<std::optional<Chapter>> chapters;  // slot i: the chapter with index i + 1, if any
  // Sub-puzzles of the active big stage cleared since the stage list last opened a puzzle.
  std::vector<int> bigCompleteIdx;
  std::map<std::string, engine::PicturePtr> cachingedStageTextures;
  int iTotalSplit = 0;  // clear slots of the chapter last numbered

  ~PicrossMgr() override;
  void DescribeFields(engine::FieldList&) override {}

  static PicrossMgr* Instance() { return instance_; }
  Chapter* ActiveChapter() const { return activeChapter_; }
  Stage* ActiveStage() const { return activeStage_; }
  void SetActiveStage(Stage* stage) { activeStage_ = stage; }

  void Initialize();
  void LoadChapterData();
  void SetActiveChapter();
  void ResetNewChapterClearIdx(int ich);
  // Cache key of what a stage picture shows: its atlas rectangle ("x_y_w_h"), and for one of its
  // sub-puzzles the piece's number ("x_y_w_h_2").
  std::string GetUniqueValue(const Stage& stageInfo, int iBigSplit) const;

  engine::PicturePtr GetStageTexture(const Stage& stageInfo);
  // nullptr, with a warning, when the stage has no sub-puzzle iSplitIdx.
  engine::PicturePtr GetStageTexture(const Stage& stageInfo, int iSplitIdx);
  engine::PicturePtr CreateTexture(const RectInt& rect, bool setColor);
  // Fills the game state's grids, clear slot and clear mode for ActiveStage.
  void GetGameMapData();

 private:
  static inline PicrossMgr* instance_ = nullptr;
  Chapter* activeChapter_ = nullptr;
  Stage* activeStage_ = nullptr;
};

}  // namespace Picross
