#pragma once
// System language, the URL opener and application quit.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Korean };

namespace Platform {
// Korean when the first set one of LANGUAGE/LC_ALL/LC_MESSAGES/LANG names Korean ("ko",
// "ko_KR.UTF-8", "ko:en"), else English; SetLanguage overrides.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

// Opens a URL in the user's browser (or whatever the installed handler says); the default
// handler runs xdg-open without a shell. Only http and https addresses are handed on; others
// are refused with a warning. Tests install their own opener; an empty one restores xdg-open.
void OpenURL(std::string_view url);
void SetUrlOpener(std::function<void(std::string_view)> opener);

// The platform family the build runs on: "android", "web" or "desktop" (chooses per-platform
// deployment values such as the store page).
std::string_view Name();

// Asks the application to quit at the end of the frame, with the process's exit status (the
// highest one asked for wins).
void Quit(int exitStatus = 0);
bool QuitRequested();
int QuitStatus();
void ClearQuitRequest();
}  // namespace Platform

}  // namespace engine
