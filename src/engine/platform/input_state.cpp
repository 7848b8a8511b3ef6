/*
 * Spreads queued platform events over frames, so that a press and release that arrive together
 * still show up in two frames. BeginFrame clears what belonged to the last frame, then hands
 * events in order to the Take overloads until one answers false; that event and all behind it stay
 * queued. The entries of touches and touchPointers share an index, so they must be added and
 * removed together.
 */
#include "engine/platform/input_state.h"

#include <algorithm>

namespace Brackwood {

void InputState::Queue(const PlatformEvent& event) {
    queue.push_back(event);
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    auto next = queue.begin();
    while (next != queue.end() && std::visit([this](const auto& event) { return this->Take(event); }, *next)) ++next;
    queue.erase(queue.begin(), next);
}

const Touch* InputState::PrimaryTouch() const {
    const auto found = std::ranges::find(touches, 0, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

void InputState::ForgetLastFrame() {
    // Runs from the back, so that an erase shifts only entries already visited. The signed index
    // lets the loop end below 0.
    for (auto index = std::ssize(touches) - 1; index >= 0; --index) {
        if (!touches.begin()[index].IsLifted()) continue;
        touches.erase(touches.begin() + index);
        touchPointers.erase(touchPointers.begin() + index);
    }
    // A leftover Began would make TouchBeganOrEnded refuse pointer events in every later frame.
    // heldKeys is not cleared here, since a key stays down until its release or a loss of focus.
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
    scrollDelta = 0;
    pressedKeys.reset();
    repeatedKeys.reset();
    typedText.clear();
}

bool InputState::Take(const RawPointer& event) {
    // The game must see each press and release at the very point where it happened.
    if (TouchBeganOrEnded()) return false;

    Touch* touch = FindTouch(event.pointer);
    // Only a press makes an unknown pointer a touch; the moves and release of a finger that
    // BeginTouch turned away change no touch.
    if (touch == nullptr) {
        if (event.action == RawPointer::Action::Press) touch = BeginTouch(event);
    } else if (event.action == RawPointer::Action::Release) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }

    if (touch != nullptr) touch->position = event.position;
    // A mouse without a touch moves mousePosition only while no touch is listed; otherwise finger
    // 0 alone steers it.
    const bool hovering = event.pointer == RawPointer::kMouse && touches.empty();
    if (hovering || (touch != nullptr && touch->fingerId == 0)) mousePosition = event.position;
    return true;
}

bool InputState::Take(const RawKey& event) {
    const auto key = static_cast<size_t>(event.key);
    if (event.key == Key::None) return true;
    if (event.action == RawKey::Action::Release) {
        // Waiting for any press keeps Shift held on the frame of the key that it goes with.
        if (pressedKeys.any()) return false;
        heldKeys.reset(key);
        return true;
    }
    // A second stroke of one key waits a frame, so that quick typing loses no Backspace.
    if (!typedText.empty() || repeatedKeys.test(key)) return false;
    if (event.action == RawKey::Action::Press) pressedKeys.set(key);
    heldKeys.set(key);
    repeatedKeys.set(key);
    return true;
}

bool InputState::Take(const RawWheel& event) {
    scrollDelta += event.notches;
    return true;
}

bool InputState::Take(const RawText& event) {
    if (textEntry) typedText += event.text;
    return true;
}

// The releases would go to another window.
bool InputState::Take(const FocusChange& event) {
    if (event.focused) return true;
    // Cancelling now would overwrite a Began or Ended that the game has not seen, and a new press
    // would vanish from heldKeys.
    if (TouchBeganOrEnded() || pressedKeys.any()) return false;
    for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
    heldKeys.reset();
    return true;
}

Touch* InputState::BeginTouch(const RawPointer& event) {
    if (!multiTouch && !touches.empty()) return nullptr;
    // The search stops at the lowest free number: with 0 and 2 listed, the next touch is 1.
    int fingerId = 0;
    while (std::ranges::count(touches, fingerId, &Touch::fingerId) > 0) ++fingerId;
    touchPointers.push_back(event.pointer);
    return &touches.emplace_back(Touch{fingerId, event.position, TouchPhase::Began});
}

Touch* InputState::FindTouch(std::int64_t pointer) {
    const auto found = std::ranges::find(touchPointers, pointer);
    return found == touchPointers.end() ? nullptr : &touches.begin()[found - touchPointers.begin()];
}

bool InputState::TouchBeganOrEnded() const {
    return std::ranges::any_of(touches,
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began || touch.IsLifted(); });
}

}  // namespace Brackwood
