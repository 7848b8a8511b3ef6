#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace Brackwood {

/// A sprite stretched over its rectangle, or, without a sprite, a plain block of its colour.
class UIImage : public UIGraphic {
public:
    /// The edge from which a partly filled image grows.
    enum class FillFrom { Left, Right, Bottom, Top };
    friend constexpr const char* EnumNames(FillFrom) { return "Left Right Bottom Top"; }

    static void Describe(Type<UIImage>& type);

    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// The sprite's size in canvas units: one to each unit of its drawing.
    Vec2 NativeSize() const;
    float PreferredSize(int axis) override;
    void Prefetch() const override;

    /// One with borders is sliced: its corners keep their size.
    Ref<Sprite> sprite;
    Ref<Material> material;
    float borderScale = 1;
    /// Fits the sprite inside the rectangle, unstretched and unsliced.
    bool preserveAspect = false;
    /// How much of it shows, 0..1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

protected:
    /// A rectangle that was given no size takes the sprite's.
    void OnCreate() override;
    void AddShapes(DrawList& list) override;

private:
    Rect DrawnArea() const;
    Rect FilledPart(Rect area) const;
};

}  // namespace Brackwood
