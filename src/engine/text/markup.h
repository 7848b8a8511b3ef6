#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace Brackwood {

/// Each broken byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A text with its tags taken out, and the look that they gave each character.
struct StyledText {
    struct Style {
        bool bold = false;
        std::optional<Color> color;
    };

    std::u32string characters;
    std::vector<Style> styles;
};

/// Understands `<b>` and `<color=#RRGGBB[AA]>`. An unclosed tag lasts to the end; anything else is shown as written.
StyledText ParseMarkup(std::string_view text);
StyledText PlainText(std::string_view text);

}  // namespace Brackwood
