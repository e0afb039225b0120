#pragma once
// Where the back key goes while a popup claims it: the popup's name in GameManager.sPopType, the
// root object and path of its page, and the component whose EscapeButton() is called.
#include <array>
#include <string_view>

#include "game/shell/popup_names.h"

struct BackKeyRoute {
  const char* popType;
  const char* root;
  const char* path;
  const char* component;
};

inline constexpr std::array<BackKeyRoute, 8> kBackKeyRoutes{{
    {PopupName::kPopExit, "Popup", "UIResolution/PopupExit", "PopupExit"},
    {PopupName::kPopupOpenChapter, "Popup", "UIResolution/PopupOpenChapter", "PopupOpenChapter"},
    {PopupName::kPause, "Popup", "UIResolution/PopupPause", "PopupPause"},
    {PopupName::kStoryView, "Screen", "UIResolution/MainScreen/Content/StoryView", "StoryView"},
    {PopupName::kListView, "Screen", "UIResolution/MainScreen/Content/ListView", "ListView"},
    {PopupName::kLock, "Popup", "UIResolution/PopupLock", "PopupLock"},
    {PopupName::kIntroStory, "Screen", "UIResolution/IntroStory", "IntroStory"},
    {PopupName::kPopupSet, "Popup", "UIResolution/PopupSet", "PopupSet"},
}};

// The route of a popup name (exact match), or nullptr.
const BackKeyRoute* FindBackKeyRoute(std::string_view popType);
