#pragma once
// Scripted runs: one command a line, '#' starts a comment.
//   wait SECONDS | tap X Y [BUTTON] | tap PATH | press X Y [BUTTON] | move X Y | release X Y
//   drag X1 Y1 X2 Y2 SECONDS [BUTTON] | key KEY | shot NAME | quit
// BUTTON is left (the default), right or middle; KEY is back, up, down, left, right, fill,
// cross, apply, undo, redo, hint or pause.
// Points are design-canvas units from the top-left corner, y growing downwards; a PATH is an
// object path from a root and stands for the centre of the object's rect.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace app {

enum class ScriptKey { Back, Up, Down, Left, Right, Fill, Cross, Apply, Undo, Redo, Hint, Pause };

struct ScriptCommand {
  enum class Kind { Wait, Tap, Press, Move, Release, Drag, Key, Shot, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  engine::Vec2 from;                                           // tap, press, move, release; the start of a drag
  engine::Vec2 to;                                             // the end of a drag
  std::string path;                                            // tap PATH (empty when the tap has coordinates)
  float seconds = 0;                                           // wait, drag
  engine::PointerButton button = engine::PointerButton::Left;  // tap, press, drag
  ScriptKey key = ScriptKey::Back;
  std::string name;  // shot
};

// Longer waits and drags are refused: a script is a session, not a day.
inline constexpr float kLongestWait = 3600;
// Larger script files are refused, as anything but a regular file is (a FIFO, a device).
inline constexpr std::size_t kMostScriptBytes = 4u << 20;

struct Script {
  std::vector<ScriptCommand> commands;
  std::string error;  // "FILE:LINE: message" for the first bad line; empty when all were read
};

Script ParseScript(std::string_view text, const std::string& fileName);
Script LoadScript(const std::string& file);

}  // namespace app
