#pragma once
// Typing a short text (a puzzle's name): while an entry is open, the platform layer passes on
// what the player types, erases and submits, and the game takes it once a frame.
#include <string>
#include <string_view>

namespace engine::Platform {

struct TextEdits {
  std::string typed;  // UTF-8, in order
  int erased = 0;     // characters erased before anything in typed
  bool submitted = false;
};

void StartTextEntry();
void StopTextEntry();  // drops what was not taken
bool TextEntryActive();

// From the platform layer; ignored while no entry is open.
void TypeText(std::string_view utf8);
void EraseText();
void SubmitText();

TextEdits TakeTextEdits();

// The text after the edits: erasing removes whole UTF-8 characters, and typing stops at maxBytes.
std::string ApplyTextEdits(std::string text, const TextEdits& edits, size_t maxBytes);

}  // namespace engine::Platform
