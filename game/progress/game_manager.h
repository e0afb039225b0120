#pragma once
// The global game state: the stored progress and settings, the transient state the screens pass
// to each other, the cloud merge and the analytics events.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/progress/cloud_text.h"
#include "game/progress/content_versions.h"
#include "game/progress/vector2_int.h"
#include "game/shell/mono_singleton.h"

class SoundMgr;
class MaxAdManager;
namespace Picross {
class PicrossMgr;
}

class GameManager : public MonoSingleton<GameManager> {
  ENGINE_COMPONENT(GameManager)

 public:
  SoundMgr* soundMgr = nullptr;               // scene reference
  Picross::PicrossMgr* picrossMgr = nullptr;  // scene reference
  MaxAdManager* maxAd = nullptr;              // scene reference

  int iChapter = 1;  // viewed chapter, 1 to 10
  int iPuzzleSize = 0;
  int iNowPage = 0;
  std::vector<std::string> clearInfoList;  // iMaxSplit entries of "0"/"1"
  Vector2Int v2PuzzleSize{10, 10};
  std::vector<engine::Color> blockColors;  // fill colours of puzzle-colour settings 1 to 5
  std::vector<std::vector<int>> aMapData;
  std::vector<std::vector<engine::Color>> aMapDataColor;
  std::vector<std::vector<engine::Color>> aMapDataColor2;
  std::string sPopType;
  std::string sPopType2;
  bool bCompleteChapter = false;
  bool bCompleteStage = false;
  bool bCompleteBigStage = false;
  bool bHowtoMode = false;
  bool bClearMode = false;
  bool bUpdateable = false;
  int iSaveIndex = 0;
  int iMaxSplit = 280;  // scene field; must not change between runs that share stored progress

  void DescribeFields(engine::FieldList& fields) override;

  // Start-up set-up: becomes the instance (a second GameManager destroys itself), writes the
  // first-run preferences, reads the clear list and the viewed chapter.
  void Awake() override;

  // When the main scene starts: catalogue, audio, the cloud request, and the title screen
  // kTitleDelay seconds later (game/shell/main_scene_start.cpp).
  static constexpr float kTitleDelay = 0.8f;
  void Start() override;
  void ShowMainScreen();
  // The back key, once per frame (game/shell/back_key.cpp).
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // the back key

  // Stores the clear list, and on a completed chapter starts the next one; then uploads.
  void SaveClearData(bool bChapterClear);
  // First-run progress and settings again, then an upload; onUploaded hears whether the cloud
  // took it (false at once when not signed in; never when the saved game cannot be opened).
  // False, with nothing changed and nothing uploaded, when the reset cannot be stored.
  bool ResetAllPuzzle(std::function<void(bool uploaded)> onUploaded = nullptr);
  // Merges the downloaded cloud text into local progress; a damaged text changes nothing.
  void ProcessCloudData(std::optional<std::string> cloudData);
  // "stage_clear": iSplit2 is the sub-puzzle number + 1, or 0 for a small stage.
  void SaveClearStageEvent(int iStage2, int iSplit2);
  // "start_chapter" with the viewed chapter.
  void SaveNewChapterEvent();
  // The version of the content this game ships (0 when the content has none).
  int ContentVersion() const { return contentVersions_.Current(); }

 private:
  Picross::PicrossMgr* FindPicrossMgr() const;
  bool MaxSplitFitsContent();
  void WriteFirstRunPreferences();
  void LoadStoredProgress();
  void ClearListStartsAgain();
  void StoreClearList();
  void UploadProgress(std::function<void(bool uploaded)> onUploaded = nullptr);
  // The layout of a content version, or null with unknown logged as a warning.
  const puzzle::ContentLayout* KnownLayout(int version, const std::string& unknown) const;
  void CarryProgressToCurrentContent();
  // False when the copy's content version is unknown; wholeChapterSolved when the carried list
  // solves every slot of its chapter.
  bool CarryCloudListToCurrentContent(CloudProgress& cloud, bool& wholeChapterSolved);
  void CompleteChapterLeftWithoutPuzzles(int chapter);

  ContentVersions contentVersions_;
};
