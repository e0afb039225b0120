#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/ui/pointer_input.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode key) {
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
    default:
      return KeyCode::None;
  }
}

}  // namespace

void HandleEvent(const SDL_Event& e, SdlWindow& window, World& world, EventOutcome& outcome) {
  PointerInput& input = world.Get<PointerInput>();
  switch (e.type) {
    case SDL_QUIT:
      outcome.quit = true;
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
          // A press that the window will never see released (another window took the mouse).
          if (input.pointerPressed()) input.PointerUp(input.position());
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
      if (e.button.button == SDL_BUTTON_LEFT) {
        Vec2 p = window.WindowPointToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        down ? input.PointerDown(p) : input.PointerUp(p);
      } else if (e.button.button == SDL_BUTTON_X1) {
        down ? input.KeyDown(KeyCode::Escape) : input.KeyUp(KeyCode::Escape);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      input.PointerMove(window.WindowPointToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;  // the game repeats held keys itself
      KeyCode key = MapKey(e.key.keysym.sym);
      if (key == KeyCode::None) break;
      e.type == SDL_KEYDOWN ? input.KeyDown(key) : input.KeyUp(key);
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

}  // namespace engine
