#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// The mouse, or the first finger.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The topmost raycast target under it, if any.
    Ref<SceneObject> over;
};

/// A component derives from this to hear the pointer come over its object, or any descendant, and leave again.
/// A finger enters as it lands and leaves as it lifts.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

/// A press goes to the nearest object with such a component, from the graphic that was hit upwards.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes wherever the press ends, and when a scrolling list takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows `OnPointerUp` when the press ends on the same object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// A press that moves goes on to the nearest object with such a component.
class DragListener {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

}  // namespace Brackwood
