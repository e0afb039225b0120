/*
 * Covers a script's way from text to input events: parsing, loading from a file, and running frame
 * by frame. The parser tests check the commands and the file and line that start each error. The
 * runner tests go through RunAll, which parses a text, then calls BeforeFrame at a fixed step and
 * advances the host's frame counter until the run ends. RecordingHost stamps every event with that
 * counter, so expected lists state both what was sent and on which frame.
 */
#include "app/script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/script_runner.h"
#include "tests/support/temp_dir.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommandAndSkipsComments) {
  Script s = ParseScript(
      "# a comment line\n"
      "\n"
      "wait 1.5   # trailing comment\n"
      "tap 100 200\n"
      "tap Screen/UIResolution/StartScreen/Btns/BtnStart_1\n"
      "press 1 2\n"
      "move 3 4\n"
      "release 5 6\n"
      "drag 10 20 30 40 0.5\n"
      "key cross\n"
      "shot title-1\n"
      "tap Popup/My Button\n"
      "quit\n"
      "tap 1 2 right\n"
      "press 1 2 middle\n"
      "drag 1 2 3 4 0.5 right\n"
      "key undo\n",
      "s.txt");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.commands.size(), 15u);
  EXPECT_EQ(s.commands[0].kind, Kind::Wait);
  EXPECT_FLOAT_EQ(s.commands[0].seconds, 1.5f);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[1].from, engine::Vec2(100, 200));
  // An empty path marks a tap by point; a tap by object carries its path instead.
  EXPECT_EQ(s.commands[1].path, "");
  EXPECT_EQ(s.commands[2].path, "Screen/UIResolution/StartScreen/Btns/BtnStart_1");
  EXPECT_EQ(s.commands[5].kind, Kind::Release);
  EXPECT_EQ(s.commands[6].to, engine::Vec2(30, 40));
  EXPECT_FLOAT_EQ(s.commands[6].seconds, 0.5f);
  EXPECT_EQ(s.commands[7].key, ScriptKey::Cross);
  EXPECT_EQ(s.commands[8].name, "title-1");
  // An object path may hold spaces, so the words after "tap" are kept together as one path.
  EXPECT_EQ(s.commands[9].path, "Popup/My Button");
  EXPECT_EQ(s.commands[10].kind, Kind::Quit);
  EXPECT_EQ(s.commands[10].line, 13);
  EXPECT_EQ(s.commands[1].button, engine::PointerButton::Left);
  EXPECT_EQ(s.commands[11].button, engine::PointerButton::Right);
  EXPECT_EQ(s.commands[11].from, engine::Vec2(1, 2));
  EXPECT_EQ(s.commands[12].button, engine::PointerButton::Middle);
  EXPECT_EQ(s.commands[13].button, engine::PointerButton::Right);
  EXPECT_FLOAT_EQ(s.commands[13].seconds, 0.5f);
  EXPECT_EQ(s.commands[14].key, ScriptKey::Undo);
}

