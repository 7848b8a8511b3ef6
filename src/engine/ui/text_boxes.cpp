/*
 * Keeps the text boxes requested since the last Clear, in slots filled in order of request. Clear
 * resets only the count, so a slot keeps its shaped text and can be reused when the same box is
 * asked for again in the same position.
 */
#include "engine/ui/text_boxes.h"

#include "engine/render/draw_list.h"

namespace Brackwood {
namespace {

constexpr Color kBoxColor{0, 0, 0, 0.7f};
constexpr float kLineHeight = 1.25f;

}  // namespace

void TextBoxes::Add(const Rect& area, std::string_view text, const UI::TextBoxStyle& style) {
    if (count == boxes.size()) boxes.emplace_back();
    Box& box = boxes[count++];
    if (box.area == area && box.text == text && box.style == style) return;

    // Replaces the layout and mesh as well, so nothing of the old text remains.
    box = {area, std::string(text), style};
    if (const Ref<Font> font = Font::Default()) box.layout.Shape(ParseMarkup(text), *font, false);
    const Rect inside{area.min + style.padding, area.max - style.padding};
    box.layout.Wrap(style.fontSize, inside.Size().x, kLineHeight);
    box.layout.Place(inside, {0, 1});
}

void TextBoxes::Draw(DrawList& list) {
    // Slots beyond the count are left over from earlier and must not show.
    for (Box& box : std::span(boxes).first(count)) {
        list.AddQuad({}, box.area, kBoxColor);
        box.mesh.Draw(list, box.layout, kWhite);
    }
}

}  // namespace Brackwood
