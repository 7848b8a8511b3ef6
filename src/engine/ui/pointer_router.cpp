/*
 * Turns the polled input into events for the listeners on scene objects. Process finds the topmost
 * object under the pointer, then handles hovering, press, drag, release and wheel in that order,
 * all sharing one event. A press picks the objects that hear about it, and they keep it until the
 * release, wherever the pointer goes.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_list.h"

namespace Brackwood {
namespace {

/// How far a press may wander, as a share of the screen's height, before a list takes it for a drag.
constexpr float kDragSlack = 0.015f;

// Returns references of its own rather than walking the components live, since a handler may add
// or remove some while events are being sent.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Ref<SceneObject>& object) {
    std::vector<Ref<Component>> found;
    if (!object) return found;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get())) {
            found.emplace_back(component.get());
        }
    }
    return found;
}

template <class Listener>
Ref<SceneObject> NearestListening(Ref<SceneObject> object) {
    while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
    return object;
}

template <class Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component>& component : ListenersOn<Listener>(object)) {
        // An earlier handler in this loop may have destroyed or disabled this one.
        if (!component || !component->IsActiveAndEnabled()) continue;
        // The listener classes do not derive from Component, so the cast goes across through the
        // dynamic type.
        Guard(component.Get(), [&] { (dynamic_cast<Listener&>(*component).*handler)(event); });
    }
}

bool FirstFingerCancelled() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return touch.fingerId == 0 && touch.phase == TouchPhase::Cancelled;
    });
}

}  // namespace

void PointerRouter::Process() {
    // A finger is there only while it touches. The release counts too, so that Release can still
    // see what lies under it and decide on a click.
    const bool present = !Device::IsHandheld() || Input::MouseHeld() || Input::MouseReleased();
    event.position = Input::MousePosition();
    event.over = present ? TopmostHit() : nullptr;
    Hover(event.over);

    if (Input::MousePressed()) Press();
    // Also runs on release, so the last movement arrives before OnDragEnd.
    if (Input::MouseHeld() || Input::MouseReleased()) Drag();
    if (Input::MouseReleased()) Release(FirstFingerCancelled());
    if (Input::ScrollDelta() != 0) Scroll();
}

Ref<SceneObject> PointerRouter::TopmostHit() {
    UI::Raycast(event.position, hits);
    return hits.empty() ? nullptr : hits.front().object;
}

void PointerRouter::Hover(const Ref<SceneObject>& object) {
    // The front of the list is the object hovered last time; if it is the same, or there is still
    // none, nothing has changed.
    if (object ? !hovered.empty() && hovered.front() == object : hovered.empty()) return;
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    for (Ref<SceneObject> above = object; above; above = above->Parent()) hovered.push_back(above);

    for (const Ref<SceneObject>& left : before) {
        // Ancestors found in both lists hear nothing: going from one button to another on the same
        // panel leaves the panel entered. All exits are sent before the first enter.
        if (std::ranges::count(hovered, left) == 0) Send(left, &HoverListener::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& entered : hovered) {
        if (std::ranges::count(before, entered) == 0) Send(entered, &HoverListener::OnPointerEnter, event);
    }
}

void PointerRouter::Press() {
    event.pressPosition = event.position;
    pressed = NearestListening<PressListener>(event.over);
    dragged = NearestListening<DragListener>(event.over);
    dragging = false;
    Send(pressed, &PressListener::OnPointerDown, event);
}

void PointerRouter::Drag() {
    if (!dragged) return;
    if (!dragging) {
        // An object that hears both press and drag starts dragging at once. Another one must wait
        // for the slack, which is 16.2 on a screen 1080 high.
        const bool takesOver = pressed != dragged;
        if (takesOver && glm::distance(event.position, event.pressPosition) < kDragSlack * Screen::Size().y) return;
        // Emptying pressed here also means that Release will send no second OnPointerUp and no
        // click.
        if (takesOver) Send(std::exchange(pressed, {}), &PressListener::OnPointerUp, event);
        dragging = true;
        Send(dragged, &DragListener::OnDragBegin, event);
    }
    Send(dragged, &DragListener::OnDrag, event);
}

void PointerRouter::Release(bool cancelled) {
    // Decided before OnPointerUp is sent, because its handlers may change the hierarchy.
    const bool clicks = !cancelled && pressed && pressed == NearestListening<PressListener>(event.over);
    Send(pressed, &PressListener::OnPointerUp, event);
    if (clicks) Send(pressed, &PressListener::OnPointerClick, event);
    if (dragging) Send(dragged, &DragListener::OnDragEnd, event);
    pressed = dragged = nullptr;
    dragging = false;
}

void PointerRouter::Scroll() const {
    const auto list = event.over ? event.over->GetComponentInParent<UIScrollList>() : nullptr;
    if (list && list->IsEnabled()) Guard(list.Get(), [&] { list->ScrollByWheel(Input::ScrollDelta()); });
}

}  // namespace Brackwood
