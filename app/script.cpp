/*
 * Turns the text of a script into a list of commands, or into one error message and no commands at
 * all. LoadScript fetches the file and hands its text to ParseScript, which walks it line by line,
 * strips comments and outer spaces, and passes the words to ReadCommand to fill one ScriptCommand.
 * Errors travel upwards as strings, an empty one meaning success, and ParseScript puts the file
 * and line in front. The first bad line ends the parse.
 */
#include "app/script.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <map>
#include <sstream>

#include "engine/platform/regular_file.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// Stream extraction skips runs of spaces, so no word is ever empty.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A plain decimal number, whatever the C library's locale. (Not from_chars: the browser build's
// standard library has it for integers only.)
bool Number(const std::string& text, float& out) {
  // The stream would accept a leading plus sign, so it is refused by hand.
  if (text.empty() || text[0] == '+') return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> out;
  // The whole word must be used up: "12px" stops at p and fails. The stream is tested before peek,
  // because peeking at a stream already at its end sets the fail bit.
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// "nan", "inf" or "infinity" in any case, signed or not: meant as a number, though none the
// script can use.
bool NotFinite(std::string text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.erase(0, 1);
  // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "nan" || text == "inf" || text == "infinity";
}

// Lets tap tell a point from a path. "tap nan 5" counts as a point and is then refused by Number,
// instead of being looked up as an object called "nan 5".
bool NumberLike(const std::string& text) {
  float ignored;
  return Number(text, ignored) || NotFinite(text);
}

// Screenshot names become file names in the screenshot folder: keep them to one plain name.
bool SafeFileName(const std::string& name) {
  // Refusing a leading dot rules out "." and ".."; the loop below refuses slashes.
  if (name.empty() || name[0] == '.' || name.size() > 100) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

const std::map<std::string, ScriptKey>& KeyNames() {
  static const std::map<std::string, ScriptKey> keys = {
      {"back", ScriptKey::Back},   {"up", ScriptKey::Up},     {"down", ScriptKey::Down},   {"left", ScriptKey::Left},
      {"right", ScriptKey::Right}, {"fill", ScriptKey::Fill}, {"cross", ScriptKey::Cross}, {"apply", ScriptKey::Apply},
      {"undo", ScriptKey::Undo},   {"redo", ScriptKey::Redo}, {"hint", ScriptKey::Hint},   {"pause", ScriptKey::Pause},
  };
  return keys;
}

// Shown in error messages only; a key added to KeyNames must be added here by hand.
constexpr const char* kKeyList = "back, up, down, left, right, fill, cross, apply, undo, redo, hint, pause";

// Leaves out untouched when the word is no button.
bool ButtonName(const std::string& word, engine::PointerButton& out) {
  static const std::map<std::string, engine::PointerButton> buttons = {
      {"left", engine::PointerButton::Left},
      {"right", engine::PointerButton::Right},
      {"middle", engine::PointerButton::Middle},
  };
  auto found = buttons.find(word);
  if (found == buttons.end()) return false;
  out = found->second;
  return true;
}

// Reads one command from the words of a line; returns an error message or "".
std::string ReadCommand(const std::vector<std::string>& w, std::string_view rest, ScriptCommand& c) {
  // Needs at least one word, which ParseScript ensures by skipping blank lines.
  const std::string& verb = w[0];
  size_t args = w.size() - 1;
  // `count` numbers, then a button word where the command takes one.
  auto numbers = [&](size_t count, std::initializer_list<float*> out, bool button = false) -> std::string {
    // The button is recognised by count alone: "tap 10 20 right" has three arguments where two
    // numbers are wanted, so the last one must be a button.
    if (button && args == count + 1) {
      if (!ButtonName(w[args], c.button)) return verb + ": \"" + w[args] + "\" is not a button (left, right, middle)";
    } else if (args != count) {
      return verb + " takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s") +
             (button ? " and an optional button" : "") + ", got " + std::to_string(args) + " argument" +
             (args == 1 ? "" : "s");
    }
    // Word 0 is the verb. The count check above keeps w[i] in range as long as out holds exactly
    // count pointers.
    size_t i = 1;
    for (float* f : out) {
      if (!Number(w[i], *f)) return verb + ": \"" + w[i] + "\" is not a number";
      ++i;
    }
    return "";
  };
  auto point = [&](Kind kind, bool button = false) {
    c.kind = kind;
    return numbers(2, {&c.from.x, &c.from.y}, button);
  };

  // Wraps the result of numbers: an earlier error passes through, so the range is checked only
  // once seconds has really been read.
  auto duration = [&](const std::string& e) {
    if (!e.empty()) return e;
    if (c.seconds < 0) return verb + ": seconds must not be negative";
    // The message quotes the word as written: seconds is the fifth argument of a drag but the
    // first of a wait.
    if (c.seconds > kLongestWait)
      return verb + ": at most " + std::to_string(static_cast<int>(kLongestWait)) + " seconds, got " +
             w[verb == "drag" ? 5 : 1];
    return std::string();
  };
  if (verb == "wait") {
    c.kind = Kind::Wait;
    return duration(numbers(1, {&c.seconds}));
  }
  if (verb == "tap") {
    c.kind = Kind::Tap;
    if (args == 0) return "tap needs X Y or an object path";
    // Both words must look like numbers: "tap 3 4" is a point, while "tap 3 Menu" falls through
    // and becomes a path.
    if ((args == 2 || args == 3) && NumberLike(w[1]) && NumberLike(w[2])) return point(Kind::Tap, true);
    float x;
    if (args == 1 && Number(w[1], x)) return "tap needs X Y or an object path, got one number";
    // Taken from the line itself, not joined from the words, so double spaces inside a name
    // survive.
    c.path = std::string(rest);  // object names may hold spaces
    return "";
  }
  if (verb == "press") return point(Kind::Press, true);
  if (verb == "move") return point(Kind::Move);
  if (verb == "release") return point(Kind::Release);
  if (verb == "drag") {
    c.kind = Kind::Drag;
    // For "drag 0 0 100 50 0.5 right" the end is (100, 50), seconds is 0.5 and the sixth argument
    // is the button.
    return duration(numbers(5, {&c.from.x, &c.from.y, &c.to.x, &c.to.y, &c.seconds}, true));
  }
  if (verb == "key") {
    c.kind = Kind::Key;
    if (args != 1) return std::string("key takes one of ") + kKeyList;
    auto k = KeyNames().find(w[1]);
    if (k == KeyNames().end()) return "key: unknown key \"" + w[1] + "\" (" + kKeyList + ")";
    c.key = k->second;
    return "";
  }
  if (verb == "shot") {
    c.kind = Kind::Shot;
    if (args != 1) return "shot takes one name";
    if (!SafeFileName(w[1])) return "shot: \"" + w[1] + "\" is not a plain file name (letters, digits, _ - .)";
    c.name = w[1];
    return "";
  }
  if (verb == "quit") {
    c.kind = Kind::Quit;
    return args == 0 ? "" : "quit takes no arguments";
  }
  return "unknown command \"" + verb + "\"";
}

// Every character the word splitter takes for a space: a line of only a vertical tab is blank.
constexpr const char* kSpaces = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kSpaces);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kSpaces);
  return s.substr(b, e - b + 1);
}

}  // namespace