TEST(ScriptParse, BadLinesStopWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"wait", "wait takes 1 number"},
      {"wait soon", "\"soon\" is not a number"},
      {"wait -1", "must not be negative"},
      {"wait nan", "is not a number"},
      {"tap", "tap needs X Y or an object path"},
      {"tap 12", "got one number"},
      {"tap nan nan", "\"nan\" is not a number"},
      {"tap 1 -inf right", "\"-inf\" is not a number"},
      {"press 1", "press takes 2 numbers"},
      {"move 1 2 3", "move takes 2 numbers"},
      {"release a b", "is not a number"},
      {"drag 1 2 3 4", "drag takes 5 numbers"},
      {"drag 1 2 3 4 -2", "must not be negative"},
      {"drag 1 2 3 4 5 up", "\"up\" is not a button"},
      {"tap 1 2 jump", "\"jump\" is not a button"},
      {"press 1 2 right 4", "press takes 2 numbers and an optional button"},
      {"key jump", "unknown key \"jump\""},
      {"key", "key takes one of"},
      {"shot", "shot takes one name"},
      {"shot ../escape", "not a plain file name"},
      {"shot /tmp/x", "not a plain file name"},
      {"shot .hidden", "not a plain file name"},
      {"quit now", "quit takes no arguments"},
      {"wait 2000000", "wait: at most 3600 seconds, got 2000000"},
      {"wait 1e30", "at most 3600 seconds"},
      {"drag 1 2 3 4 3601", "drag: at most 3600 seconds"},
  };
  for (const Case& c : cases) {
    // The bad line comes third, after a good command and a comment, so the expected prefix also
    // proves that comments are counted.
    Script s = ParseScript(std::string("wait 1\n# note\n") + c.line + "\nquit\n", "run.txt");
    EXPECT_EQ(s.error.rfind("run.txt:3: ", 0), 0u) << c.line << " -> " << s.error;
    EXPECT_NE(s.error.find(c.message), std::string::npos) << c.line << " -> " << s.error;
    // The valid "wait 1" before the bad line is dropped as well: a script with an error yields no
    // commands at all.
    EXPECT_TRUE(s.commands.empty()) << c.line;
  }
}

TEST(ScriptParse, LinesOfAnyWhitespaceAreBlank) {
  // Only \n ends a line here. The first three lines hold nothing but whitespace, and the command
  // on the fourth has a \v before it and a \f after it, which must not become part of its words.
  Script s = ParseScript("\v\n\f\n \t\v\f\r\n\vwait 1\f\n", "s.txt");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_FLOAT_EQ(s.commands[0].seconds, 1);
}

TEST(ScriptParse, AByteOrderMarkIsSkippedAndANulByteIsAnError) {
  Script marked = ParseScript("\xEF\xBB\xBFwait 1\n", "s.txt");
  EXPECT_EQ(marked.error, "");
  EXPECT_EQ(marked.commands.size(), 1u);
  // The length is given because a string built from a bare literal would stop at the NUL. It is 7
  // for "wait 1\n", 4 for "key ", 1 for the NUL and 5 for "back\n", 17 in all.
  Script nul = ParseScript(std::string("wait 1\nkey \0back\n", 17), "s.txt");
  EXPECT_EQ(nul.error, "s.txt:2: holds a NUL byte");
}

// A file that is no script is refused before anything opens: a folder, a FIFO (which would
// block), a device or a file too large (which would be read without end).
TEST(ScriptParse, OnlyARegularFileOfModestSizeIsRead) {
  engine::test::TempDir dir;
  const auto fifo = dir / "fifo.txt", large = dir / "large.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // One byte over the limit and made of blank lines only, so nothing but its size can get it
  // refused.
  engine::test::WriteText(large, std::string(kMostScriptBytes + 1, '\n'));
  for (const std::string& file : {std::string("/nonexistent/run.txt"), dir.path().string(), fifo.string(),
                                 std::string("/dev/zero"), large.string()}) {
    Script s = LoadScript(file);
    EXPECT_EQ(s.error.rfind(file + ": cannot read the script file", 0), 0u) << s.error;
  }
}

