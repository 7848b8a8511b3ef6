/*
 * Turns a name into a full path and refuses one that ends up outside the resources folder.
 */
#include "presentation/sprite_tools/resource_path.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"

namespace Brackwood {

namespace fs = std::filesystem;

fs::path ResourcesFolder() {
    return Files::DataFolder() / "Resources";
}

fs::path ResourcePath(const std::string& name) {
    const fs::path spelled = name;
    const fs::path root = fs::weakly_canonical(fs::absolute(ResourcesFolder()));
    // Resolves links in the part that exists, so the file itself may still be missing. An absolute
    // name replaces the root here and then fails the test below.
    const fs::path path = fs::weakly_canonical(root / spelled);
    const bool climbs = std::any_of(spelled.begin(), spelled.end(), [](const fs::path& step) { return step == ".."; });
    // Compares whole path steps, so a sibling such as "Resources2" does not pass as "Resources".
    const bool inside = std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
    // Only a link to nothing is left unresolved, and it could point anywhere.
    if (climbs || !inside || fs::is_symlink(path)) {
        throw std::runtime_error("'" + name + "' leads out of the resources folder");
    }
    return path;
}

}  // namespace Brackwood
