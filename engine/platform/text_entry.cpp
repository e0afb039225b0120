/*
 * Gathers typing, erasing and submitting in one shared state, which the game takes as a whole and
 * applies to its own text. StartTextEntry must come first, as input is dropped while no entry is
 * open.
 */
#include "engine/platform/text_entry.h"

namespace engine::Platform {
namespace {

struct State {
  bool active = false;
  TextEdits pending;
};

State& state() {
  static State s;
  return s;
}

void EraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;  // the first byte of the character
  }
}

// The top bits of the first byte give the length: 0xEA >> 4 is 14, so that character has 3 bytes.
size_t CharacterLength(unsigned char first) {
  return first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : 4;
}

}  // namespace

void StartTextEntry() {
  state().active = true;
  state().pending = {};
}

void StopTextEntry() {
  state().active = false;
  state().pending = {};
}

bool TextEntryActive() { return state().active; }

void TypeText(std::string_view utf8) {
  if (state().active) state().pending.typed += utf8;
}

void EraseText() {
  TextEdits& p = state().pending;
  if (!state().active) return;
  // Erasing first takes back typing that is still pending; only with none left does it count
  // against the game's text, so erased can be applied before typed.
  if (p.typed.empty())
    ++p.erased;
  else
    EraseLastCharacter(p.typed);
}

void SubmitText() {
  if (state().active) state().pending.submitted = true;
}

TextEdits TakeTextEdits() {
  TextEdits edits = std::move(state().pending);
  state().pending = {};
  return edits;
}

std::string ApplyTextEdits(std::string text, const TextEdits& edits, size_t maxBytes) {
  for (int i = 0; i < edits.erased; ++i) EraseLastCharacter(text);
  for (size_t at = 0; at < edits.typed.size();) {
    const auto first = static_cast<unsigned char>(edits.typed[at]);
    const size_t length = CharacterLength(first);
    // Stops at a control character, a cut-off character or the limit, never splitting one: at
    // maxBytes 5, "abcd" plus a 2-byte character stays "abcd".
    if (first < 0x20 || at + length > edits.typed.size() || text.size() + length > maxBytes) break;
    text += edits.typed.substr(at, length);
    at += length;
  }
  return text;
}

}  // namespace engine::Platform
