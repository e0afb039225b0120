#pragma once
// Where the map's overlays and the dialogs it opens live in the main scene, and the two calls
// the browser's screens make everywhere.
#include <string_view>

inline constexpr std::string_view kMainScreenPath = "Screen/UIResolution/MainScreen";
inline constexpr std::string_view kIntroStoryPath = "Screen/UIResolution/IntroStory";
inline constexpr std::string_view kPopupExitPath = "Popup/UIResolution/PopupExit";
inline constexpr std::string_view kPopupSetPath = "Popup/UIResolution/PopupSet";
inline constexpr std::string_view kPopupLockPath = "Popup/UIResolution/PopupLock";
inline constexpr std::string_view kPopupOpenChapterPath = "Popup/UIResolution/PopupOpenChapter";
inline constexpr std::string_view kPopupMainHelpPath = "Popup/UIResolution/PopupMainHelp";

// Activates the object at a path from a root (a warning when there is none).
void OpenAt(std::string_view path);
// Plays an effect through the sound manager, when there is one.
void PlayEffect(std::string_view name);
