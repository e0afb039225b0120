// Window events as the runtime receives them, fed to its event handling.
#include "engine/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "tests/sdl/headless_runtime.h"

namespace engine::test {
namespace {

// Like the helpers below, this zeroes the whole event first, so a field that is not set reads as 0
// and not as leftover memory.
SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event AppEvent(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// The position is in window pixels, counted from the top-left corner with y downwards.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(bool down, SDL_Keycode sym, Uint16 mods = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  // Looked up from the key code in the current layout, so the two fields agree whichever one the
  // handler reads.
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  e.key.keysym.mod = mods;
  return e;
}

// Writes down each pause and resume in order. A string shows repeats as well as order: a second
// pause while already paused would read "PPR".
class PauseProbe : public Component {
  ENGINE_COMPONENT(PauseProbe)
 public:
  void DescribeFields(FieldList&) override {}
  void OnApplicationPause(bool paused) override { seen += paused ? "P" : "R"; }
  std::string seen;
};

TEST(SdlInput, MinimisingAndTheBackgroundPauseTheGameRestoringResumesIt) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  // In the case with both ways of going away, two events take the game away and two bring it back,
  // yet it must hear of one pause and one resume. Losing focus alone is not going away, and a
  // restore without a pause before it must stay silent.
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::string seen;
  } cases[] = {
      {"minimise, restore", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)}, "PR"},
      {"minimise, back maximised",
       {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)},
       "PR"},
      {"phone background, foreground",
       {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
       "PR"},
      {"both ways of going away at once",
       {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), AppEvent(SDL_APP_WILLENTERBACKGROUND),
        AppEvent(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
       "PR"},
      {"focus alone", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, ""},
      {"a restore while running", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, ""},
  };
  for (const Case& c : cases) {
    // A new world for each case, so neither the pause state nor the probe's record carries over;
    // the window is shared.
    World world;
    auto* probe = GameObject::Create("Manager")->AddComponent<PauseProbe>();
    world.Step(0);
    EventOutcome outcome;
    for (const SDL_Event& e : c.events) HandleEvent(e, h.runtime.window(), world, outcome);
    EXPECT_EQ(probe->seen, c.seen) << c.what;
    EXPECT_FALSE(world.applicationPaused()) << c.what;
  }
}

TEST(SdlInput, AClickInAWideWindowLandsOnTheSameDesignPoint) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  // The design's own width, without a margin, and then twice that.
  for (int width : {480, 960}) {
    h.runtime.window().SetSize(width, 780);
    World world;
    GameObject* design = GameObject::Create("Design");  // centred, the design's size
    design->rectTransform().sizeDelta = Canvas::kDesignSize;
    GameObject* btn = GameObject::Create("Btn", design);
    RectTransform& t = btn->rectTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 1};  // top-left corner at design point (100, 200)
    t.anchoredPosition = {100, -200};
    t.sizeDelta = {80, 50};
    btn->AddComponent<Image>();
    int clicks = 0;
    btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Steps once before the click, so that the button has been through a frame at its final place
    // and size.
    world.Step(0);

    // Design point (140, 225): window points at 0.625 a unit, beside the margin a wider window adds.
    int margin = (width - 480) / 2;
    // Gives (87, 140) in the narrow window and (327, 140) in the wide one, whose margin is 240.
    // The button covers x 62.5 to 112.5 and y 125 to 156.25 past the margin, so the rounding down
    // cannot miss it.
    int x = margin + static_cast<int>(140 * 0.625f), y = static_cast<int>(225 * 0.625f);
    EventOutcome outcome;
    HandleEvent(MouseButton(true, x, y), h.runtime.window(), world, outcome);
    // Press and release arrive before the same step, and such a quick click must still count once.
    HandleEvent(MouseButton(false, x, y), h.runtime.window(), world, outcome);
    world.Step(1 / 30.0f);
    EXPECT_EQ(clicks, 1) << width << " wide";
  }
}