// Records what the runner sends, frame by frame.
class RecordingHost : public ScriptHost {
 public:
  std::vector<std::string> events;
  int frame = 0;
  void PointerDown(engine::Vec2 p, engine::PointerButton button) override {
    Add(button == engine::PointerButton::Left ? "down" : "down-other", p);
  }
  void PointerMove(engine::Vec2 p) override { Add("move", p); }
  void PointerUp(engine::Vec2 p) override { Add("up", p); }
  void KeyDown(ScriptKey) override { events.push_back(std::to_string(frame) + " keydown"); }
  void KeyUp(ScriptKey) override { events.push_back(std::to_string(frame) + " keyup"); }
  // Script points count y down from the top, the canvas counts it up from the bottom of a height
  // of 1248: 1238 becomes 10.
  engine::Vec2 ScriptToCanvas(engine::Vec2 p) const override { return {p.x, 1248 - p.y}; }
  bool ObjectCentre(const std::string& path, engine::Vec2& c, std::string& error) override {
    if (path != "Root/Button") {
      error = "no active object at " + path;
      return false;
    }
    // Already a canvas point, so it reaches the events unflipped.
    c = {50, 60};
    return true;
  }
  bool SaveShot(const std::string& name, std::string& error) override {
    // The event is recorded before the outcome is decided, so a failing shot shows up in the list
    // too.
    events.push_back(std::to_string(frame) + " shot " + name);
    if (name == "fails") error = "disk full";
    return name != "fails";
  }

 private:
  void Add(const char* what, engine::Vec2 p) {
    char buf[64];
    // %g drops trailing zeros, which lets the expected lists say "10 0".
    std::snprintf(buf, sizeof buf, "%d %s %g %g", frame, what, p.x, p.y);
    events.push_back(buf);
  }
};

// Runs the script to its end at 30 frames a second; returns the final status.
ScriptRunner::Status RunAll(const char* text, RecordingHost& host, std::string* error = nullptr) {
  Script s = ParseScript(text, "t.txt");
  EXPECT_EQ(s.error, "");
  ScriptRunner runner(s.commands, "t.txt");
  ScriptRunner::Status status;
  while ((status = runner.BeforeFrame(host, 1.0f / 30)) == ScriptRunner::Status::Running) ++host.frame;
  if (error) *error = runner.error();
  return status;
}

TEST(ScriptRunner, SendsPointerAndKeyEventsOnSeparateFrames) {
  RecordingHost host;
  auto status = RunAll(
      "tap 10 1238\n"
      "tap Root/Button\n"
      "wait 0.1\n"
      "shot after\n"
      "key back\n"
      "drag 0 1248 30 1248 0.1\n",
      host);
  EXPECT_EQ(status, ScriptRunner::Status::Finished);
  std::vector<std::string> expected = {
      "0 down 10 10", "1 up 10 10",  // tap by coordinates, y flipped
      "2 down 50 60", "3 up 50 60",  // tap by path: the rect's centre
      "7 shot after",                // 0.1 s = 3 frames of waiting
      "7 keydown",    "8 keyup",    "9 down 0 0", "10 move 10 0", "11 move 20 0", "12 move 30 0", "13 up 30 0",
  };
  EXPECT_EQ(host.events, expected);
}

TEST(ScriptRunner, RunTimeFailuresNameTheLine) {
  for (const char* text : {"wait 0\ntap Root/Missing\n", "wait 0\nshot fails\n"}) {
    RecordingHost host;
    std::string error;
    EXPECT_EQ(RunAll(text, host, &error), ScriptRunner::Status::Failed);
    EXPECT_EQ(error.rfind("t.txt:2: ", 0), 0u) << error;
  }
}

TEST(ScriptRunner, TheLongestWaitLastsItsFramesExactly) {
  RecordingHost host;
  EXPECT_EQ(RunAll("wait 3600\ntap 1 1\n", host), ScriptRunner::Status::Finished);
  ASSERT_FALSE(host.events.empty());
  // 3600 s at 30 frames a second is 108000 frames, and y 1 flips to 1247. Adding up 1/30 in floats
  // would drift over so many steps, so the exact frame is pinned.
  EXPECT_EQ(host.events[0], "108000 down 1 1247");
}

TEST(ScriptRunner, QuitEndsTheRunEarly) {
  RecordingHost host;
  EXPECT_EQ(RunAll("tap 1 1\nquit\ntap 2 2\n", host), ScriptRunner::Status::Finished);
  // The two events are the first tap's press and release; the tap after quit would have added two
  // more.
  EXPECT_EQ(host.events.size(), 2u);
}

}  // namespace
}  // namespace app
