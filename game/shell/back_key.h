#pragma once
// Where the back key goes while a popup claims it: the popup's name in GameManager.sPopType, the
// root object and path of its page, and the component whose EscapeButton() is called.
#include <array>
#include <string_view>

struct BackKeyRoute {
  const char* popType;
  const char* root;
  const char* path;
  const char* component;
};

inline constexpr std::array<BackKeyRoute, 8> kBackKeyRoutes{{
    {"PopExit", "Popup", "UIResolution/PopupExit", "PopupExit"},
    {"PopupOpenChapter", "Popup", "UIResolution/PopupOpenChapter", "PopupOpenChapter"},
    {"Pause", "Popup", "UIResolution/PopupPause", "PopupPause"},
    {"StoryView", "Screen", "UIResolution/MainScreen/Content/StoryView", "StoryView"},
    {"ListView", "Screen", "UIResolution/MainScreen/Content/ListView", "ListView"},
    {"Lock", "Popup", "UIResolution/PopupLock", "PopupLock"},
    {"IntroStory", "Screen", "UIResolution/IntroStory", "IntroStory"},
    {"PopupSet", "Popup", "UIResolution/PopupSet", "PopupSet"},
}};

// The route of a popup name (exact match), or nullptr.
const BackKeyRoute* FindBackKeyRoute(std::string_view popType);
