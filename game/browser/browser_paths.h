#pragma once
// Where the map's overlays and the dialogs it opens live in the main scene.
#include <string_view>

inline constexpr std::string_view kMainScreenPath = "Screen/UIResolution/MainScreen";
inline constexpr std::string_view kIntroStoryPath = "Screen/UIResolution/IntroStory";
inline constexpr std::string_view kPopupExitPath = "Popup/UIResolution/PopupExit";
inline constexpr std::string_view kPopupSetPath = "Popup/UIResolution/PopupSet";
inline constexpr std::string_view kPopupLockPath = "Popup/UIResolution/PopupLock";
inline constexpr std::string_view kPopupOpenChapterPath = "Popup/UIResolution/PopupOpenChapter";
inline constexpr std::string_view kPopupMainHelpPath = "Popup/UIResolution/PopupMainHelp";
