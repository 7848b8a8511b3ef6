/*
 * Turns UTF-8 text into code points, each with a style. ParseMarkup cuts the text into tags and
 * runs: a tag that OpenTags accepts changes the current style and vanishes, while everything else
 * is decoded and given that style. Characters and styles always have the same length, so one index
 * serves both.
 */
#include "engine/text/markup.h"

#include <hb.h>

#include <charconv>
#include <memory>

namespace Brackwood {
namespace {

std::optional<Color> ParseColorTag(std::string_view tag) {
    constexpr std::string_view kOpening = "<color=#";
    if (!tag.starts_with(kOpening)) return std::nullopt;
    // Leaves out the closing bracket, with which the tag must end.
    const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;

    uint32_t rgba = 0;
    // Parsing stops at the first character that is not a hex digit, so falling short of the end
    // means a malformed colour.
    if (std::from_chars(digits.begin(), digits.end(), rgba, 16).ptr != digits.end()) return std::nullopt;
    // Six digits get full opacity: FF8000 becomes FF8000FF, which gives red 1, green about 0.5,
    // blue 0 and alpha 1.
    if (digits.size() == 6) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False when `tag` means nothing here.
    bool Apply(std::string_view tag) {
        if (tag == "<b>") {
            ++boldDepth;
        } else if (tag == "</b>" && boldDepth > 0) {
            --boldDepth;
        } else if (tag == "</color>" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color = ParseColorTag(tag)) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    StyledText::Style Style() const {
        // The innermost open colour wins, and closing it brings back the one around it.
        return {boldDepth > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    int boldDepth = 0;
    std::vector<Color> colors;
};

}  // namespace

// HarfBuzz serves only as the decoder here: before shaping, its buffer holds one entry per code
// point.
std::u32string DecodeUtf8(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters(count, 0);
    for (unsigned i = 0; i < count; ++i) characters[i] = decoded[i].codepoint;
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the bytes after the lead byte, each of which carries 6 bits. U+20AC has two, and
        // becomes E2 82 AC.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

StyledText ParseMarkup(std::string_view text) {
    StyledText styled;
    OpenTags tags;
    while (!text.empty()) {
        const size_t close = text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(0, close + 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a refused '<' joins the run and every pass consumes
        // something. Cutting at '<' never splits a character, as that byte does not occur inside a
        // UTF-8 sequence.
        const std::string_view run = text.substr(0, text.find('<', 1));
        styled.characters += DecodeUtf8(run);
        // Only the characters just added take the current style; earlier ones keep theirs.
        styled.styles.resize(styled.characters.size(), tags.Style());
        text.remove_prefix(run.size());
    }
    return styled;
}

StyledText PlainText(std::string_view text) {
    StyledText styled{DecodeUtf8(text), {}};
    styled.styles.resize(styled.characters.size());
    return styled;
}

}  // namespace Brackwood
