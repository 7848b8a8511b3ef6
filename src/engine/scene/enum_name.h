#pragma once

#include <string_view>

namespace Brackwood {

/// The name by which files write a value of an enumeration that has `EnumNames`; empty for a value without one.
template <class V>
constexpr std::string_view NameOf(V value) {
    std::string_view names = EnumNames(value);
    for (int skipped = 0; skipped != static_cast<int>(value); ++skipped) {
        const size_t space = names.find(' ');
        if (space == std::string_view::npos) return {};
        names.remove_prefix(space + 1);
    }
    return names.substr(0, names.find(' '));
}

}  // namespace Brackwood
