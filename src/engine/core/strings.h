#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Brackwood {

/// Without the white space at its ends.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// Empty, or white space alone.
inline bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

/// Only the case of ASCII letters is ignored.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    for (; text.size() >= part.size(); text.remove_prefix(1)) {
        if (EqualsIgnoringCase(text.substr(0, part.size()), part)) return true;
    }
    return false;
}

/// For a log line from text that came from outside: at most `mostBytes` of its start, with each byte that is not
/// printable ASCII written as \xNN, and then its length.
inline std::string PrintablePrefix(std::string_view text, size_t mostBytes = 200) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string shown;
    for (const char letter : text.substr(0, mostBytes)) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += letter;
        } else {
            shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    if (text.size() > mostBytes) shown += "...";
    return shown + " (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Brackwood