Script ParseScript(std::string_view text, const std::string& fileName) {
  Script script;
  // An editor's byte order mark is no part of the first command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  size_t start = 0;
  // With <= a last line without a newline is still read. "quit\n" gives "quit", then an empty line
  // at offset 5 that is skipped, and start becomes 6, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    // Checked before the comment is cut off, so a NUL inside a comment is refused too.
    if (line.find('\0') != std::string_view::npos) {  // would reach the log raw
      script.commands.clear();
      script.error = fileName + ":" + std::to_string(lineNo) + ": holds a NUL byte";
      return script;
    }
    // The cut comes at the first hash even inside a word, so a tap path cannot contain one.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    std::vector<std::string> words = Words(line);
    ScriptCommand c;
    c.line = lineNo;
    // The line is already trimmed, so the verb sits at its very start and its length is the offset
    // of what follows.
    std::string_view rest = Trim(line.substr(words[0].size()));
    if (std::string error = ReadCommand(words, rest, c); !error.empty()) {
      script.commands.clear();
      script.error = fileName + ":" + std::to_string(lineNo) + ": " + error;
      return script;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

Script LoadScript(const std::string& file) {
  engine::FileRead read = engine::ReadRegularFile(file, kMostScriptBytes);
  // No line has been read yet, so this message carries the file name without a line number.
  if (read.status != engine::FileRead::Status::Ok) {
    Script s;
    s.error = file + ": cannot read the script file" + (read.error.empty() ? "" : " (" + read.error + ")");
    return s;
  }
  return ParseScript(read.text, file);
}

}  // namespace app
