/*
 * Shows a text whose layout is worked out only when something reads it. The setters just mark what
 * is stale: shaping for the text, font or markup, placing for size, alignment or wrapping. Layout
 * then redoes the necessary steps, and both measuring and drawing go through it.
 */
#include "engine/ui/text_label.h"

#include "engine/core/service.h"
#include "engine/scene/type.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/ui_changes.h"

namespace Brackwood {

// The header only declares TextLayout and TextMesh, so the constructor and destructor must be
// defined here, where both types are complete.
TextLabel::TextLabel() : layout(std::make_unique<TextLayout>()), mesh(std::make_unique<TextMesh>()) {}
TextLabel::~TextLabel() = default;

void TextLabel::Describe(Type<TextLabel>& type) {
    using Self = TextLabel;
    type.Base<UIGraphic>()
        .Field("text", &Self::text)
        .Field("font", &Self::font)
        .Field("fontSize", &Self::fontSize)
        .Field("autoSize", &Self::autoSize)
        .Field("minFontSize", &Self::minFontSize)
        .Field("maxFontSize", &Self::maxFontSize)
        .Field("lineHeight", &Self::lineHeight)
        .Field("align", &Self::align)
        .Field("wrap", &Self::wrap)
        .Field("bold", &Self::bold)
        .Field("markup", &Self::markup)
        .Field("glow", &Self::glow)
        .Field("glowColor", &Self::glowColor)
        .Operation("SetText", &Self::SetText);
}

template <class T>
void TextLabel::Change(T& value, T newValue, bool& stale) {
    // Setting an equal value leaves the layout as it is, so callers may set the same text
    // repeatedly at little cost.
    if (value == newValue) return;
    value = std::move(newValue);
    stale = true;
    Service<UIChanges>().sizes = true;
}

void TextLabel::SetText(std::string newText) {
    Change(text, std::move(newText), needsShaping);
}

void TextLabel::SetFont(Ref<Font> newFont) {
    Change(font, std::move(newFont), needsShaping);
}

void TextLabel::SetMarkup(bool on) {
    Change(markup, on, needsShaping);
}

float TextLabel::FontSize() const {
    return autoSize ? Layout().FontSize() : fontSize;
}

void TextLabel::SetFontSize(float size) {
    Change(fontSize, size, needsPlacing);
}

void TextLabel::SetAutoSize(bool on) {
    // The range must outlast a size that is taken from the fit, or a text could shrink but never grow back.
    if (on && maxFontSize <= 0) maxFontSize = fontSize;
    Change(autoSize, on, needsPlacing);
}

void TextLabel::SetAlign(UIAlign newAlign) {
    Change(align, newAlign, needsPlacing);
}

void TextLabel::SetWrap(bool on) {
    Change(wrap, on, needsPlacing);
}

const TextLayout& TextLabel::Layout() const {
    const Rect box = GetRect().LocalRect();
    // The rectangle can change without any setter being called, so it is compared with the one
    // last used.
    if (!needsShaping && !needsPlacing && box == placedIn) return *layout;

    const Ref<Font> shapingFont = needsShaping ? GetFont() : nullptr;
    if (shapingFont) layout->Shape(markup ? ParseMarkup(text) : PlainText(text), *shapingFont, bold);

    const float largest = autoSize && maxFontSize > 0 ? maxFontSize : fontSize;
    // Wraps once without a limit, only to measure the unbroken width. It uses the largest size, so
    // the preferred width does not depend on the size that is fitted below.
    preferredWidth = layout->Wrap(largest, TextLayout::kNoLimit, lineHeight).x;
    // With a fontSize of 20 and both limits at 0, the range is 10 to 20; with a maximum of 40 it
    // is 20 to 40. A minimum above the largest size is lowered to it.
    const float smallest = std::min(largest, minFontSize > 0 ? minFontSize : largest / 2);
    const float size = autoSize ? layout->FitSize(smallest, largest, box.Size(), wrap, lineHeight) : fontSize;
    // Replaces the measuring wrap above. A rectangle without width does not break lines.
    layout->Wrap(size, wrap && box.Size().x > 0 ? box.Size().x : TextLayout::kNoLimit, lineHeight);
    layout->Place(box, AlignFraction(align));

    mesh->Invalidate();
    placedIn = box;
    needsShaping = needsPlacing = false;
    ++Service<UIChanges>().layoutWork;
    return *layout;
}

Vec2 TextLabel::RenderedSize() const {
    // An empty text counts as having no size, whatever block its layout reports.
    return CharacterCount() > 0 ? Layout().Block().Size() : Vec2(0);
}

float TextLabel::PreferredSize(int axis) {
    // Read for either axis, because the call to Layout is also what brings preferredWidth up to
    // date.
    const float height = Layout().Block().Size().y;
    return axis == 0 ? preferredWidth : height;
}

int TextLabel::CharacterCount() const {
    return Layout().CharacterCount();
}

Rect TextLabel::CoveredArea() const {
    return Layout().Block();
}

void TextLabel::AddShapes(DrawList& list) {
    // Layout is evaluated before Draw is entered, so a stale mesh has been invalidated by the time
    // it is drawn.
    mesh->Draw(list, Layout(), color, glow ? std::optional(glowColor) : std::nullopt);
}

}  // namespace Brackwood
