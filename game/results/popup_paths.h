#pragma once
// Where the dialogs of the main scene live, so they find each other without scene references
// (each dialog's scene file stands on its own).
#include <string_view>

inline constexpr std::string_view kPopupSetPath = "Popup/UIResolution/PopupSet";
inline constexpr std::string_view kPopupModePath = "Popup/UIResolution/PopupMode";
inline constexpr std::string_view kPopupResetAllPath = "Popup/UIResolution/PopupResetAll";
inline constexpr std::string_view kPopupResetAllEndPath = "Popup/UIResolution/PopupResetAllEnd";
inline constexpr std::string_view kPopupHowtoGamePath = "Popup/UIResolution/PopupHowtoGame";
