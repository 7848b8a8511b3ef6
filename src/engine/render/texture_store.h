#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/picture_decoder.h"

namespace Brackwood {

class TextureStore;

/// What stands behind a `Texture`: where its pixels come from, and its copy on the graphics device.
struct TextureData {
    enum class Source { File, Memory, Coverage, Target };

    Source source = Source::Target;
    glm::ivec2 size{1};
    float mipBias = 0;
    std::filesystem::path file;
    Picture picture;
    std::vector<std::uint8_t> coverage;
    /// The rows of `coverage` that the device has not seen yet: the first, and one past the last.
    glm::ivec2 changedRows{0};

    /// The copy on the device, and the work towards it.
    struct Residence {
        TextureStore* store = nullptr;
        /// Waiting for its turn to be decoded, or being decoded.
        bool queued = false;
        /// Being decoded, since the end of that frame.
        std::unique_ptr<DecodeJob> job;
        std::uint64_t decodingSince = 0;
        std::vector<Patch> patches;
        unsigned handle = 0;
        unsigned framebuffer = 0;
        bool hasMips = false;
        float mipLevel = 0;
        std::uint64_t lastWanted = 0;
    } device;
};

/// Moves textures onto the graphics device as they are wanted, and drops those from files that have gone longest
/// unwanted once there are too many. A prefetched picture is decoded in the background and taken over a fixed number
/// of frames after its decoding began, waited for if need be, so that the same frames hold the same pictures however
/// fast the machine decodes.
class TextureStore {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    ~TextureStore();

    /// Until this is called there is no device, and no texture becomes resident.
    void Start() { started = true; }

    void Prefetch(TextureData& texture);
    /// Makes the texture resident now, decoding it if need be. False if there is no device.
    bool Require(TextureData& texture);
    /// Binds it to a texture unit, to be sampled at one mip level.
    void Bind(TextureData& texture, int unit, float mipLevel = 0);
    /// Binds a render texture as the framebuffer, at the given size.
    void BindTarget(TextureData& texture, glm::ivec2 size);
    void Release(TextureData& texture);
    /// Takes every render target and every picture from a file off the device. A target's pixels are drawn afresh
    /// before each use and a file can be decoded again, so one that is wanted again is simply made again. Which
    /// pictures are held in a scene then does not hang on the scenes before it.
    void ForgetScene();

    /// Takes over what has been decoded meanwhile, and keeps to the budget.
    void EndFrame();
    /// The bytes of pictures from files that have left memory since the last call: decoded pixels, once they are on
    /// the device, and device copies taken off.
    std::size_t TakeBytesLetGo() { return std::exchange(letGo, 0); }

    /// The bytes of pictures from files beyond which unwanted ones are dropped.
    std::size_t budget = kDefaultBudget;

private:
    void Want(TextureData& texture);
    void Upload(TextureData& texture);
    void TakeDecoded();
    void StartDecoding();
    void Trim();

    bool started = false;
    std::uint64_t frame = 0;
    std::vector<TextureData*> tracked;
    /// Prefetched pictures in the order asked for; those being decoded come first.
    std::deque<TextureData*> queued;
    PictureDecoder decoder;
    std::size_t letGo = 0;
};

}  // namespace Brackwood
