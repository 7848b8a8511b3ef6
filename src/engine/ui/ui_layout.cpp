/*
 * Measures the shown children of a stack as claims and sets their rectangles one axis at a time.
 * `Arrange` first resizes the stack itself where it fits its content, then gathers the claims and
 * shares out the room along or across the stack. Measuring recurses: a child that holds a stack is
 * asked for its `PreferredSize`, which gathers claims of its own. Both kinds of settings keep a
 * snapshot of themselves, against which `TakeChange` compares.
 */
#include "engine/ui/ui_layout.h"

#include <utility>

#include "engine/scene/type.h"
#include "engine/ui/ui_graphic.h"

namespace Brackwood {
namespace {

template <class T>
Ref<T> EnabledComponent(const SceneObject& object) {
    // A disabled component counts as absent, so the callers fall back to their defaults.
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : Ref<T>();
}

// A stack goes before a graphic on the same object. With neither, the content is 0 long.
float ContentSize(const SceneObject& object, int axis) {
    if (const auto stack = EnabledComponent<UIStack>(object)) return stack->PreferredSize(axis);
    const auto graphic = EnabledComponent<UIGraphic>(object);
    return graphic ? graphic->PreferredSize(axis) : 0;
}

/// Says whether `now` is news.
template <class Settings>
bool Remember(const Settings& now, Settings& seen) {
    // The exchange stores the new settings and yields the old ones, so a change is reported once
    // and the next call returns false.
    return std::exchange(seen, now) != now;
}

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

bool Fits(const UIStack& stack, int axis) {
    return axis == 0 ? stack.fitWidth : stack.fitHeight;
}

}  // namespace

Vec2 AlignFraction(UIAlign align) {
    const int index = static_cast<int>(align);
    // Relies on `UIAlign` listing three rows of three from the top. `Right` is 5, which gives
    // column 2 and row 1, so (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

void UIStack::Describe(Type<UIStack>& type) {
    using Self = UIStack;
    type.Field("horizontal", &Self::horizontal)
        .Field("spacing", &Self::spacing)
        .Field("padding", &Self::padding)
        .Field("align", &Self::align)
        .Field("controlWidth", &Self::controlWidth)
        .Field("controlHeight", &Self::controlHeight)
        .Field("expandWidth", &Self::expandWidth)
        .Field("expandHeight", &Self::expandHeight)
        .Field("fitWidth", &Self::fitWidth)
        .Field("fitHeight", &Self::fitHeight);
}

bool UIStack::TakeChange() {
    // The template argument is spelled out so that only the settings part of this object is
    // compared and copied.
    return Remember<UIStackSettings>(*this, seen);
}

// Not a pure reading: `UIRect::Of` adds a rectangle to a child that has none.
UIStack::Claim UIStack::ClaimOf(SceneObject& child, int axis) const {
    UIRect& rect = UIRect::Of(child);
    if (!Controls(axis)) {
        // An inner stack is arranged after this one, and so has not wrapped its children yet.
        const auto inner = EnabledComponent<UIStack>(child);
        const float own = inner && Fits(*inner, axis) ? inner->PreferredSize(axis) : rect.ActualSize()[axis];
        // With least equal to preferred and no weight, the child neither shrinks nor grows.
        return {&rect, own, own};
    }

    UILayoutItemSettings wanted;
    if (const auto item = EnabledComponent<UILayoutItem>(child)) wanted = *item;
    const float least = std::max(0.f, wanted.minSize[axis]);
    const float preferred = wanted.preferredSize[axis] < 0 ? ContentSize(child, axis) : wanted.preferredSize[axis];
    // A negative weight means unset: it becomes 1 where the stack expands on this axis and 0
    // elsewhere.
    const float weight = wanted.flexibleSize[axis] < 0 ? static_cast<float>(Expands(axis)) : wanted.flexibleSize[axis];
    return {&rect, least, std::max(least, preferred), weight};
}

std::vector<UIStack::Claim> UIStack::Claims(int axis) const {
    std::vector<Claim> claims;
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        const auto item = EnabledComponent<UILayoutItem>(*child);
        if (child->IsActive() && !(item && item->ignored)) claims.push_back(ClaimOf(*child, axis));
    }
    return claims;
}

float UIStack::PreferredSize(int axis) const {
    const std::vector<Claim> claims = Claims(axis);
    // Starting one gap below zero leaves n - 1 gaps for n children: lengths 10 and 20 with spacing
    // 4 give -4 + 14 + 24 = 34. Across the stack, the largest child counts.
    float size = RunsAlong(axis) && !claims.empty() ? -spacing : 0;
    for (const Claim& claim : claims) {
        size = RunsAlong(axis) ? size + spacing + claim.preferred : std::max(size, claim.preferred);
    }
    return size + padding[axis] + padding[axis + 2];
}

void UIStack::Arrange(int axis) {
    UIRect& own = UIRect::Of(*Owner());
    // Must come before the room is measured, which depends on the new size.
    if (Fits(*this, axis)) own.SetActualSize(With(own.ActualSize(), axis, PreferredSize(axis)));

    const float room = own.ActualSize()[axis] - padding[axis] - padding[axis + 2];
    RunsAlong(axis) ? ArrangeAlong(axis, Claims(axis), room) : ArrangeAcross(axis, Claims(axis), room);
}

void UIStack::ArrangeAlong(int axis, const std::vector<Claim>& claims, float room) {
    Claim total;
    for (const Claim& claim : claims) {
        total = {nullptr, total.least + claim.least, total.preferred + claim.preferred, total.weight + claim.weight};
    }
    const float gaps = spacing * (static_cast<float>(claims.size()) - 1);
    // How far all children get from least to preferred. Totals of 20 and 60 with 40 to give are
    // halfway, so each child gets the middle of its own range.
    const float granted = InverseLerp(total.least, total.preferred, room - gaps);
    float spare = room - gaps - Lerp(total.least, total.preferred, granted);
    // Weights take the whole spare room and leave 0 for `align` to shift. A spare of 30 over
    // weights 1 and 2 makes a share of 10, so the children grow by 10 and 20. Without weights the
    // spare stays and moves the group as a whole.
    const float share = total.weight > 0 && spare > 0 ? std::exchange(spare, 0.f) / total.weight : 0;

    // A row runs from the left, but a column from the top.
    const float start = spare * AlignFraction(align)[axis];
    // For a column this is the top of the group, measured from the bottom of the padded area. With
    // room 100, spare 40 and centre alignment, it is 20 + 100 - 40 = 80.
    float offset = horizontal ? start : start + room - spare;
    for (const Claim& claim : claims) {
        const float length = Lerp(claim.least, claim.preferred, granted) + claim.weight * share;
        Put(*claim.rect, axis, horizontal ? offset : offset - length, length);
        offset += horizontal ? length + spacing : -length - spacing;
    }
}

void UIStack::ArrangeAcross(int axis, const std::vector<Claim>& claims, float room) {
    for (const Claim& claim : claims) {
        // The least length wins even over the room. A child of fixed length 80 in a room of 50,
        // centred, gets offset -15 and sticks out equally on both sides.
        const float length = std::max(claim.least, claim.weight > 0 ? room : std::min(room, claim.preferred));
        Put(*claim.rect, axis, (room - length) * AlignFraction(align)[axis], length);
    }
}

void UIStack::Put(UIRect& child, int axis, float offset, float length) const {
    // Children hang from the top left corner, so that a column which grows or is frozen keeps its head.
    const float corner = axis == 0 ? 0.f : 1.f;
    // Equal anchors end any stretching on this axis, so that the size set below is the actual one.
    child.SetAnchorMin(With(child.AnchorMin(), axis, corner));
    child.SetAnchorMax(With(child.AnchorMax(), axis, corner));
    child.SetSize(With(child.Size(), axis, length));
    const float cornerOffset = corner * UIRect::Of(*Owner()).ActualSize()[axis];
    // `offset` counts from the lower padded edge, but the anchor sits at the corner. In a height
    // of 200 with bottom padding 10, offset 150, length 30 and pivot 0.5, the pivot is at 175, so
    // its anchored position is -25.
    const float pivotOffset = padding[axis] + offset + length * child.Pivot()[axis];
    child.SetAnchoredPosition(With(child.AnchoredPosition(), axis, pivotOffset - cornerOffset));
}

void UILayoutItem::Describe(Type<UILayoutItem>& type) {
    using Self = UILayoutItem;
    type.Field("minSize", &Self::minSize)
        .Field("preferredSize", &Self::preferredSize)
        .Field("flexibleSize", &Self::flexibleSize)
        .Field("ignored", &Self::ignored);
}

bool UILayoutItem::TakeChange() {
    return Remember<UILayoutItemSettings>(*this, seen);
}

}  // namespace Brackwood
