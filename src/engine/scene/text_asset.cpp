#include "engine/scene/text_asset.h"

#include "engine/platform/files.h"

namespace Brackwood {
namespace {

/// Far above the longest replay or table that ships.
constexpr std::uintmax_t kMostBytes = 16 << 20;

}  // namespace

std::unique_ptr<TextAsset> TextAsset::LoadFile(const std::string& name) {
    const std::filesystem::path file = Assets::Resolve(name);
    if (file.empty()) throw std::runtime_error("there is no file " + name);
    auto asset = std::make_unique<TextAsset>();
    asset->text = Files::ReadText(file, kMostBytes, Files::Links::Followed);
    return asset;
}

}  // namespace Brackwood
