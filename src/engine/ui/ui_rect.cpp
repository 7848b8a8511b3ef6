/*
 * Turns anchors, pivot, size and anchored position into an object's local position, and reads
 * moves of that position back. Changes of shape pass through `Reshape`, which before the first
 * placement only stores them and afterwards flags the change and places this rectangle and those
 * below it again. Actual sizes are not stored but worked out from the parents on each request. The
 * local rectangle built from them serves the world and screen queries.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_changes.h"

namespace Brackwood {
namespace {

Rect AnchorsOf(UIAnchor preset) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (preset) {
        case UIAnchor::Centre: break;
        case UIAnchor::Left: return point(0, 0.5f);
        case UIAnchor::Right: return point(1, 0.5f);
        case UIAnchor::Top: return point(0.5f, 1);
        case UIAnchor::Bottom: return point(0.5f, 0);
        case UIAnchor::TopLeft: return point(0, 1);
        case UIAnchor::TopRight: return point(1, 1);
        case UIAnchor::BottomLeft: return point(0, 0);
        case UIAnchor::BottomRight: return point(1, 0);
        case UIAnchor::Fill: return {{0, 0}, {1, 1}};
        case UIAnchor::LeftEdge: return {{0, 0}, {0, 1}};
        case UIAnchor::RightEdge: return {{1, 0}, {1, 1}};
        case UIAnchor::TopEdge: return {{0, 1}, {1, 1}};
        case UIAnchor::BottomEdge: return {{0, 0}, {1, 0}};
        case UIAnchor::Row: return {{0, 0.5f}, {1, 0.5f}};
        case UIAnchor::Column: return {{0.5f, 0}, {0.5f, 1}};
    }
    // Serves `Centre`, which breaks out of the switch.
    return point(0.5f, 0.5f);
}

}  // namespace

void UIRect::Describe(Type<UIRect>& type) {
    using Self = UIRect;
    type.Property("anchor", &Self::Anchor, &Self::SetAnchor)
        .Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
        .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
        .Property("pivot", &Self::Pivot, &Self::SetPivot)
        .Property("size", &Self::Size, &Self::SetSize)
        .Property("position", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
        .Operation("SetAnchoredPosition", &Self::SetAnchoredPosition);
}

UIRect& UIRect::Of(SceneObject& object) {
    if (const auto existing = object.GetComponent<UIRect>()) return *existing;
    const auto added = object.AddComponent<UIRect>();
    // With a size of 0 beyond its anchors, this matches the parent's rectangle exactly.
    added->SetAnchor(UIAnchor::Fill);
    return *added;
}

void UIRect::OnCreate() {
    // The first placement: from here on, setters take effect at once.
    Place();
}

void UIRect::FitTo(const Rect& drawn) {
    // An empty side would mean a division by zero in the pivot.
    if (drawn.Size().x <= 0 || drawn.Size().y <= 0) return;
    SetAnchor(UIAnchor::Centre);
    // Chosen so that `LocalRect` equals `drawn`. From (-10, 0) to (30, 20) the size is (40, 20)
    // and the pivot (0.25, 0). It follows `SetAnchor`, which may reset the pivot as long as none
    // was chosen.
    SetPivot(-drawn.min / drawn.Size());
    SetSize(drawn.Size());
}

Vec2 UIRect::AnchoredPosition() const {
    const Vec2 local(Owner()->LocalPosition());
    // Before placement, a position that was set wins; otherwise the local position is taken as the
    // anchored one.
    if (!placed) return positionChosen ? anchored : local;
    if (local == placedAt) return anchored;
    // The object itself has been moved, perhaps into another parent.
    return Owner()->Parent() == placedIn ? anchored + (local - placedAt) : local - AnchorPoint();
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    anchored = position;
    positionChosen = true;
    if (!placed) return;
    // Drops any outside move not yet read; otherwise `PlaceSelf` would add it to the position just
    // set. Those below are left alone, since their local positions do not depend on this one.
    placedAt = Vec2(Owner()->LocalPosition());
    PlaceSelf();
}

Vec2 UIRect::Span() const {
    // Point anchors span nothing, which spares the search for a parent.
    const Ref<UIRect> above = anchorMin == anchorMax ? nullptr : Parent();
    return above ? above->ActualSize() * (anchorMax - anchorMin) : Vec2(0);
}

Vec2 UIRect::ActualSize() const {
    // Filling a parent 200 wide with a size of -20 gives 180.
    return Span() + size;
}

void UIRect::SetActualSize(Vec2 actualSize) {
    if (actualSize != ActualSize()) SetSize(actualSize - Span());
}

void UIRect::SetSize(Vec2 newSize) {
    Reshape(size, newSize);
}

void UIRect::SetAnchor(UIAnchor preset) {
    anchor = preset;
    const Rect anchors = AnchorsOf(preset);
    SetAnchorMin(anchors.min);
    SetAnchorMax(anchors.max);
    // Goes round `SetPivot`, which would mark the pivot as chosen and stop later presets from
    // moving it.
    if (!pivotChosen) Reshape(pivot, anchors.Centre());
}

void UIRect::SetAnchorMin(Vec2 corner) {
    Reshape(anchorMin, corner);
}

void UIRect::SetAnchorMax(Vec2 corner) {
    Reshape(anchorMax, corner);
}

void UIRect::SetPivot(Vec2 newPivot) {
    pivotChosen = true;
    Reshape(pivot, newPivot);
}

void UIRect::Reshape(Vec2& value, Vec2 newValue) {
    // An unchanged value raises no flag, so repeating the same layout does not count as a change.
    if (value == newValue) return;
    value = newValue;
    if (!placed) return;
    Service<UIChanges>().sizes = true;
    // Rectangles below hang from points in this one, so they have to move too.
    Place();
}

Rect UIRect::LocalRect() const {
    const Vec2 actual = ActualSize();
    // The origin is the pivot: size (100, 40) with pivot (0, 0.5) runs from (0, -20) to (100, 20).
    return {-pivot * actual, (1.f - pivot) * actual};
}

Vec3 UIRect::WorldCentre() const {
    return Owner()->ToWorld(Vec3(LocalRect().Centre(), 0));
}

Rect UIRect::WorldRect() const {
    const Rect local = LocalRect();
    return Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Owner()->WorldMatrix()).Flat();
}

bool UIRect::ContainsScreenPoint(Vec2 point) const {
    return LocalRect().Contains(ScreenToLocal(point));
}

Vec2 UIRect::ScreenToLocal(Vec2 point) const {
    // Depth is left out, since UI objects are often scaled to 0 in z. One with no area contains no point.
    const Mat4& toScreen = Owner()->WorldMatrix();
    // The first two columns carry rotation and scale, the fourth the origin's place. A determinant
    // of 0 has no inverse, so a point far outside is returned instead.
    const glm::mat2 flat{Vec2(toScreen[0]), Vec2(toScreen[1])};
    if (glm::determinant(flat) == 0) return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(flat) * (point - Vec2(toScreen[3]));
}

Ref<UIRect> UIRect::Parent() const {
    // The cached parent is kept only while the hierarchy stamp stays the same. Before placement it
    // is looked up on every call.
    if (!placed || parentStamp != World::HierarchyStamp()) {
        const Ref<SceneObject> above = Owner()->Parent();
        parent = above ? above->GetComponentInParent<UIRect>() : nullptr;
        parentStamp = placed ? World::HierarchyStamp() : 0;
    }
    return parent;
}

Vec2 UIRect::AnchorPoint() const {
    const Ref<UIRect> above = Parent();
    if (!above) return Vec2(0);
    const Rect area = above->LocalRect();
    // Between stretched anchors, the pivot picks the point: a parent from -100 to 100, anchors 0
    // and 1 and pivot 0.25 give -50.
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UIRect::Place() {
    PlaceSelf();
    PlaceBelow(*Owner());
}

void UIRect::PlaceBelow(SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (const auto rect = child.GetComponent<UIRect>()) rect->PlaceSelf();
        // Goes on below objects without a rectangle too, since `Parent` looks through them.
        PlaceBelow(child);
    }
}

void UIRect::PlaceSelf() {
    // Has to be read first: it detects outside moves by the old `placedAt` and `placedIn`, which
    // are overwritten next.
    anchored = AnchoredPosition();
    placed = true;
    placedIn = Owner()->Parent();
    placedAt = AnchorPoint() + anchored;
    const Vec3 local = Owner()->LocalPosition();
    // Depth is kept, and an object already in place is not written to.
    if (Vec2(local) != placedAt) Owner()->SetLocalPosition(Vec3(placedAt, local.z));
}

}  // namespace Brackwood
