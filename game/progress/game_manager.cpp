/*
 * Keeps the player's progress in step between memory, the preferences file and the cloud copy. At
 * start-up the steps build on each other: the slot count is checked, the content versions are
 * loaded, first-run values are written, stored values are read and repaired, and only then is
 * progress moved to the current content's slots. The stored iChapter is the progress chapter,
 * while the member iChapter is the viewed one and can lag behind it. Later changes come from
 * cleared puzzles, a full reset or a downloaded cloud text, and changes that belong together are
 * grouped in one batch or transaction.
 */
#include "game/progress/game_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system.h"
#include "game/catalogue/catalogue_loader.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/clear_list.h"
#include "game/progress/cloud_text.h"
#include "game/progress/gpgs_mgr.h"
#include "game/progress/reset_marker.h"
#include "game/progress/stored_ranges.h"
#include "game/services/max_ad_manager.h"
#include "game/shell/sound_mgr.h"
#include "services/analytics.h"

ENGINE_REGISTER_COMPONENT(GameManager);

using engine::PlayerPrefs;

namespace {

// Clearing chapter 10 stores 11 as the progress chapter, but the viewed chapter stops here:
// min(11, 10) keeps chapter 10 on show.
constexpr int kLastViewedChapter = 10;

// An empty text under this key counts as no saved board, so the loops over the slots test the text
// and not the presence of the key.
std::string SaveKey(int slot) { return "sSaveData_" + std::to_string(slot); }

// Channels are given as 0 to 255 and stored as 0 to 1, so 230 becomes about 0.9; the colour is
// opaque.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The progress and settings of a new player; also what a reset restores.
void StoreStartingValues() {
  // iGameNum, iOneHand and the content version are not among these values. A reset therefore does
  // not look like a first run at the next start.
  PlayerPrefs::SetInt("iChapter", 1);
  PlayerPrefs::SetInt("iAutoX", 1);
  PlayerPrefs::SetInt("iCheckError", 1);
  PlayerPrefs::SetInt("iBColor", 0);
  PlayerPrefs::SetInt("iBgm", 1);
  PlayerPrefs::SetInt("iSound", 1);
  PlayerPrefs::SetInt("iPopIntro", 0);
  PlayerPrefs::SetInt("iPopHowMain", 0);
  PlayerPrefs::SetInt("iPopHow1", 1);
  PlayerPrefs::SetInt("iPopHow2", 1);
  PlayerPrefs::SetInt("iPopHow3", 1);
  PlayerPrefs::SetInt("iPopLife", 1);
}

}  // namespace

void GameManager::DescribeFields(engine::FieldList& fields) {
  fields.Add("soundMgr", soundMgr);
  fields.Add("picrossMgr", picrossMgr);
  fields.Add("maxAd", maxAd);
  fields.Add("iMaxSplit", iMaxSplit);
}

