/*
 * Turns one SDL event into one engine event, or into nothing. TranslateEvent chooses by type and
 * hands SDL's data to a helper for fingers, mouse, keys or the window. Both kinds of pointer pass
 * through ToPixels, so they share one coordinate system: fingers arrive as fractions of the
 * window, and mouse points are made into fractions first. No state is kept between calls.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

namespace Brackwood {
namespace {

using Action = RawPointer::Action;

// Works only inside a run of Key that is consecutive and in the same order as SDL's codes.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key TranslateKey(SDL_Keycode code) {
    // SDLK_c lies 2 past SDLK_a, which gives Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        // InputState takes Key::None and ignores it, so an unlisted key does no harm to the queue.
        default: return Key::None;
    }
}

/// From 0..1 with y down to pixels with y up.
Vec2 ToPixels(Vec2 fraction, SDL_Window* window) {
    int width = 0;
    int height = 0;
    // The drawable size is in real pixels, unlike SDL_GetWindowSize, which can be smaller on a
    // dense display.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(width, height);
}

RawPointer FromFinger(Action action, const SDL_TouchFingerEvent& finger, SDL_Window* window) {
    return {action, finger.fingerId, ToPixels({finger.x, finger.y}, window)};
}

// The mouse moves in the window's own units, which on a dense display are larger than pixels.
RawPointer FromMouse(Action action, Vec2 point, SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 640 by 360 units with 1280 by 720 pixels, the point (160, 90) is the fraction
    // (0.25, 0.25), and ToPixels turns it into (320, 540).
    return {action, RawPointer::kMouse, ToPixels(point / Vec2(width, height), window)};
}

std::optional<PlatformEvent> FromButton(const SDL_MouseButtonEvent& button, SDL_Window* window) {
    // Other buttons yield nothing, because every mouse button shares the pointer kMouse and would
    // be mixed up with the primary one.
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return FromMouse(button.state == SDL_PRESSED ? Action::Press : Action::Release, {button.x, button.y}, window);
}

RawKey FromKey(const SDL_KeyboardEvent& key) {
    // The repeat mark matters only while the key is down; a key that is up is a Release whatever
    // it says.
    const RawKey::Action down = key.repeat != 0 ? RawKey::Action::Repeat : RawKey::Action::Press;
    return {key.state == SDL_PRESSED ? down : RawKey::Action::Release, TranslateKey(key.keysym.sym)};
}

std::optional<PlatformEvent> FromWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChange{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChange{false};
        case SDL_WINDOWEVENT_MINIMIZED: return PauseChange{true};
        // A minimised window may come back maximised, so both count as a return. Either can also
        // arrive without a pause before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return PauseChange{false};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<PlatformEvent> TranslateEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_FINGERDOWN: return FromFinger(Action::Press, event.tfinger, window);
        case SDL_FINGERMOTION: return FromFinger(Action::Move, event.tfinger, window);
        case SDL_FINGERUP: return FromFinger(Action::Release, event.tfinger, window);
        case SDL_MOUSEMOTION: return FromMouse(Action::Move, {event.motion.x, event.motion.y}, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromButton(event.button, window);
        // The precise value keeps the parts of a notch that touchpads and smooth wheels report.
        case SDL_MOUSEWHEEL: return RawWheel{event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        // The string copies the characters, as SDL's buffer is part of an event that the next poll
        // overwrites.
        case SDL_TEXTINPUT: return RawText{event.text.text};
        case SDL_WINDOWEVENT: return FromWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return PauseChange{true};
        case SDL_APP_DIDENTERFOREGROUND: return PauseChange{false};
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return QuitRequest{};
        default: return std::nullopt;
    }
}

}  // namespace Brackwood
