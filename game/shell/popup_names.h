#pragma once
// The names an overlay writes into GameManager.sPopType to claim the back key and the board's
// popup guard. Every overlay uses these constants; a typo ("Set" for "PopupSet") would silently
// route the back key elsewhere.
namespace PopupName {
inline constexpr const char* kNone = "";
inline constexpr const char* kPopExit = "PopExit";
inline constexpr const char* kPopupOpenChapter = "PopupOpenChapter";
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kStoryView = "StoryView";
inline constexpr const char* kListView = "ListView";
inline constexpr const char* kLock = "Lock";
inline constexpr const char* kIntroStory = "IntroStory";
inline constexpr const char* kPopupSet = "PopupSet";
inline constexpr const char* kHowto = "Howto";
inline constexpr const char* kMainHelp = "MainHelp";
// A full-screen ad: the back key goes to the ad while it is up.
inline constexpr const char* kAd = "Ad";
inline constexpr const char* kResetAllEnd = "ResetAllEnd";
// The pause dialog handing over to the settings screen; the settings popup replaces it.
inline constexpr const char* kSet = "Set";
}  // namespace PopupName
