#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class UIRect;

enum class UIAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

constexpr const char* EnumNames(UIAlign) {
    return "TopLeft Top TopRight Left Centre Right BottomLeft Bottom BottomRight";
}

/// From (0, 0), bottom left, to (1, 1), top right.
Vec2 AlignFraction(UIAlign align);

/// A component whose public fields steer the layout. They may be written at any time: the layout step notices.
class UILayoutRule : public Component {
public:
    /// Whether a field has changed since this was last asked.
    virtual bool TakeChange() = 0;
};

struct UIStackSettings {
    bool horizontal = false;
    float spacing = 0;
    Vec4 padding{0};  ///< Left, bottom, right, top.
    UIAlign align = UIAlign::Top;
    /// Children get their preferred size; otherwise they keep their own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Children share out the spare room, or fill the breadth. Implies control.
    bool expandWidth = false;
    bool expandHeight = false;
    /// The stack's own rectangle wraps its children.
    bool fitWidth = false;
    bool fitHeight = false;

    bool operator==(const UIStackSettings&) const = default;
};

/// Lines up its shown children in a column or a row. Disabling it leaves them where they are.
class UIStack : public UILayoutRule, public UIStackSettings {
public:
    static void Describe(Type<UIStack>& type);

    /// Axis 0 is the width and 1 the height. Widths come first, since the height of a text depends on its width.
    void Arrange(int axis);
    float PreferredSize(int axis) const;
    bool TakeChange() override;

private:
    /// What one child asks for along one axis.
    struct Claim {
        UIRect* rect = nullptr;
        float least = 0;
        float preferred = 0;
        float weight = 0;
    };

    bool RunsAlong(int axis) const { return axis == (horizontal ? 0 : 1); }
    bool Expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }
    bool Controls(int axis) const { return Expands(axis) || (axis == 0 ? controlWidth : controlHeight); }
    Claim ClaimOf(SceneObject& child, int axis) const;
    std::vector<Claim> Claims(int axis) const;
    void ArrangeAlong(int axis, const std::vector<Claim>& claims, float room);
    void ArrangeAcross(int axis, const std::vector<Claim>& claims, float room);
    void Put(UIRect& child, int axis, float offset, float length) const;

    UIStackSettings seen;
};

/// A negative size leaves that to the object's content.
struct UILayoutItemSettings {
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    /// Its weight when spare room is shared out.
    Vec2 flexibleSize{-1};
    /// The stack passes over an ignored child.
    bool ignored = false;

    bool operator==(const UILayoutItemSettings&) const = default;
};

/// Tells the stack above, where that controls sizes, how much room its object wants.
class UILayoutItem : public UILayoutRule, public UILayoutItemSettings {
public:
    static void Describe(Type<UILayoutItem>& type);

    bool TakeChange() override;

private:
    UILayoutItemSettings seen;
};

}  // namespace Brackwood
