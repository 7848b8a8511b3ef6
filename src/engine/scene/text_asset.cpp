#include "engine/scene/text_asset.h"

#include "engine/platform/files.h"

namespace Brackwood {

std::unique_ptr<TextAsset> TextAsset::LoadFile(const std::string& name) {
    const std::filesystem::path file = Assets::Resolve(name);
    if (file.empty()) throw std::runtime_error("there is no file " + name);
    auto asset = std::make_unique<TextAsset>();
    asset->text = Files::ReadText(file);
    return asset;
}

}  // namespace Brackwood
