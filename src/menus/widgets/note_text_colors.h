#pragma once

#include "engine/core/component.h"
#include "engine/scene/assets.h"

namespace Brackwood {

class Font;
class TextLabel;

// clang-format off
enum class NoteColorSlot {
    NoteMaidColor, NoteRosalindColor, NoteBertholdColor, NoteEdmundColor, PaintingTitleColor, NoteMotherColor,
    NoteVeilwardenColor, NoteBrotherColor, NoteFrameColor, DialogueColor, MenuTitleColor, MenuTextColor
};
// clang-format on
constexpr const char* EnumNames(NoteColorSlot) {
    return "NoteMaidColor NoteRosalindColor NoteBertholdColor NoteEdmundColor PaintingTitleColor NoteMotherColor "
           "NoteVeilwardenColor NoteBrotherColor NoteFrameColor DialogueColor MenuTitleColor MenuTextColor";
}

/// The ink and the font of each kind of text. The game's is the asset "TextPalette".
class NoteTextColorPalette : public Asset {
public:
    static void Describe(Type<NoteTextColorPalette>& type);

    /// An unknown slot is the maid's.
    Color GetColor(NoteColorSlot slot) const;
    Ref<Font> GetFont(NoteColorSlot slot) const;

    Color NoteMaidColor{1, 0.92156863f, 0.015686275f, 1};
    Color NoteRosalindColor{0, 1, 1, 1};
    Color NoteBertholdColor{1, 0, 1, 1};
    Color NoteEdmundColor{0, 1, 0, 1};
    Color PaintingTitleColor = kWhite;
    Color NoteMotherColor = kWhite;
    Color NoteVeilwardenColor = kWhite;
    Color NoteBrotherColor = kWhite;
    Color NoteFrameColor = kWhite;
    Color DialogueColor = kWhite;
    Color MenuTitleColor = kWhite;
    Color MenuTextColor = kWhite;

    Ref<Font> NoteMaidFont;
    Ref<Font> NoteRosalindFont;
    Ref<Font> NoteBertholdFont;
    Ref<Font> NoteEdmundFont;
    Ref<Font> PaintingTitleFont;
    Ref<Font> NoteMotherFont;
    Ref<Font> NoteVeilwardenFont;
    Ref<Font> NoteBrotherFont;
    Ref<Font> NoteFrameFont;
    Ref<Font> DialogueFont;
    Ref<Font> MenuTitleFont;
    Ref<Font> MenuTextFont;
};

/// Gives the label on its object one of the palette's colours, and perhaps its font, when a scene calls `Apply`.
class NoteTextColorBinding : public Component {
public:
    static void Describe(Type<NoteTextColorBinding>& type);

    void Apply();
    /// True when it changed something.
    bool ApplyToText();

    Ref<NoteTextColorPalette> palette;
    NoteColorSlot colorSlot = NoteColorSlot::NoteMaidColor;
    bool useColorOverride = false;
    Color colorOverride = kWhite;
    Ref<Font> fontOverride;
    bool applyFontFromBinding = false;

private:
    Ref<TextLabel> _tmp;
};

}  // namespace Brackwood
