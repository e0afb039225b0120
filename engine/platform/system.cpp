/*
 * Picks the player's language from an override or the environment, hands web addresses to an
 * opener, and keeps a quit request for the application to poll. The override and the opener are
 * function-local statics, so they are ready at first use whatever the order of static setup
 * elsewhere. OpenURL filters an address before the installed opener sees it.
 */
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

// Only text is lowered, so prefix must be given in lower case: "KO_KR" matches "ko", but a prefix
// "KO" would match nothing.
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

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    // An empty entry, as between the colons of "/bin::/usr/bin", stands for the current directory
    // and is tried as ".".
    size_t end = std::min(dirs.find(':'), dirs.size());
    std::string dir(dirs.substr(0, end));
    if (::access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
    // The last entry has no colon to skip; the clamp keeps the removal within the text and ends
    // the loop.
    dirs.remove_prefix(std::min(end + 1, dirs.size()));
  }
  return false;
}

// The address as the log shows it: without any "user:password@" part.
std::string ForLog(std::string_view url) {
  size_t start = url.find("://");
  if (start == std::string_view::npos) return std::string(url);
  start += 3;
  size_t hostEnd = std::min(url.find_first_of("/?#", start), url.size());
  size_t at = url.substr(0, hostEnd).rfind('@');
  if (at == std::string_view::npos || at < start) return std::string(url);
  return std::string(url.substr(0, start)) + std::string(url.substr(at + 1));
}

// Runs xdg-open with the URL as its only argument, no shell in between. The intermediate child
// exits at once so the opener is never left as a zombie of the game.
void RunXdgOpen(std::string_view url) {
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  if (!OnPath(program)) {
    Log::Warning("Cannot open " + ForLog(url) + ": xdg-open is not installed");
    return;
  }
  pid_t child = ::fork();
  if (child < 0) {
    Log::Warning("Cannot open " + ForLog(url) + ": fork failed");
    return;
  }
  if (child == 0) {
    // _exit skips the exit handlers and buffered output that fork copied from the game. Status 127
    // is reached only when execvp fails.
    if (::fork() == 0) {
      ::execvp(program, argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  // Waits for the intermediate child only, not for the opener, and asks again when a signal
  // interrupts the wait.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Log::Info("Opened " + ForLog(url) + " with xdg-open");
}

std::function<void(std::string_view)>& Opener() {
  static std::function<void(std::string_view)> opener = RunXdgOpen;
  return opener;
}

}  // namespace

std::string_view Name() {
#if defined(__ANDROID__)
  return "android";
#elif defined(__EMSCRIPTEN__)
  return "web";
#else
  return "desktop";
#endif
}

SystemLanguage Language() {
  if (LanguageOverride()) return *LanguageOverride();
  // The first variable that is set and not empty decides alone, by the start of its text: LANGUAGE
  // "en:ko" gives English even when LANG is "ko_KR.UTF-8".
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
  // A space, control character or DEL anywhere refuses the address; bytes from 0x80 up pass, so
  // unescaped UTF-8 is accepted.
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
  // A later Quit(0) does not hide an earlier failure: after Quit(3) the status stays 3.
  quitStatus = std::max(quitStatus.load(), exitStatus);
}
bool QuitRequested() { return quitRequested; }
int QuitStatus() { return quitStatus; }
void ClearQuitRequest() {
  quitRequested = false;
  quitStatus = 0;
}

}  // namespace engine::Platform
