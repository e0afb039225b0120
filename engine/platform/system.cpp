#include "engine/platform/system.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine::Platform {
namespace {

std::optional<SystemLanguage>& LanguageOverride() {
  static std::optional<SystemLanguage> language;
  return language;
}

std::atomic<bool> quitRequested{false};
std::atomic<int> quitStatus{0};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// "ko", "ko_KR.UTF-8", "ko:en", but not "kok_IN" (Konkani).
bool IsKorean(std::string_view locale) {
  return StartsWithNoCase(locale, "ko") &&
         (locale.size() == 2 || std::string_view("_.@:-").find(locale[2]) != std::string_view::npos);
}

// Runs xdg-open with the URL as its only argument, no shell in between. The intermediate child
// exits at once so the opener is never left as a zombie of the game.
void RunXdgOpen(std::string_view url) {
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    Log::Warning("Cannot open " + arg + ": fork failed");
    return;
  }
  if (child == 0) {
    if (::fork() == 0) {
      ::execvp(program, argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

std::function<void(std::string_view)>& Opener() {
  static std::function<void(std::string_view)> opener = RunXdgOpen;
  return opener;
}

}  // namespace

SystemLanguage Language() {
  if (LanguageOverride()) return *LanguageOverride();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return IsKorean(value) ? SystemLanguage::Korean : SystemLanguage::English;
  }
  return SystemLanguage::English;
}

void SetLanguage(SystemLanguage language) { LanguageOverride() = language; }

// Only web addresses are handed on: anything else (file:, custom schemes, option-like text)
// could make the handler do something other than show a page.
void OpenURL(std::string_view url) {
  bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  if (!web || !clean) {
    Log::Warning("Refused to open \"" + std::string(url) + "\": only http and https addresses are opened");
    return;
  }
  if (Opener()) Opener()(url);
}

void SetUrlOpener(std::function<void(std::string_view)> opener) {
  Opener() = opener ? std::move(opener) : std::function<void(std::string_view)>(RunXdgOpen);
}

void Quit(int exitStatus) {
  quitRequested = true;
  quitStatus = std::max(quitStatus.load(), exitStatus);
}
bool QuitRequested() { return quitRequested; }
int QuitStatus() { return quitStatus; }
void ClearQuitRequest() {
  quitRequested = false;
  quitStatus = 0;
}

}  // namespace engine::Platform
