/*
 * Holds the links between camera views and answers two questions about them: which view lies in a
 * direction, and which view a load may open on.
 */
#include "interaction/camera/camera_2d_view.h"

#include <set>

#include "engine/scene/type.h"

namespace Brackwood {

void Camera2DView::Describe(Type<Camera2DView>& type) {
    using Self = Camera2DView;
    type.Field("leftView", &Self::leftView)
        .Field("rightView", &Self::rightView)
        .Field("upView", &Self::upView)
        .Field("downView", &Self::downView)
        .Field("allowRestoreFromSave", &Self::allowRestoreFromSave)
        .Field("loadFallbackView", &Self::loadFallbackView)
        .Field("isBeginOrEndView", &Self::isBeginOrEndView);
}

Ref<Camera2DView> Camera2DView::Neighbour(E_ViewDirection direction) const {
    switch (direction) {
        case E_ViewDirection::Left: return leftView;
        case E_ViewDirection::Right: return rightView;
        case E_ViewDirection::Up: return upView;
        case E_ViewDirection::Down: return downView;
        // `Forward`, `Back` and `None` end here with an empty reference, so callers must check the
        // result.
        default: return {};
    }
}

Ref<Camera2DView> Camera2DView::FindRestorableView() {
    std::set<const Camera2DView*> visited;
    // The insert fails on a view already seen, which ends the walk when fallbacks form a loop:
    // with A to B to A and neither restorable, the result is empty.
    for (Ref<Camera2DView> view = this; view && visited.insert(view.Get()).second; view = view->loadFallbackView) {
        if (view->allowRestoreFromSave) return view;
    }
    return {};
}

}  // namespace Brackwood
