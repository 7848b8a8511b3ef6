/*
 * Fits root canvases to the screen and holds the settings of scaler, group and clip components. A
 * root takes its scale from an enabled UIScaler on its object, and a nested canvas takes the
 * root's. FitScreen remembers the screen, scale and transform stamp it last worked with, so
 * repeated calls leave a fitted canvas untouched.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {
namespace {

// The search starts at the parent, so a canvas never finds itself. Null means that there is none
// above, which makes it a root.
Ref<UICanvas> CanvasAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<UICanvas>() : nullptr;
}

}  // namespace

void UICanvas::Describe(Type<UICanvas>& type) {
    using Self = UICanvas;
    type.Field("sortingOrder", &Self::sortingOrder)
        .Field("overrideSorting", &Self::overrideSorting)
        .Field("takesPointer", &Self::takesPointer);
}

void UICanvas::OnCreate() {
    UIRect::Of(*Owner());
    if (IsRoot()) FitScreen();
}

void UICanvas::SetSortingOrder(int order) {
    sortingOrder = order;
    Service<UIChanges>().sorting = true;
}

void UICanvas::SetOverrideSorting(bool overrides) {
    overrideSorting = overrides;
    Service<UIChanges>().sorting = true;
}

bool UICanvas::IsRoot() const {
    return !CanvasAbove(*Owner());
}

// Recurses up to the root, so a scaler beside a nested canvas has no effect.
float UICanvas::ScaleFactor() const {
    if (const auto above = CanvasAbove(*Owner())) return above->ScaleFactor();
    const auto scaler = GetComponent<UIScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

// Searches the whole UI and then drops the hits outside this canvas's branch; erasing keeps the
// order of the rest.
void UICanvas::Raycast(Vec2 screenPoint, std::vector<UIHit>& hits) const {
    Service<DrawOrder>().Raycast(screenPoint, hits);
    std::erase_if(hits, [this](const UIHit& hit) { return !hit.object->IsInside(Owner()); });
}

void UICanvas::FitScreen() {
    SceneObject& object = *Owner();
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    // Returning here leaves the stamps alone, so a canvas at rest does not cause a layout. A
    // transform changed from elsewhere alters the stamp and is fitted again.
    if (fittedScreenAndScale == Vec3(screen, scale) && fittedStamp == object.TransformStamp()) return;

    UIRect& rect = UIRect::Of(object);
    rect.SetActualSize(screen / scale);
    object.SetRotation(Quat(1, 0, 0, 0));
    // Dividing by the parent's scale makes the world scale equal `scale`: with a scale of 2 under
    // a parent scaled by 4, the local scale is 0.5.
    const Vec2 parentScale = object.Parent() ? Vec2(object.Parent()->WorldScale()) : Vec2(1);
    object.SetLocalScale(Vec3(scale / parentScale, 1));
    object.SetPosition(Vec3(screen * rect.Pivot(), 0));
    fittedScreenAndScale = Vec3(screen, scale);
    // Taken after the writes above; an earlier stamp would differ at the next call and force
    // another fit.
    fittedStamp = object.TransformStamp();
}

void UIScaler::Describe(Type<UIScaler>& type) {
    type.Field("referenceResolution", &UIScaler::referenceResolution).Field("match", &UIScaler::match);
}

float UIScaler::ScaleFor(Vec2 screenSize) const {
    // A 1600x720 screen with a reference of 800x480 gives ratios 2 and 1.5: `Whole` and `Height`
    // take 1.5, `Width` takes 2. The lower bound of 1 prevents a division by zero.
    const Vec2 ratio = screenSize / glm::max(referenceResolution, 1.f);
    if (match == Match::Whole) return std::min(ratio.x, ratio.y);
    return match == Match::Width ? ratio.x : ratio.y;
}

void UIGroup::Describe(Type<UIGroup>& type) {
    using Self = UIGroup;
    type.Field("alpha", &Self::alpha)
        .Field("interactable", &Self::interactable)
        .Field("blocksRaycasts", &Self::blocksRaycasts);
}

void UIClip::Describe(Type<UIClip>&) {}

void UIClip::OnCreate() {
    UIRect::Of(*Owner());
}

}  // namespace Brackwood
