#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/text_entry.h"
#include "engine/ui/pointer_input.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode key, Uint16 mods) {
  const bool ctrl = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
  const bool shift = (mods & KMOD_SHIFT) != 0;
  if (ctrl) {
    if (key == SDLK_z) return shift ? KeyCode::Redo : KeyCode::Undo;
    if (key == SDLK_y) return KeyCode::Redo;
    return KeyCode::None;
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_z:
    case SDLK_f:
      return KeyCode::Fill;
    case SDLK_x:
      return KeyCode::Cross;
    case SDLK_c:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return KeyCode::Apply;
    case SDLK_h:
      return KeyCode::Hint;
    case SDLK_p:
      return KeyCode::Pause;
    default:
      return KeyCode::None;
  }
}

// Middle and Shift+left act as the right button, for one-button mice and touchpads.
std::optional<PointerButton> MapButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return (SDL_GetModState() & KMOD_SHIFT) ? PointerButton::Right : PointerButton::Left;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

// Whatever the player does at the keyboard or with the mouse, mapped to a game key or not.
bool PlayerWasThere(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
      return true;
  }
  return false;
}

}  // namespace

void HandleEvent(const SDL_Event& e, SdlWindow& window, World& world, EventOutcome& outcome) {
  PointerInput& input = world.Get<PointerInput>();
  if (PlayerWasThere(e.type)) world.NoteInput();  // the decorations wake for any of it
  switch (e.type) {
    case SDL_QUIT:
      outcome.quit = true;
      break;
    case SDL_TEXTINPUT:
      Platform::TypeText(e.text.text);
      break;
    case SDL_DROPFILE:
      if (e.drop.file) {
        Platform::DropFile(e.drop.file);
        SDL_free(e.drop.file);
      }
      break;
    // What a phone reports when the game goes to the background and comes back.
    case SDL_APP_WILLENTERBACKGROUND:
      world.NotifyApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      world.NotifyApplicationPause(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          window.UpdateFit();
          outcome.redraw = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press and keys that the window will never see released (another window took them).
          if (input.pointerPressed() || window.held().button != 0) input.PointerUp(input.position());
          window.held().button = 0;
          for (auto [code, key] : window.held().keys) input.KeyUp(static_cast<KeyCode>(key));
          window.held().keys.clear();
          break;
        // The desktop's background: a minimised window. A maximised one may come straight back
        // maximised, without a restore.
        case SDL_WINDOWEVENT_MINIMIZED:
          world.NotifyApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          world.NotifyApplicationPause(false);
          outcome.redraw = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          outcome.redraw = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_X1) {
        down ? input.KeyDown(KeyCode::Escape) : input.KeyUp(KeyCode::Escape);
        break;
      }
      std::optional<PointerButton> button = MapButton(e.button.button);
      if (!button) break;
      Vec2 p = window.WindowPointToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // One pointer: a second button pressed during a press is ignored, and only the button
      // that began the press ends it.
      unsigned& pressing = window.held().button;
      if (down && pressing == 0) {
        pressing = e.button.button;
        input.PointerDown(p, *button);
      } else if (!down && e.button.button == pressing) {
        pressing = 0;
        input.PointerUp(p);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      input.PointerMove(window.WindowPointToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // While a name is typed, Backspace and Enter edit it (held Backspace keeps erasing).
      if (e.type == SDL_KEYDOWN && Platform::TextEntryActive()) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) Platform::EraseText();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Platform::SubmitText();
      }
      if (e.key.repeat) break;  // the game repeats held keys itself
      // Each physical key is released as what it went down as, whatever the modifiers are by
      // then: Ctrl let go before Z must not leave an undo or a fill held.
      auto& keys = window.held().keys;
      int code = e.key.keysym.scancode;
      if (e.type == SDL_KEYDOWN) {
        if (e.key.keysym.sym == SDLK_F11) {
          window.SetFullScreen(!window.fullScreen());
          outcome.redraw = true;
          break;
        }
        KeyCode key = MapKey(e.key.keysym.sym, e.key.keysym.mod);
        if (key == KeyCode::None) break;
        keys[code] = static_cast<int>(key);
        input.KeyDown(key);
      } else if (auto held = keys.find(code); held != keys.end()) {
        input.KeyUp(static_cast<KeyCode>(held->second));
        keys.erase(held);
      }
      break;
    }
    default:
      break;
  }
}

EventOutcome PollEvents(SdlWindow& window, World& world) {
  EventOutcome outcome;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, window, world, outcome);
  return outcome;
}

double WaitForEvent(double seconds) {
  const uint64_t start = SDL_GetPerformanceCounter();
  constexpr double kLongest = 24 * 3600;  // SDL takes milliseconds in an int
  int ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, kLongest) * 1000));
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
