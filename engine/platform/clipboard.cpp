/*
 * Keeps the clipboard text and a first-in, first-out queue of dropped files in one state for the
 * whole process.
 */
#include "engine/platform/clipboard.h"

#include <deque>

namespace engine::Platform {
namespace {

struct State {
  std::string text;
  std::function<void(std::string_view)> write;
  std::function<std::string()> read;
  std::deque<std::filesystem::path> dropped;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void SetClipboardText(std::string_view text) {
  State& s = state();
  if (s.write)
    s.write(text);
  else
    s.text = text;
}

std::string ClipboardText() {
  State& s = state();
  return s.read ? s.read() : s.text;
}

// Each direction falls back on its own: with only read left empty, text goes out through write,
// but ClipboardText returns the string stored here, which write does not update.
void SetClipboard(std::function<void(std::string_view)> write, std::function<std::string()> read) {
  state().write = std::move(write);
  state().read = std::move(read);
}

void DropFile(std::filesystem::path file) { state().dropped.push_back(std::move(file)); }

bool HasDroppedFile() { return !state().dropped.empty(); }

std::optional<std::filesystem::path> TakeDroppedFile() {
  State& s = state();
  if (s.dropped.empty()) return std::nullopt;
  std::filesystem::path file = std::move(s.dropped.front());
  s.dropped.pop_front();
  return file;
}

}  // namespace engine::Platform
