#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {

/// A clipped window on a taller child, moved by dragging and by the wheel.
class UIScrollList : public UIClip, public DragListener {
public:
    static void Describe(Type<UIScrollList>& type);

    /// How far the content has been moved up.
    float Offset() const;
    void SetOffset(float offset);
    void ScrollByWheel(float notches);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// Hangs from the top edge. The first child, unless set.
    Ref<UIRect> content;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    float PointerHeight(const PointerEvent& event) const;

    bool dragging = false;
    float grabbedAt = 0;
    float lastOffset = 0;
    float speed = 0;
};

}  // namespace Brackwood
