#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/assets.h"

namespace Brackwood {

class SoundFile;

/// A sound file, named by its path under `assets/audio/` without the extension: "effects/blink".
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> LoadFile(const std::string& name);

    explicit AudioClip(std::filesystem::path file) : path(std::move(file)) {}

    /// In seconds; 0 for a damaged file.
    float Length();
    /// Null for a damaged file, which is reported once.
    std::unique_ptr<SoundFile> Open();

private:
    std::filesystem::path path;
    std::optional<float> length;  ///< Read when first needed: a scene names far more sounds than it plays.
};

}  // namespace Brackwood
