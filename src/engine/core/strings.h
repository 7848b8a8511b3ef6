#pragma once

#include <algorithm>
#include <cctype>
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

}  // namespace Brackwood
