/*
 * Scrolls the content by changing its anchored height, which `SetOffset` keeps within bounds for
 * wheel, drag and fling alike. While a drag lasts, the late update measures its speed; after
 * release it lets the list coast at that speed and slow down.
 */
#include "engine/ui/ui_scroll_list.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr float kUnitsPerNotch = 40;
/// The share of its speed that a flung list still has after a second.
constexpr float kSpeedKept = 0.02f;
// Decay alone would never reach 0, so slower lists are stopped.
constexpr float kRestingSpeed = 5;
constexpr float kSpeedSmoothing = 20;

}  // namespace

void UIScrollList::Describe(Type<UIScrollList>& type) {
    type.Base<UIClip>().Field("content", &UIScrollList::content).Operation("SetOffset", &UIScrollList::SetOffset);
}

void UIScrollList::OnCreate() {
    UIClip::OnCreate();
    // Without `content` set, the object must have a child by now.
    if (!content) content = &UIRect::Of(*Owner()->Child(0));
}

void UIScrollList::OnDisable() {
    dragging = false;
    speed = 0;
}

float UIScrollList::Offset() const {
    return content->AnchoredPosition().y;
}

void UIScrollList::SetOffset(float offset) {
    // Content of 500 in a window of 300 can move from 0 to 200; shorter content stays at 0.
    const float overhang = std::max(0.f, content->ActualSize().y - UIRect::Of(*Owner()).ActualSize().y);
    offset = std::clamp(offset, 0.f, overhang);
    if (offset != Offset()) content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void UIScrollList::ScrollByWheel(float notches) {
    speed = 0;
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

float UIScrollList::PointerHeight(const PointerEvent& event) const {
    // Measured in the window, which stays put while the content moves.
    return UIRect::Of(*Owner()).ScreenToLocal(event.position).y;
}

void UIScrollList::OnDragBegin(const PointerEvent& event) {
    dragging = true;
    speed = 0;
    // Keeps the grabbed spot under the pointer: grabbed at 150 with offset 20 stores 130, so a
    // pointer at 180 gives offset 50.
    grabbedAt = PointerHeight(event) - Offset();
}

void UIScrollList::OnDrag(const PointerEvent& event) {
    SetOffset(PointerHeight(event) - grabbedAt);
}

void UIScrollList::OnDragEnd(const PointerEvent&) {
    dragging = false;
}

void UIScrollList::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        speed = Lerp(speed, (Offset() - lastOffset) / seconds, kSpeedSmoothing * seconds);
    } else {
        // The power makes the slowing independent of the frame rate: half a second keeps about 14%
        // of the speed.
        speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(kSpeedKept, seconds);
        // Runs at rest too, which brings the offset back within bounds after a change of size.
        SetOffset(Offset() + speed * seconds);
    }
    lastOffset = Offset();
}

}  // namespace Brackwood
