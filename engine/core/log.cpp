/*
 * Sends each log line to the innermost live LogCapture, or to standard error when there is none.
 * Captures form a stack linked through outer_, and one mutex guards both that stack and the
 * writing of lines.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Built on first use, so logging during static initialisation finds a ready mutex.
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
LogCapture* innermost = nullptr;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

// Lines may come from a loader thread, so both printing and capturing hold the lock.
void Emit(LogLevel level, std::string_view text) {
  std::lock_guard lock(LogMutex());
  if (innermost) {
    // The text is copied because the caller's view may not outlive the call.
    innermost->lines_.push_back({level, std::string(text)});
    return;
  }
  // A string_view need not end in a null character, hence the explicit length.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

namespace Log {
void Info(std::string_view text) { Emit(LogLevel::Info, text); }
void Warning(std::string_view text) { Emit(LogLevel::Warning, text); }
void Error(std::string_view text) { Emit(LogLevel::Error, text); }
}  // namespace Log

LogCapture::LogCapture() {
  std::lock_guard lock(LogMutex());
  outer_ = innermost;
  innermost = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(LogMutex());
  // Captures normally end innermost first; unlink from the middle if not.
  LogCapture** link = &innermost;
  while (*link && *link != this) link = &(*link)->outer_;
  // If B was opened inside A and A ends first, link is B's outer_, which now skips A.
  if (*link) *link = outer_;
}

// An empty fragment matches any captured line.
bool LogCapture::Contains(std::string_view fragment) const {
  for (const LogLine& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const LogLine& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
