/*
 * Passes SDL's events on to the engine's input. `Pump` empties the queue and sends each event
 * through `Translate`, which maps positions through the window's viewport and keys through
 * `KeyOf`. `Wait` only sleeps and leaves the event that woke it for the next `Pump`.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "platform/window.h"

namespace vosk {
namespace {

using engine::Key;
using engine::Vec2;

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    // Tested before the repeat check, so holding Backspace goes on deleting, while the other keys
    // count once per press.
    if (event.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
    if (event.repeat) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        // A plain V gives no key here; typed letters arrive as `SDL_TEXTINPUT`.
        case SDLK_v: return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

bool EventPump::Pump() {
    bool running = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit, so events queued behind it are still delivered.
        if (event.type == SDL_QUIT) running = false;
        Translate(event);
    }
    return running;
}

void EventPump::Wait(double seconds) {
    // Whole milliseconds, cut down: 0.0165 seconds waits 16, and less than 0.001 does not wait at
    // all.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void EventPump::Translate(const SDL_Event& event) {
    const Viewport viewport = window_.GetViewport();
    const auto at = [&](const auto& mouse) {
        return viewport.ToScreen({static_cast<float>(mouse.x), static_cast<float>(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: input_.MovePointer(at(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input_.PressPointer(at(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input_.ReleasePointer(at(event.button));
            break;
        case SDL_MOUSEWHEEL: input_.TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // SDL gives finger positions as fractions of the window, unlike the mouse's. At x 0.5
            // in a window 800 wide, the point is 400 before the viewport maps it.
            input_.SetTouch(static_cast<int>(event.tfinger.fingerId),
                            viewport.ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * window_.Size()));
            break;
        case SDL_FINGERUP: input_.EndTouch(static_cast<int>(event.tfinger.fingerId)); break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) input_.PressKey(*key);
            break;
        case SDL_TEXTINPUT: input_.Type(event.text.text); break;
        default: break;
    }
}

}  // namespace vosk
