/*
 * Answers questions about the player's input from one shared InputState, fetched anew through
 * Service on each call. Nothing is kept here, so the answers change only when that state does. The
 * two setters write to it as well, and SetTextEntry also tells the platform.
 */
#include "engine/platform/input.h"

#include "engine/core/service.h"
#include "engine/platform/input_state.h"
#include "engine/platform/platform.h"

namespace Brackwood::Input {
namespace {

InputState& State() {
    return Service<InputState>();
}

}  // namespace

std::span<const Touch> Touches() {
    return State().touches;
}

int TouchCount() {
    return static_cast<int>(State().touches.size());
}

void SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

Vec2 MousePosition() {
    return State().mousePosition;
}

// False on the frame of lifting, when MouseReleased is true instead. On the frame of a press, both
// this and MousePressed are true.
bool MouseHeld() {
    const Touch* touch = State().PrimaryTouch();
    return touch != nullptr && !touch->IsLifted();
}

bool MousePressed() {
    const Touch* touch = State().PrimaryTouch();
    return touch != nullptr && touch->phase == TouchPhase::Began;
}

// A cancelled touch counts as released too.
bool MouseReleased() {
    const Touch* touch = State().PrimaryTouch();
    return touch != nullptr && touch->IsLifted();
}

float ScrollDelta() {
    return State().scrollDelta;
}

bool KeyHeld(Key key) {
    return State().heldKeys.test(static_cast<size_t>(key));
}

bool KeyPressed(Key key) {
    return State().pressedKeys.test(static_cast<size_t>(key));
}

bool KeyRepeated(Key key) {
    return State().repeatedKeys.test(static_cast<size_t>(key));
}

const std::string& TypedText() {
    return State().typedText;
}

void SetTextEntry(bool active) {
    State().textEntry = active;
    CurrentPlatform().SetTextEntry(active);
}

bool IsTextEntryActive() {
    return State().textEntry;
}

}  // namespace Brackwood::Input
