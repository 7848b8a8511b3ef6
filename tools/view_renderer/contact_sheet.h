#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace Brackwood {

/// Small copies of pictures of one size, side by side in reading order.
class ContactSheet {
public:
    void Add(const Picture& picture);
    bool IsEmpty() const { return thumbnails.empty(); }
    Picture Compose() const;

private:
    std::vector<Picture> thumbnails;
};

}  // namespace Brackwood
