#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"

namespace Brackwood {

class TextLayout;
class TextMesh;

/// A text in a rectangle, on a canvas or in the world. It understands `<b>` and `<color=#RRGGBB>`.
///
/// Every measurement is up to date when it is read, also while the label is hidden.
class TextLabel : public UIGraphic {
public:
    static void Describe(Type<TextLabel>& type);

    TextLabel();
    ~TextLabel() override;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    Ref<Font> GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Ref<Font> newFont);
    /// The height of an em, in the rectangle's units. While it auto-sizes, this is the size that was found.
    float FontSize() const;
    void SetFontSize(float size);
    /// Takes the largest size from `minFontSize` to `maxFontSize` at which the text fits its rectangle.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool on);
    void SetAlign(UIAlign newAlign);
    void SetWrap(bool on);
    /// When off, tags are shown as written.
    void SetMarkup(bool on);

    /// The size of the text as it is drawn, wrapped to the rectangle.
    Vec2 RenderedSize() const;
    /// Its width on unbroken lines (axis 0), or its height at the rectangle's width (axis 1).
    float PreferredSize(int axis) override;
    /// Without its tags.
    int CharacterCount() const;
    const TextLayout& Layout() const;

    /// A soft halo behind the letters.
    bool glow = false;
    Color glowColor{1, 0.85f, 0.55f, 0.8f};

protected:
    Rect CoveredArea() const override;
    void AddShapes(DrawList& list) override;

private:
    template <class T>
    void Change(T& value, T newValue, bool& stale);

    std::string text;
    Ref<Font> font;
    bool bold = false;
    bool markup = true;
    float fontSize = 20;
    bool autoSize = false;
    /// While they are 0, the range of auto-sizing is from half of `fontSize` to all of it.
    float minFontSize = 0;
    float maxFontSize = 0;
    /// From one line to the next, in ems.
    float lineHeight = 1.25f;
    UIAlign align = UIAlign::Centre;
    bool wrap = true;

    std::unique_ptr<TextLayout> layout;
    std::unique_ptr<TextMesh> mesh;
    mutable bool needsShaping = true;
    mutable bool needsPlacing = true;
    mutable Rect placedIn{};
    mutable float preferredWidth = 0;
};

}  // namespace Brackwood
