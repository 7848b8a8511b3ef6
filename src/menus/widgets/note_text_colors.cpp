/*
 * Maps each kind of text to a colour and a font through one table of member pointers, which serves
 * both the registered fields and the lookups. A binding reads its slot from a palette, lets its
 * overrides replace what it finds, and writes to the label only what differs. The label is not
 * watched: after a change to the palette or the binding, `Apply` or `ApplyToText` has to be called
 * again.
 */
#include "menus/widgets/note_text_colors.h"

#include "engine/scene/type.h"
#include "engine/text/font.h"
#include "engine/ui/text_label.h"

namespace Brackwood {

namespace {

using Palette = NoteTextColorPalette;

// Member pointers tie a row to the palette's type and not to one palette, so the same constant
// table works for every instance.
struct Slot {
    const char* colorName;
    Color Palette::*color;
    const char* fontName;
    Ref<Font> Palette::*font;
};

/// In the order of `NoteColorSlot`.
constexpr Slot kSlots[] = {
    {"NoteMaidColor", &Palette::NoteMaidColor, "NoteMaidFont", &Palette::NoteMaidFont},
    {"NoteRosalindColor", &Palette::NoteRosalindColor, "NoteRosalindFont", &Palette::NoteRosalindFont},
    {"NoteBertholdColor", &Palette::NoteBertholdColor, "NoteBertholdFont", &Palette::NoteBertholdFont},
    {"NoteEdmundColor", &Palette::NoteEdmundColor, "NoteEdmundFont", &Palette::NoteEdmundFont},
    {"PaintingTitleColor", &Palette::PaintingTitleColor, "PaintingTitleFont", &Palette::PaintingTitleFont},
    {"NoteMotherColor", &Palette::NoteMotherColor, "NoteMotherFont", &Palette::NoteMotherFont},
    {"NoteVeilwardenColor", &Palette::NoteVeilwardenColor, "NoteVeilwardenFont", &Palette::NoteVeilwardenFont},
    {"NoteBrotherColor", &Palette::NoteBrotherColor, "NoteBrotherFont", &Palette::NoteBrotherFont},
    {"NoteFrameColor", &Palette::NoteFrameColor, "NoteFrameFont", &Palette::NoteFrameFont},
    {"DialogueColor", &Palette::DialogueColor, "DialogueFont", &Palette::DialogueFont},
    {"MenuTitleColor", &Palette::MenuTitleColor, "MenuTitleFont", &Palette::MenuTitleFont},
    {"MenuTextColor", &Palette::MenuTextColor, "MenuTextFont", &Palette::MenuTextFont}};

// The table has twelve rows, so a value of 12 falls back to row 0. A negative value turns into a
// huge index in the cast and ends there too.
const Slot& Lookup(NoteColorSlot slot) {
    const auto index = static_cast<size_t>(slot);
    return kSlots[index < std::size(kSlots) ? index : 0];
}

// Compares the squared distance over all four channels with a squared tolerance of 0.00001. A
// change of 0.001 in one channel gives 1e-6 and counts; one of 0.000001 gives 1e-12 and does not.
bool Differ(Color a, Color b) {
    const Vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference) >= 1e-10f;
}

}  // namespace

void NoteTextColorPalette::Describe(Type<NoteTextColorPalette>& type) {
    for (const Slot& slot : kSlots) type.Field(slot.colorName, slot.color).Field(slot.fontName, slot.font);
}

Color NoteTextColorPalette::GetColor(NoteColorSlot slot) const {
    return this->*Lookup(slot).color;
}

Ref<Font> NoteTextColorPalette::GetFont(NoteColorSlot slot) const {
    return this->*Lookup(slot).font;
}

void NoteTextColorBinding::Describe(Type<NoteTextColorBinding>& type) {
    using Self = NoteTextColorBinding;
    type.Field("palette", &Self::palette)
        .Field("colorSlot", &Self::colorSlot)
        .Field("useColorOverride", &Self::useColorOverride)
        .Field("colorOverride", &Self::colorOverride)
        .Field("fontOverride", &Self::fontOverride)
        .Field("applyFontFromBinding", &Self::applyFontFromBinding)
        .Operation("Apply", &Self::Apply);
}

void NoteTextColorBinding::Apply() {
    ApplyToText();
}

bool NoteTextColorBinding::ApplyToText() {
    if (!_tmp) _tmp = GetComponent<TextLabel>();
    // A palette is needed even when both overrides are set; without it the label stays as it is.
    if (!palette || !_tmp) return false;

    const Color color = useColorOverride ? colorOverride : palette->GetColor(colorSlot);
    const bool recoloured = Differ(_tmp->color, color);
    if (recoloured) _tmp->color = color;

    const Ref<Font> font = fontOverride ? fontOverride : palette->GetFont(colorSlot);
    // The flag governs the override as well: a `fontOverride` has no effect while
    // `applyFontFromBinding` is off. When the font stays, the result speaks for the colour alone.
    if (!applyFontFromBinding || !font || font == _tmp->GetFont()) return recoloured;
    _tmp->SetFont(font);
    return true;
}

}  // namespace Brackwood
