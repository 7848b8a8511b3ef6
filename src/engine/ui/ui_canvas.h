#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class UICanvas;

/// A graphic found under a screen point.
struct UIHit {
    Ref<SceneObject> object;
    Ref<UICanvas> canvas;  ///< The nearest one above the graphic.
    int depth = 0;         ///< Its place in the drawing order of the whole UI.
    int sortingOrder = 0;
};

/// The root of a UI that covers the screen, or, inside another canvas, a branch that may be sorted apart.
class UICanvas : public Component {
public:
    static void Describe(Type<UICanvas>& type);

    /// Higher orders are drawn later. A nested canvas uses its own only while it overrides sorting.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    bool IsRoot() const;

    /// Fills `hits` with the raycast targets of this canvas and its nested ones under a point, topmost first.
    void Raycast(Vec2 screenPoint, std::vector<UIHit>& hits) const;

    /// Makes a root canvas cover the screen. The layout step calls it.
    void FitScreen();

    /// Off for a canvas that is only looked at.
    bool takesPointer = true;

protected:
    void OnCreate() override;

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vec3 fittedScreenAndScale{0};
    std::uint32_t fittedStamp = 0;
};

/// Scales the root canvas on its object with the screen. Without one, a canvas unit is a pixel.
class UIScaler : public Component {
public:
    /// `Whole` keeps all of the reference area on screen; the others match one side of it.
    enum class Match { Whole, Width, Height };
    friend constexpr const char* EnumNames(Match) { return "Whole Width Height"; }

    static void Describe(Type<UIScaler>& type);

    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceResolution{800, 480};
    Match match = Match::Whole;
};

/// Fades everything on and below its object, and shuts it off from the pointer.
class UIGroup : public Component {
public:
    static void Describe(Type<UIGroup>& type);

    float alpha = 1;
    /// When off, the controls below do not react.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRaycasts = true;
};

/// Hides whatever its descendants draw outside its rectangle, from the pointer too.
class UIClip : public Component {
public:
    static void Describe(Type<UIClip>& type);

protected:
    void OnCreate() override;
};

}  // namespace Brackwood
