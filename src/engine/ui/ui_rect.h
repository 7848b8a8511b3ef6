#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// Where a rectangle hangs in its parent: a point, a stretched edge or middle band, or the whole of it.
// clang-format off
enum class UIAnchor {
    Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight,
    Fill, LeftEdge, RightEdge, TopEdge, BottomEdge, Row, Column
};
// clang-format on

constexpr const char* EnumNames(UIAnchor) {
    return "Centre Left Right Top Bottom TopLeft TopRight BottomLeft BottomRight "
           "Fill LeftEdge RightEdge TopEdge BottomEdge Row Column";
}

/// Gives an object a rectangle, placed against anchors in its parent's rectangle.
///
/// The object's local position is the pivot's place. Move either it or the anchored position: the other follows.
/// On a canvas, world positions are screen pixels.
class UIRect : public Component {
public:
    static void Describe(Type<UIRect>& type);

    /// The object's rectangle; one that fills the parent's is added when it has none.
    static UIRect& Of(SceneObject& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors: on an axis that does not stretch, simply the size.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    /// The real size, stretching included.
    Vec2 ActualSize() const;
    void SetActualSize(Vec2 actualSize);

    /// Sets both anchors and, unless one was chosen, the matching pivot.
    void SetAnchor(UIAnchor preset);
    UIAnchor Anchor() const { return anchor; }
    /// Anchors and pivot run from (0, 0), bottom left, to (1, 1), top right.
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 corner);
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 corner);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Vec3 WorldCentre() const;
    /// The upright box round its corners, in world space.
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;

    /// The nearest rectangle above it; objects without one are looked through.
    Ref<UIRect> Parent() const;

    /// Brings the local positions of this object and of all below it up to date with their anchors.
    void Place();
    void FitTo(const Rect& drawn) override;

protected:
    void OnCreate() override;

private:
    static void PlaceBelow(SceneObject& object);

    Vec2 AnchorPoint() const;
    Vec2 Span() const;
    void PlaceSelf();
    void Reshape(Vec2& value, Vec2 newValue);

    UIAnchor anchor = UIAnchor::Centre;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};
    Vec2 anchored{0};
    bool pivotChosen = false;
    bool positionChosen = false;

    bool placed = false;
    Vec2 placedAt{0};
    Ref<SceneObject> placedIn;
    mutable Ref<UIRect> parent;
    mutable std::uint64_t parentStamp = 0;
};

}  // namespace Brackwood
