#include "game/services/house_ad_creatives.h"

#include <algorithm>
#include <string>

#include "engine/core/fill_number.h"
#include "engine/gfx/picture.h"
#include "engine/platform/player_prefs.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/shell/ui_texts.h"

namespace {

constexpr const char* kEmblem = "ui/splash/emblem.png";

// The last stage of the chapter the player has solved, or nullptr.
const Picross::Stage* SolvedStage(const Picross::Chapter& chapter, int progressChapter) {
  // Walks backwards, so the latest solved stage wins: with only the second and fourth of five
  // stages completed, the fourth is returned. In a chapter below progressChapter the very last
  // stage matches at once, whatever its completed flag says.
  for (auto it = chapter.stages.rbegin(); it != chapter.stages.rend(); ++it)
    if (chapter.index < progressChapter || it->completed) return &*it;
  return nullptr;
}

}  // namespace

std::vector<services::HouseAdCreative> HouseAdCreatives() {
  std::vector<services::HouseAdCreative> creatives;
  auto* catalogue = Picross::PicrossMgr::Instance();
  if (!catalogue) return creatives;
  const int language = Utility::GetLanguage();
  const int progressChapter = engine::PlayerPrefs::GetInt("iChapter");
  for (const auto& chapter : catalogue->chapters) {
    if (!chapter || chapter->index > progressChapter) continue;
    services::HouseAdCreative creative;
    // Before the first solved picture of a chapter, the game's emblem stands in.
    const Picross::Stage* stage = SolvedStage(*chapter, progressChapter);
    creative.picture = stage ? catalogue->GetStageTexture(*stage) : engine::Pictures::Load(kEmblem);
    creative.title = chapter->name[language];
    // The line counts the pictures still to uncover; a finished chapter has none left, so it says
    // how many it holds instead.
    const bool finished = chapter->index < progressChapter || chapter->IsCompleted();
    const size_t left = std::count_if(chapter->stages.begin(), chapter->stages.end(),
                                      [](const Picross::Stage& s) { return !s.completed; });
    creative.line = finished ? engine::FillNumber(UiTexts::Get("ads.chapterDone"), chapter->stages.size())
                             : engine::FillNumber(UiTexts::Get("ads.chapterLine"), left);
    creatives.push_back(std::move(creative));
  }
  return creatives;
}

services::HouseAdTexts HouseAdTextsInLanguage() {
  services::HouseAdTexts texts;
  texts.tag = UiTexts::Get("ads.tag");
  texts.close = UiTexts::Get("ads.close");
  texts.closeIn = UiTexts::Get("ads.closeIn");
  texts.rewardIn = UiTexts::Get("ads.rewardIn");
  texts.rewardEarned = UiTexts::Get("ads.rewardEarned");
  texts.closeWarning = UiTexts::Get("ads.closeWarning");
  return texts;
}
