/*
 * Finds a key's name by its position in the space-separated list, which must keep the enum's
 * order.
 */
#include "engine/platform/key.h"

#include <algorithm>

namespace Brackwood {

static_assert(std::ranges::count(std::string_view(EnumNames(Key{})), ' ') + 1 == kKeyCount);

std::string_view KeyName(Key key) {
    std::string_view names = EnumNames(key);
    // Key::B is 2, so "None" and "A" are cut off.
    for (int skipped = 0; skipped < static_cast<int>(key); ++skipped) names.remove_prefix(names.find(' ') + 1);
    return names.substr(0, names.find(' '));
}

}  // namespace Brackwood