void GameManager::Awake() {
  GameManager* recorded = RecordedInstance();
  // A duplicate leaves here, before it touches the preferences; otherwise it would load and carry
  // the same progress a second time.
  if (recorded && recorded != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  SetUpInstance();
  blockColors = {Rgb(180, 230, 230), Rgb(221, 97, 149), Rgb(242, 112, 74),
                 Rgb(149, 209, 158), Rgb(20, 126, 114), Rgb(98, 127, 195)};
  if (!MaxSplitFitsContent()) return;
  // Has to come before the first-run values, which store ContentVersion(). Read too early, that
  // version would be 0, no version key would be written, and the next start would take the
  // progress for the first content version.
  contentVersions_ = LoadContentVersions();
  for (const std::string& problem : contentVersions_.problems) engine::Log::Warning("content: " + problem);
  // The presence of iGameNum marks an earlier run; its value does not matter here.
  if (!PlayerPrefs::HasKey("iGameNum")) WriteFirstRunPreferences();
  LoadStoredProgress();
  // Works on the list and the chapter that LoadStoredProgress has just read and repaired, so the
  // two calls cannot be swapped.
  CarryProgressToCurrentContent();
}

// The clear list is cut or grown to iMaxSplit entries when it is read, so a value that cannot
// hold every chapter's slots would rewrite the stored progress: refuse it before anything is read.
bool GameManager::MaxSplitFitsContent() {
  const std::string problem = Picross::MaxSplitProblem(iMaxSplit);
  if (problem.empty()) return true;
  engine::Log::Error("content: " + problem + ". The content is refused; the stored progress is left untouched.");
  // Saving is turned off before the quit is requested, so that nothing stored on the way out
  // replaces the file. The false result stops Awake as well.
  PlayerPrefs::Store().DisableSaving();
  engine::Platform::Quit(1);
  return false;
}

void GameManager::WriteFirstRunPreferences() {
  engine::PrefsBatch batch;
  StoreStartingValues();
  PlayerPrefs::SetInt("iGameNum", 0);
  PlayerPrefs::SetString("sClearInfo", JoinClearList(EmptyClearList(iMaxSplit)));
  // Without content versions the key stays absent instead of holding 0.
  if (ContentVersion()) PlayerPrefs::SetInt(kContentVersionKey, ContentVersion());
}

const puzzle::ContentLayout* GameManager::KnownLayout(int version, const std::string& unknown) const {
  // The returned pointer refers into contentVersions_, so it is good only while the loaded layouts
  // stay unchanged.
  const auto found = contentVersions_.layouts.find(version);
  if (found != contentVersions_.layouts.end()) return &found->second;
  engine::Log::Warning(unknown);
  return nullptr;
}

// Stored progress counts the slots of the content it was made on. When this game ships another
// version, the progress chapter's clears and saved boards follow their pieces to the new slots,
// all in one replace of the stored file.
void GameManager::CarryProgressToCurrentContent() {
  const int current = ContentVersion();
  if (!current) return;
  // Progress stored without a version key is taken to be made on the first content version.
  const int stored =
      PlayerPrefs::HasKey(kContentVersionKey) ? PlayerPrefs::GetInt(kContentVersionKey) : kFirstContentVersion;
  if (stored == current) return;
  const std::string file = PlayerPrefs::Store().file().string();
  const puzzle::ContentLayout* from =
      KnownLayout(stored, "preferences " + file + ": progress stored on content version " + std::to_string(stored) +
                              ", which this game does not know (it ships version " + std::to_string(current) +
                              "); the progress is kept as it is");
  // The stored version number is left alone too, so a game that knows that version can still carry
  // the progress over.
  if (!from) return;
  engine::PrefsBatch batch;
  const int progressChapter = PlayerPrefs::GetInt("iChapter");
  std::vector<int> saved;
  for (int slot = 0; slot < iMaxSplit; ++slot)
    if (!PlayerPrefs::GetString(SaveKey(slot)).empty()) saved.push_back(slot);
  const MappedProgress mapped =
      MapProgress(*from, contentVersions_.layouts.at(current), progressChapter, clearInfoList, saved, iMaxSplit);
  // Boards are first copied to memory, then all the old keys go, then the new ones are written.
  // Moving them one at a time could overwrite a board not yet read: with slot 3 going to 4 and 4
  // to 5, writing 3 into 4 first would lose the board of 4. A board without a new slot is deleted
  // with the old keys.
  std::map<int, std::string> boards;
  for (const auto& [old_slot, new_slot] : mapped.savesMoved) boards[new_slot] = PlayerPrefs::GetString(SaveKey(old_slot));
  for (int slot : saved) PlayerPrefs::DeleteKey(SaveKey(slot));
  for (const auto& [slot, board] : boards) PlayerPrefs::SetString(SaveKey(slot), board);
  clearInfoList = mapped.clearList;
  StoreClearList();
  // Stored in the same batch as the moved slots. If the old number stayed behind, the next start
  // would shift the same progress a second time.
  PlayerPrefs::SetInt(kContentVersionKey, current);
  engine::Log::Info("preferences " + file + ": progress of chapter " + std::to_string(progressChapter) +
                    " carried from content version " + std::to_string(stored) + " to " + std::to_string(current) +
                    ": " + std::to_string(mapped.kept) + " clears and " + std::to_string(boards.size()) +
                    " saved boards kept, " + std::to_string(mapped.dropped.size()) + " left behind");
  for (const std::string& line : mapped.dropped) engine::Log::Warning("preferences " + file + ": dropped " + line);
  // Still inside the batch, so the carried list and the opening of the next chapter reach the file
  // together.
  if (mapped.ChapterComplete()) CompleteChapterLeftWithoutPuzzles(progressChapter);
}

// Pieces taken out of the progress chapter can leave every remaining one solved; with nothing left
// to clear the chapter could never end, so it ends here as a last clear would end it.
void GameManager::CompleteChapterLeftWithoutPuzzles(int chapter) {
  engine::Log::Info("progress: every puzzle of chapter " + std::to_string(chapter) +
                    " is solved on this content; chapter " + std::to_string(chapter + 1) + " opens");
  // This also deletes the saved boards, including those just carried over, because the slots now
  // belong to the next chapter.
  ClearListStartsAgain();
  StoreClearList();
  PlayerPrefs::SetInt("iChapter", chapter + 1);
  iChapter = std::min(chapter + 1, kLastViewedChapter);
}

// A cloud copy made on another content version counts other slots: its list is carried over the
// same way before it is compared, so it never brings back clears in the wrong places.
bool GameManager::CarryCloudListToCurrentContent(CloudProgress& cloud, bool& wholeChapterSolved) {
  const int current = ContentVersion();
  // In these cases the slots are compared as they are, and wholeChapterSolved keeps the value the
  // caller gave it.
  if (!current || cloud.contentVersion == current) return true;
  const puzzle::ContentLayout* from =
      KnownLayout(cloud.contentVersion, "cloud progress ignored: it was made on content version " +
                                            std::to_string(cloud.contentVersion) + ", which this game does not know");
  if (!from) return false;
  // The list of saved boards is empty because the cloud text holds only the chapter, the clear
  // list and the version.
  MappedProgress mapped =
      MapProgress(*from, contentVersions_.layouts.at(current), cloud.chapter, cloud.clearList, {}, iMaxSplit);
  engine::Log::Info("cloud progress of chapter " + std::to_string(cloud.chapter) + " carried from content version " +
                    std::to_string(cloud.contentVersion) + " to " + std::to_string(current) + ": " +
                    std::to_string(mapped.kept) + " clears kept, " + std::to_string(mapped.dropped.size()) +
                    " left behind");
  for (const std::string& line : mapped.dropped) engine::Log::Warning("cloud progress: dropped " + line);
  // The copy is changed in place, so the merge that follows compares two lists with the same slot
  // numbering.
  cloud.clearList = std::move(mapped.clearList);
  cloud.contentVersion = current;
  wholeChapterSolved = mapped.ChapterComplete();
  return true;
}

void GameManager::LoadStoredProgress() {
  const std::string file = PlayerPrefs::Store().file().string();
  engine::PrefsBatch batch;
  StoredClearList stored = ReadClearList(PlayerPrefs::GetString("sClearInfo"), iMaxSplit);
  clearInfoList = std::move(stored.list);
  if (!stored.problem.empty()) {
    engine::Log::Warning("preferences " + file + ": sClearInfo " + stored.problem + "; repaired to " +
                         std::to_string(iMaxSplit) + " entries, keeping the readable ones");
    // Written back only when something was repaired, so the same warning does not return at each
    // start.
    StoreClearList();
  }
  for (const std::string& repaired : RepairStoredRanges())
    engine::Log::Warning("preferences " + file + ": " + repaired);
  // Read after the range repair, which leaves 1 to 11 in the preference; the viewed chapter is
  // therefore 1 to 10.
  iChapter = std::min(PlayerPrefs::GetInt("iChapter"), kLastViewedChapter);
}

Picross::PicrossMgr* GameManager::FindPicrossMgr() const {
  // The scene reference wins over the singleton. Callers test the result for null and carry on
  // without refreshing the catalogue.
  Picross::PicrossMgr* catalogue = picrossMgr ? picrossMgr : Picross::PicrossMgr::Instance();
  if (!catalogue) engine::Log::Warning("GameManager: no catalogue to update");
  return catalogue;
}

void GameManager::ClearListStartsAgain() {
  // Only the list in memory is emptied here, while the saved boards are deleted from the
  // preferences. Each caller follows with StoreClearList, or sClearInfo would keep the old clears.
  clearInfoList = EmptyClearList(iMaxSplit);
  for (int slot = 0; slot < iMaxSplit; ++slot)
    if (!PlayerPrefs::GetString(SaveKey(slot)).empty()) PlayerPrefs::DeleteKey(SaveKey(slot));
}

void GameManager::StoreClearList() { PlayerPrefs::SetString("sClearInfo", JoinClearList(clearInfoList)); }

void GameManager::UploadProgress(std::function<void(bool)> onUploaded) {
  // The text is built from the preferences and not from the members, so callers store the list and
  // the chapter before they call this.
  GPGSMgr& cloud = GPGSMgr::Instance();
  if (!cloud.Authenticated()) {
    if (onUploaded) onUploaded(false);
    return;
  }
  // Content without versions writes 0, as copies made before versions do.
  cloud.SaveCloud(MakeCloudText(PlayerPrefs::GetInt("iChapter"), PlayerPrefs::GetString("sClearInfo"), ContentVersion()),
                  [onUploaded = std::move(onUploaded)](bool uploaded) {
                    // The marker goes before the caller is told, so a callback already sees the
                    // reset as settled. A failed upload leaves it in place.
                    if (uploaded) ResetMarker::Clear();
                    if (onUploaded) onUploaded(uploaded);
                  });
}

void GameManager::SaveClearData(bool bChapterClear) {
  {
    // The saves, the list and the chapter change together: a crash leaves all or none of it.
    engine::PrefsBatch batch;
    if (bChapterClear) {
      ClearListStartsAgain();
      StoreClearList();
      // Counts on from the stored progress chapter. The viewed iChapter is not changed here,
      // unlike in CompleteChapterLeftWithoutPuzzles.
      const int next = PlayerPrefs::GetInt("iChapter") + 1;
      PlayerPrefs::SetInt("iChapter", next);
      if (Picross::PicrossMgr* catalogue = FindPicrossMgr()) catalogue->ResetNewChapterClearIdx(next);
    } else {
      StoreClearList();
    }
  }
  // Called after the block above has closed the batch, so an upload never starts from changes that
  // are still held back.
  UploadProgress();
}

bool GameManager::ResetAllPuzzle(std::function<void(bool)> onUploaded) {
  sPopType = "";
  // The transaction can take back preferences only; the list in memory needs its own copy to
  // return to.
  std::vector<std::string> kept = clearInfoList;
  {
    // The marker goes with the reset, so the reset is never stored without it; a reset the disk
    // cannot take is taken back whole, so neither this game nor the cloud keeps half of it.
    engine::PrefsTransaction reset;
    ResetMarker::Set();
    StoreStartingValues();
    ClearListStartsAgain();
    StoreClearList();
    if (!reset.Commit()) {
      clearInfoList = std::move(kept);
      engine::Log::Error("the reset of all puzzles could not be saved; nothing was reset");
      return false;
    }
  }
  // The viewed chapter changes only once the reset is stored, so the failure path has nothing to
  // restore here.
  iChapter = 1;
  if (Picross::PicrossMgr* catalogue = FindPicrossMgr()) catalogue->SetActiveChapter();
  UploadProgress(std::move(onUploaded));
  return true;
}

void GameManager::ProcessCloudData(std::optional<std::string> cloudData) {
  // No value means that the text could not be read, whereas an empty text means that the cloud
  // holds no progress. Neither changes anything local.
  if (!cloudData) return;
  if (cloudData->empty()) {
    engine::Log::Info("cloud: no progress stored yet");
    return;
  }
  // The marker is not removed here: cloud texts stay refused until an upload succeeds.
  if (ResetMarker::IsSet()) {
    engine::Log::Warning(
        "cloud progress ignored: it is older than the reset of all puzzles, which never reached the cloud");
    return;
  }
  std::string rejection;
  std::optional<CloudProgress> cloud = ParseCloudText(*cloudData, iMaxSplit, &rejection);
  if (!cloud) {
    engine::Log::Warning("cloud progress ignored: the text " + rejection);
    return;
  }
  bool wholeChapterSolved = false;
  if (!CarryCloudListToCurrentContent(*cloud, wholeChapterSolved)) return;
  engine::PrefsBatch batch;
  switch (DecideCloudMerge(PlayerPrefs::GetInt("iChapter"), clearInfoList, *cloud, iMaxSplit)) {
    case CloudMerge::KeepLocal:
      // Returns before anything is written and skips the catalogue refresh, as the local state is
      // unchanged.
      return;
    case CloudMerge::TakeNewerChapter:
      // Needed for the saved boards, which belong to the chapter being left; the emptied list is
      // replaced on the next line.
      ClearListStartsAgain();
      clearInfoList = std::move(cloud->clearList);
      StoreClearList();
      PlayerPrefs::SetInt("iChapter", cloud->chapter);
      break;
    case CloudMerge::TakeMoreClears:
      // The chapter and the saved boards stay as they are; only the list is exchanged.
      clearInfoList = std::move(cloud->clearList);
      StoreClearList();
      break;
  }
  // Reached only when the cloud list was taken. If it solves all of chapter 4 on this content, the
  // list is emptied and chapter 5 opens.
  if (wholeChapterSolved && PlayerPrefs::GetInt("iChapter") == cloud->chapter)
    CompleteChapterLeftWithoutPuzzles(cloud->chapter);
  iChapter = std::min(PlayerPrefs::GetInt("iChapter"), kLastViewedChapter);
  if (Picross::PicrossMgr* catalogue = FindPicrossMgr()) {
    catalogue->SetActiveChapter();
    catalogue->ResetNewChapterClearIdx(iChapter);
  }
}

void GameManager::SaveClearStageEvent(int iStage2, int iSplit2) {
  // Chapter 2, stage 5 and split 0 give "chapter=2;stage=5;split=0;". The chapter is the viewed
  // one, so replaying an older chapter is logged under that chapter.
  services::ActiveAnalytics().LogEvent("stage_clear", "chapter=" + std::to_string(iChapter) +
                                                          ";stage=" + std::to_string(iStage2) +
                                                          ";split=" + std::to_string(iSplit2) + ";");
}

void GameManager::SaveNewChapterEvent() {
  services::ActiveAnalytics().LogEvent("start_chapter", static_cast<long long>(iChapter));
}
