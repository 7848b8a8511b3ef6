/*
 * Indexes by id what the top-level defs of the kit's SVG files contain. The map holds nodes of
 * those files, so the files are kept alongside it.
 */
#include "kit.h"

namespace art {

Kit::Kit(const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    for (const fs::path& path : FindSvgFiles(folder)) {
        // A list does not move its elements as it grows, so earlier files stay where they are.
        for (Node section : ChildrenOf(files.emplace_back(path).Root())) {
            if (NameOf(section) != "defs") continue;
            for (Node definition : ChildrenOf(section)) Add(definition);
        }
    }
}

Node Kit::Find(const std::string& id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : found->second;
}

void Kit::Add(Node definition) {
    const std::string id = Attribute(definition, "id");
    if (id.empty()) return;
    // An id already present is left as it was, and its node tells where the first definition is.
    const auto [earlier, added] = entries.emplace(id, definition);
    if (added) return;
    throw Fault(SvgFile::Where(definition),
                "the kit already defines '" + id + "' at " + SvgFile::Where(earlier->second));
}

}  // namespace art
