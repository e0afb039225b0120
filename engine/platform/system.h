#pragma once
// System language, the URL opener and application quit.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Korean };

namespace Platform {
// Korean when LANGUAGE/LC_ALL/LC_MESSAGES/LANG starts with "ko", else English; SetLanguage overrides.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

// Opens a URL in the user's browser (or whatever the installed handler says); the default
// handler runs xdg-open without a shell. Tests install their own.
void OpenURL(std::string_view url);
void SetUrlOpener(std::function<void(std::string_view)> opener);

// Asks the application to quit at the end of the frame.
void Quit();
bool QuitRequested();
void ClearQuitRequest();
}  // namespace Platform

}  // namespace engine