TEST(SdlInput, KeysWithModifiersAndTheirReleases) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;  // all but the last: the key is down after them
    KeyCode held;
  } cases[] = {
      {"Z fills", {Key(true, SDLK_z)}, KeyCode::Fill},
      {"Ctrl+Z undoes", {Key(true, SDLK_z, KMOD_LCTRL)}, KeyCode::Undo},
      {"Ctrl+Shift+Z redoes", {Key(true, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT)}, KeyCode::Redo},
      {"Ctrl+Y redoes", {Key(true, SDLK_y, KMOD_RCTRL)}, KeyCode::Redo},
      {"H hints", {Key(true, SDLK_h)}, KeyCode::Hint},
      {"P pauses", {Key(true, SDLK_p)}, KeyCode::Pause},
  };
  for (const Case& c : cases) {
    World world;
    world.Step(0);
    EventOutcome outcome;
    for (const SDL_Event& e : c.events) HandleEvent(e, h.runtime.window(), world, outcome);
    world.Step(1 / 30.0f);
    EXPECT_TRUE(Input::GetKey(c.held)) << c.what;
    // Released with Ctrl already let go: the same key ends, no other.
    HandleEvent(Key(false, c.events.back().key.keysym.sym), h.runtime.window(), world, outcome);
    // The release shows after a step, and GetKeyUp is checked right after that same step.
    world.Step(1 / 30.0f);
    EXPECT_FALSE(Input::GetKey(c.held)) << c.what;
    EXPECT_TRUE(Input::GetKeyUp(c.held)) << c.what;
    // The release of Ctrl+Z arrives here as a bare Z, which as a press means Fill. The handler
    // therefore has to end what the press began and not map the release afresh. The second half
    // exempts the plain Z case, where Fill is the right key to end.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Fill) && c.held != KeyCode::Fill) << c.what;
  }
}

TEST(SdlInput, AnyKeyOrWheelOfThePlayerEndsTheRestButWindowEventsDoNot) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  struct Case {
    const char* what;
    SDL_Event event;
    bool wakes;
  } cases[] = {
      {"a key the game has no use for", Key(true, SDLK_q), true},
      {"the mouse wheel", wheel, true},
      {"a click", MouseButton(true, 10, 10), true},
      {"the window uncovered", WindowEvent(SDL_WINDOWEVENT_EXPOSED), false},
  };
  for (const Case& c : cases) {
    World world;
    // Jumps one second past the limit instead of waiting for it. The check after it makes sure the
    // world really rests, as the cases that do not wake it would otherwise prove nothing.
    world.Skip(World::kRestAfterSeconds + 1);
    ASSERT_TRUE(world.resting());
    EventOutcome outcome;
    HandleEvent(c.event, h.runtime.window(), world, outcome);
    // Checked without a step in between: the event itself has to end the rest.
    EXPECT_EQ(world.resting(), !c.wakes) << c.what;
  }
}

TEST(SdlInput, MouseButtonsAndOneButtonAtATime) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  struct Case {
    Uint8 button;
    SDL_Keymod mods;
    PointerButton expected;
  } cases[] = {
      {SDL_BUTTON_LEFT, KMOD_NONE, PointerButton::Left},
      {SDL_BUTTON_RIGHT, KMOD_NONE, PointerButton::Right},
      {SDL_BUTTON_MIDDLE, KMOD_NONE, PointerButton::Middle},
      {SDL_BUTTON_LEFT, KMOD_LSHIFT, PointerButton::Right},
  };
  for (const Case& c : cases) {
    World world;
    world.Step(0);
    // SDL's mouse events carry no modifiers, so Shift has to be set in SDL's own keyboard state,
    // which is shared by the whole process.
    SDL_SetModState(c.mods);
    EventOutcome outcome;
    HandleEvent(MouseButton(true, 100, 100, c.button), h.runtime.window(), world, outcome);
    // Another button meanwhile neither presses again nor ends the press.
    Uint8 other = c.button == SDL_BUTTON_RIGHT ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    // The other button is left for a right press and right for the rest, so it differs from the
    // one held in each case.
    HandleEvent(MouseButton(true, 100, 100, other), h.runtime.window(), world, outcome);
    HandleEvent(MouseButton(false, 100, 100, other), h.runtime.window(), world, outcome);
    world.Step(1 / 30.0f);
    // Cleared so that Shift does not leak into later cases or tests. It also means that the Shift
    // and left press is released without Shift, and must still end.
    SDL_SetModState(KMOD_NONE);
    EXPECT_TRUE(Input::pointerPressed());
    // Still the button of the first press, although another went down and up in the meantime.
    EXPECT_EQ(Input::pointerButton(), c.expected);
    HandleEvent(MouseButton(false, 100, 100, c.button), h.runtime.window(), world, outcome);
    world.Step(1 / 30.0f);
    EXPECT_FALSE(Input::pointerPressed());
  }
}

}  // namespace
}  // namespace engine::test
