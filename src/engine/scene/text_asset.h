#pragma once

#include <memory>
#include <string>

#include "engine/scene/assets.h"

namespace Brackwood {

/// The whole of a text file, named by its path under `assets/`: "replays/arrival.json".
class TextAsset : public Asset {
public:
    static std::unique_ptr<TextAsset> LoadFile(const std::string& name);

    std::string text;
};

}  // namespace Brackwood
