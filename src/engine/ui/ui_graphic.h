#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {

/// Something drawn in its object's `UIRect`. Below a canvas it is drawn over the game in hierarchy order; anywhere
/// else it is part of the world, in world units, and sorted among the sprites by `sortingOrder`.
class UIGraphic : public Renderer {
public:
    static void Describe(Type<UIGraphic>& type);

    UIRect& GetRect() const;

    /// A second opacity, which multiplies the colour's and fades apart from it.
    float DrawnAlpha() const { return drawnAlpha; }
    /// Also ends a running cross-fade.
    void SetDrawnAlpha(float alpha);
    /// Fades the drawn alpha evenly, in real time, replacing a running cross-fade. A hidden graphic jumps there.
    void CrossFadeAlpha(float alpha, float seconds);
    /// Multiplies the colour. It belongs to the control that shows its state on this graphic.
    Color StateTint() const { return stateTint; }
    void FadeStateTint(Color tint, float seconds);

    /// The size that it asks of a stack: axis 0 is the width and 1 the height.
    virtual float PreferredSize(int axis);

    /// Adds its shapes with all its tints and the opacity of the groups above it.
    void DrawFaded(DrawList& list, float groupAlpha);
    void AdvanceFades(float seconds);

    void FitTo(const Rect& drawn) override { fitted = drawn; }
    Rect LocalBounds() const final;
    void Draw(DrawList& list) final;

    Color color{1, 1, 1, 1};
    /// Whether the pointer hits it. It does so however transparent the graphic is.
    bool raycastTarget = true;

protected:
    void OnCreate() override;
    void OnDisable() override;

    virtual Rect CoveredArea() const;
    /// The list is tinted with everything but `color`.
    virtual void AddShapes(DrawList& list) = 0;

private:
    bool IsOnCanvas() const;

    std::optional<Rect> fitted;
    mutable Ref<UIRect> rect;
    mutable bool onCanvas = false;
    mutable std::uint64_t canvasStamp = 0;
    float drawnAlpha = 1;
    float targetAlpha = 1;
    float alphaSecondsLeft = 0;
    Color stateTint{1, 1, 1, 1};
    Color targetTint{1, 1, 1, 1};
    float tintSecondsLeft = 0;
};

}  // namespace Brackwood
