/*
 * Finds a sound by name and opens it on demand, remembering its length from the first successful
 * opening. `length` doubles as the state: empty means not yet opened, and 0 means there is nothing
 * to play.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

namespace Brackwood {

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& name) {
    std::filesystem::path file = Assets::Resolve("audio/" + name + ".ogg");
    if (file.empty()) throw std::runtime_error("there is no sound 'audio/" + name + ".ogg'");
    return std::make_unique<AudioClip>(std::move(file));
}

float AudioClip::Length() {
    // The opened file is dropped at once; only the length it leaves behind is wanted.
    if (!length) Open();
    return length.value_or(0);
}

std::unique_ptr<SoundFile> AudioClip::Open() {
    if (length == 0.0f) return nullptr;
    try {
        auto file = std::make_unique<SoundFile>(path);
        length = static_cast<float>(file->Seconds());
        return file;
    } catch (const std::runtime_error& fault) {
        Log::Error("[AudioClip] {}", fault.what());
        // Storing 0 makes later calls return early, so the file is not tried or reported again.
        length = 0.0f;
        return nullptr;
    }
}

}  // namespace Brackwood
