#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_canvas.h"

namespace Brackwood {

/// Turns the mouse and the first finger into the pointer events of the objects under them.
class PointerRouter {
public:
    void Process();

private:
    Ref<SceneObject> TopmostHit();
    void Hover(const Ref<SceneObject>& object);
    void Press();
    void Drag();
    void Release(bool cancelled);
    void Scroll() const;

    PointerEvent event;
    std::vector<UIHit> hits;
    /// The object under the pointer, then its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
};

}  // namespace Brackwood
