#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace Brackwood {

/// Small copies of pictures of one size, side by side in reading order, each with its name written across its foot.
class ContactSheet {
public:
    /// The name is written in the game's font, which must be loaded, on as many lines as it has.
    void Add(const Picture& picture, const std::vector<std::string>& label);
    bool IsEmpty() const { return thumbnails.empty(); }
    Picture Compose() const;

private:
    std::vector<Picture> thumbnails;
};

}  // namespace Brackwood
