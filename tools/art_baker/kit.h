#pragma once

#include <list>

#include "svg_file.h"

namespace art {

/// The filters, patterns, furniture and people that every drawing may refer to.
class Kit {
public:
    /// A folder that does not exist gives an empty kit.
    explicit Kit(const fs::path& folder);

    Node Find(const std::string& id) const;

private:
    void Add(Node definition);

    std::list<SvgFile> files;
    std::map<std::string, Node> entries;
};

}  // namespace art
