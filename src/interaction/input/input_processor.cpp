/*
 * Polls the touches once per frame and turns them into events. ProcessClick records a press and
 * raises the double click and the click; Release raises the release and empties the list of
 * presses. CameraRaycast, InteractionManager and SelectionManager subscribe to these events. Both
 * methods are public, so a release may also be requested from outside OnUpdate.
 */
#include "interaction/input/input_processor.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"

namespace Brackwood {

namespace {

constexpr float kTapSeconds = 0.2f;
constexpr float kTapShareOfWidth = 0.1f;

}  // namespace

void InputProcessor::Describe(Type<InputProcessor>& type) {
    type.Field("doubleClickTime", &InputProcessor::doubleClickTime);
}

bool InputProcessor::IsTap(float duration, float distance) {
    // Distance counts relative to the screen width: at 1920 pixels, 150 is still a tap (0.078) and
    // 200 is not (0.104).
    return duration < kTapSeconds && distance / Screen::Size().x < kTapShareOfWidth;
}

void InputProcessor::OnCreate() {
    Input::SetMultiTouchEnabled(false);
    // The first instance stays; a later one destroys its whole object.
    if (instance && instance != this) return Destroy(Owner());
    instance = this;
}

void InputProcessor::OnUpdate() {
    // Copied before the touch check, so the delta falls to zero once the fingers are gone.
    lastFramePointerPosition = currentFramePointerPosition;
    isClickedThisFrame = false;
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return;

    currentFramePointerPosition = touches.front().position;
    for (const Touch& touch : touches) {
        // Began is handled before the lift, so a touch that does both in one frame still yields a
        // press and then its release.
        if (touch.phase == TouchPhase::Began) ProcessClick(touch.position, touch.fingerId);
        if (touch.IsLifted()) Release(touch.position, touch.fingerId);
    }
    std::erase_if(clickInputs, [&](const ClickInput& press) {
        return std::ranges::count(touches, press.FingerId, &Touch::fingerId) == 0;
    });
}

void InputProcessor::OnApplicationFocus(bool /*focused*/) {
    Release(Input::MousePosition(), 0);
}

void InputProcessor::ProcessClick(Vec2 position, int id) {
    // A press that is still held is ended first. Release clears the list in any case, so the new
    // press is its sole entry.
    if (!clickInputs.empty()) Release(currentFramePointerPosition, 0);
    clickInputs.push_back({id, Time::RealNow(), position});
    isClickedThisFrame = true;
    // lastClickTime still holds the previous press here. With presses at 1.00 and 1.15 seconds the
    // gap is 0.15, below the default 0.2, so this raises. Setting the time earlier would make
    // every press a double click.
    if (GetClickDuration() < doubleClickTime && clickInputs.size() == 1) onDoubleClick.Raise(position);
    onProcessClick.Raise(position);
    lastClickTime = Time::RealNow();
}

void InputProcessor::Release(Vec2 position, int id) {
    const auto press = std::ranges::find(clickInputs, id, &ClickInput::FingerId);
    // A listener may step the camera back, which asks for this very release again.
    if (id != ClickInput::kNoFinger && press != clickInputs.end() && !isReleasing) {
        isReleasing = true;
        // The arguments are computed before a listener runs. A nested call clears the list and
        // invalidates the iterator, so press must not be read after this.
        onClickRelease.Raise(position, GetClickDuration(), glm::distance(position, press->StartPosition));
        isReleasing = false;
    }
    clickInputs.clear();
}

Vec2 InputProcessor::GetDeltaPosition() const {
    // A new press may begin far from the last one. From (100, 100) to (900, 500) the plain
    // difference would report a drag of (800, 400).
    return isClickedThisFrame ? Vec2(0) : currentFramePointerPosition - lastFramePointerPosition;
}

float InputProcessor::GetClickDuration() const {
    // Subtracts in double and narrows only the small result, which keeps precision in long
    // sessions.
    return static_cast<float>(Time::RealNow() - lastClickTime);
}

}  // namespace Brackwood
