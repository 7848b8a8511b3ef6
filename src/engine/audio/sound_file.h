#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace Brackwood {

/// Decodes a mono or stereo sound file into stereo samples, left and right in turn.
class SoundFile {
public:
    static constexpr size_t kChannels = 2;

    /// Throws, naming the file, if it is missing or damaged.
    explicit SoundFile(const std::filesystem::path& path);

    int SampleRate() const { return sampleRate; }
    double Seconds() const { return static_cast<double>(frames) / sampleRate; }

    void Seek(double seconds);
    /// Answers how many samples it wrote: fewer than there is room for only at the end of the file.
    size_t Read(std::span<float> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    std::int64_t frames = 0;
    int sampleRate = 0;
    bool mono = false;
};

}  // namespace Brackwood
