// The game in the browser: the page passes the flags (content and data folders, language), the
// browser's animation frames drive the frame loop. A frame comes at the display's rate; the loop
// steps at the world's frame rate and, while the world is still, leaves frames out until input
// comes or the world's next timed work is due, as the desktop's loop sleeps.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/run_app.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/clipboard.h"
#include "engine/sdl/web/web_runtime.h"
#include "services/absent_play_games.h"

namespace {

struct WebFrames {
  app::App app;
  double last = 0;       // when the previous step ran
  double restStart = 0;  // while resting: since when, and until when at the latest
  double restUntil = 0;
  bool resting = false;
  bool started = false;
};

WebFrames* frames = nullptr;

void Frame() {
  WebFrames& f = *frames;
  const double now = engine::web::NowSeconds();
  if (f.resting) {
    if (now < f.restUntil && !engine::web::EventsPending()) return;
    f.resting = false;
    f.app.world().Skip(now - f.restStart);
    f.app.loop().Rested();
    f.last = now - 1.0 / std::max(engine::Time::targetFrameRate(), 1);
  }
  float dt = app::FrameLoop::kHeadlessStep;
  if (!f.app.loop().firstFrame()) {
    const double period = 1.0 / std::max(engine::Time::targetFrameRate(), 1);
    // An animation frame a little early still counts: displays do not tick exactly.
    if (now - f.last < period * 0.9) return;
    dt = static_cast<float>(std::min(now - f.last, static_cast<double>(app::FrameLoop::kLongestFrame)));
  }
  f.last = now;
  engine::web::FitWindowToPage(f.app.runtime().window());
  if (!f.app.loop().Step(dt)) {
    emscripten_cancel_main_loop();
    int status = f.app.Finish();
    engine::web::TellPageEnded(status);
    return;
  }
  if (!f.started) {
    f.started = true;
    engine::web::TellPageStarted();
  }
  if (double rest = f.app.loop().restFor(); rest > 0) {
    f.resting = true;
    f.restStart = now;
    f.restUntil = now + rest;
  }
}

}  // namespace

// Where an object (by path) or a point of the 768 x 1248 design ("x y") is on the page, as
// "x y" in CSS pixels, or "" when there is no such object. For the browser tests and page tools,
// as --script finds objects on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ravelune_locate(const char* what) {
  static std::string answer;
  answer.clear();
  if (!frames || !frames->started || !what) return answer.c_str();
  app::ScriptHost& host = frames->app.loop().host();
  engine::Vec2 canvas;
  float x = 0, y = 0;
  std::string error;
  if (std::sscanf(what, "%f %f", &x, &y) == 2) {
    canvas = host.ScriptToCanvas({x, y});
  } else if (!host.ObjectCentre(what, canvas, error)) {
    return answer.c_str();
  }
  const engine::SdlWindow& window = frames->app.runtime().window();
  engine::Vec2 point = window.CanvasToWindowPoint(canvas);
  const double css = engine::web::CssPixelsPerPoint(window);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f", point.x * css, point.y * css);
  answer = text;
  return answer.c_str();
}

// A file the page wrote into the file system (dropped on the canvas or picked in its chooser),
// taken by whoever takes dropped files, as a file dropped on the desktop window.
extern "C" EMSCRIPTEN_KEEPALIVE void ravelune_drop_file(const char* path) {
  if (!path || !*path) return;
  engine::Platform::DropFile(path);
  if (frames) frames->restUntil = 0;  // a resting loop wakes for it as for input
}

int main(int argc, char** argv) {
  engine::web::Prepare();
  services::SetPlayGamesPlatform(std::make_shared<services::AbsentPlayGames>());
  frames = new WebFrames;  // lives as long as the page: the browser calls Frame after main returns
  if (!frames->app.Start(std::vector<std::string>(argv + 1, argv + argc))) {
    engine::web::TellPageEnded(frames->app.exitStatus());
    return frames->app.exitStatus();
  }
  frames->last = engine::web::NowSeconds();
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
