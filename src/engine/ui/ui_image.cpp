/*
 * Draws a sprite or a plain block as one quad, or as nine when the sprite has borders. AddShapes
 * finds the area first, then the part left visible by the fill amount, and cuts each quad to that
 * part. Cutting moves the texture coordinates along with the edges, so a partly filled image is
 * cropped and not squeezed.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

/// Adds the part of `area` that lies within `visible`.
void AddCutQuad(DrawList& list, const Paint& paint, Color color, const Rect& area, const Rect& uv,
                const Rect& visible) {
    const Rect cut{glm::max(area.min, visible.min), glm::min(area.max, visible.max)};
    // An empty cut ends here, which also keeps the division by the area's size below from meeting
    // a zero.
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
    // For an area from 0 to 100 cut at 50, texture coordinates 0 to 1 end at 0.5.
    const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - area.min) / area.Size(); };
    list.AddQuad(paint, cut, color, {uvAt(cut.min), uvAt(cut.max)});
}

}  // namespace

void UIImage::Describe(Type<UIImage>& type) {
    using Self = UIImage;
    type.Base<UIGraphic>()
        .Field("sprite", &Self::sprite)
        .Field("material", &Self::material)
        .Field("borderScale", &Self::borderScale)
        .Field("preserveAspect", &Self::preserveAspect)
        .Field("fillAmount", &Self::fillAmount)
        .Field("fillFrom", &Self::fillFrom)
        .Operation("SetSprite", &Self::SetSprite);
}

void UIImage::OnCreate() {
    UIRect& area = GetRect();
    // Anchors that lie apart already give the rectangle an extent, so there a size of 0 is left as
    // it is.
    if (area.Size() == Vec2(0) && area.AnchorMin() == area.AnchorMax()) area.SetSize(NativeSize());
}

Vec2 UIImage::NativeSize() const {
    return sprite ? sprite->Size() * Sprite::kDefaultPixelsPerUnit : Vec2(0);
}

float UIImage::PreferredSize(int axis) {
    return NativeSize()[axis];
}

void UIImage::Prefetch() const {
    if (sprite) sprite->GetTexture()->Prefetch();
}

Rect UIImage::DrawnArea() const {
    const Rect area = GetRect().LocalRect();
    if (!sprite || !preserveAspect) return area;
    const Vec2 ratio = area.Size() / sprite->Size();
    // The smaller ratio fits both sides: a square sprite in a 200x100 rectangle is drawn 100x100
    // around the centre.
    return Rect::Around(area.Centre(), sprite->Size() * std::min(ratio.x, ratio.y));
}

Rect UIImage::FilledPart(Rect area) const {
    // At a fill amount of 0.25, a width of 200 hides 150. The edge opposite `fillFrom` moves in,
    // so `Left` keeps the left 50.
    const Vec2 hidden = area.Size() * (1 - Clamp01(fillAmount));
    switch (fillFrom) {
        case FillFrom::Left: area.max.x -= hidden.x; break;
        case FillFrom::Right: area.min.x += hidden.x; break;
        case FillFrom::Bottom: area.max.y -= hidden.y; break;
        case FillFrom::Top: area.min.y += hidden.y; break;
    }
    return area;
}

void UIImage::AddShapes(DrawList& list) {
    const Rect area = DrawnArea();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    const Paint paint{sprite ? sprite->GetTexture().Get() : nullptr, material.Get()};
    const Rect visible = FilledPart(area);
    if (!sprite || preserveAspect || sprite->border == Vec4(0)) {
        // The direct picture call takes no material and no cut, so it serves only a full image
        // without a material.
        if (paint.texture && !material && fillAmount >= 1) return list.AddPicture(*paint.texture, area, color);
        return AddCutQuad(list, paint, color, area, DrawList::kWholeTexture, visible);
    }

    // The borders become fractions of the sprite: x and y count from its low corner, z and w from
    // its high one.
    const Vec2 lowUv = Vec2(sprite->border.x, sprite->border.y) / sprite->PixelSize();
    const Vec2 highUv = Vec2(sprite->border.z, sprite->border.w) / sprite->PixelSize();
    // Corners that would overlap shrink, and keep their shape.
    const Vec2 room = area.Size() / glm::max((lowUv + highUv) * NativeSize(), 0.001f);
    // One factor for both axes keeps the corners in shape. With borders of 0.25 on each side and a
    // native width of 40, an area 10 wide leaves room for 10 / 20 = 0.5, so each corner becomes
    // 0.25 * 20 = 5 wide.
    const Vec2 scale = NativeSize() * std::min({borderScale, room.x, room.y});
    // Four lines on each axis bound three columns and three rows. The outer ones have the scaled
    // border size and the middle takes the rest.
    const std::array lines{area.min, area.min + lowUv * scale, area.max - highUv * scale, area.max};
    const std::array uvs{Vec2(0), lowUv, 1.f - highUv, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            // Each cell is cut against the same visible part, so the fill edge can run through a
            // cell, and cells beyond it or without width add nothing.
            AddCutQuad(list, paint, color, cell(lines), cell(uvs), visible);
        }
    }
}

}  // namespace Brackwood
