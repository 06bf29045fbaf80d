// SPDX-License-Identifier: MIT
#include "platform/input/SdlEventPump.h"

#include "core/frame/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

namespace Engine {

namespace {

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_p: return KeyCode::P;
    default: return KeyCode::None;
    }
}

} // namespace

void SdlEventPump::Poll() {
    // The game hears the net change of a whole batch: a browser's window is hidden and shown again as it opens.
    settling_ = true;
    wanted_ = paused_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    settling_ = false;
    Pause(wanted_);
}

void SdlEventPump::Handle(const SDL_Event& e) {
    const Vector2 screen = input_.screenSize();
    switch (e.type) {
    case SDL_QUIT:
        runtime_.Quit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: runtime_.Quit(); break;
        // A browser's page that is hidden (another tab, the phone's home screen) is hidden, not minimised.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: Pause(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Pause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Pause(false);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const Vector2 p = window_.WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, screen);
        if (e.type == SDL_MOUSEBUTTONDOWN) input_.QueuePointerDown(p);
        else input_.QueuePointerUp(p);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
        int w = 0;
        int h = 0;
        if (SDL_Window* window = window_.window()) SDL_GetWindowSize(window, &w, &h);
        const Vector2 p = window_.WindowToScreen({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)}, screen);
        if (e.type == SDL_FINGERDOWN) input_.QueuePointerDown(p);
        else input_.QueuePointerUp(p);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) break;
        const SDL_Keycode sym = e.key.keysym.sym;
        if (e.type == SDL_KEYDOWN) {
            if (sym == SDLK_LEFT || sym == SDLK_a) input_.QueueTap(TapSide::Left);
            else if (sym == SDLK_RIGHT || sym == SDLK_d) input_.QueueTap(TapSide::Right);
        }
        const KeyCode key = KeyOf(sym);
        if (key == KeyCode::None) break;
        if (e.type == SDL_KEYDOWN) input_.QueueKeyDown(key);
        else input_.QueueKeyUp(key);
        break;
    }
    default:
        break;
    }
}

void SdlEventPump::Pause(bool paused) {
    if (settling_) {
        wanted_ = paused;
        return;
    }
    // Focus and minimising often come together; the game hears each change once.
    if (paused == paused_) return;
    paused_ = paused;
    input_.QueuePause(paused);
}

} // namespace Engine
