#include "engine/render/texture_store.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace Brackwood {
namespace {

using Source = TextureData::Source;

/// A prefetched picture is safe from the budget for long enough to outlast a view change's fade.
constexpr std::uint64_t kGraceFrames = 90;
constexpr std::size_t kUploadBytesPerFrame = std::size_t{8} << 20;
/// A decoding is taken over at the end of the frames that fill this time at the target rate, after it began: time
/// enough for a full-screen picture.
constexpr double kDecodeSeconds = 0.1;
constexpr int kAssumedFrameRate = 60;
/// Pixels being decoded at once, in bytes: two full-screen pictures.
constexpr std::size_t kDecodingBytes = std::size_t{20} << 20;

std::size_t ByteSize(const TextureData& texture) {
    return sizeof(Pixel) * texture.size.x * texture.size.y;
}

void Create(TextureData& texture, GLint internalFormat, GLenum format, glm::ivec2 size, const void* pixels) {
    glGenTextures(1, &texture.device.handle);
    glBindTexture(GL_TEXTURE_2D, texture.device.handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void CreateFrom(TextureData& texture, PreparedPicture prepared) {
    const Picture& picture = prepared.picture;
    Create(texture, GL_RGBA8, GL_RGBA, {picture.Width(), picture.Height()}, picture.Pixels().data());
    texture.device.patches = std::move(prepared.patches);
}

void UploadChangedRows(TextureData& texture) {
    const int first = texture.changedRows.x;
    const int count = texture.changedRows.y - first;
    if (count <= 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.size.x, count, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.coverage[static_cast<std::size_t>(first) * texture.size.x]);
    texture.changedRows = {0, 0};
}

/// Flat pictures need one level for a whole draw. Pinning it spares a software rasteriser from working it out at
/// every pixel, and most textures from having mip maps at all.
void PinMipLevel(TextureData::Residence& device, float level) {
    if (level == device.mipLevel) return;
    device.mipLevel = level;
    if (!device.hasMips) glGenerateMipmap(GL_TEXTURE_2D);
    device.hasMips = true;
    const GLint mipFilter = level == std::floor(level) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level == 0 ? GL_LINEAR : mipFilter);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, level);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, level);
}

std::uint64_t DecodeFrames() {
    const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kAssumedFrameRate;
    return static_cast<std::uint64_t>(std::ceil(kDecodeSeconds * rate));
}

}  // namespace

TextureStore::~TextureStore() {
    while (!tracked.empty()) Release(*tracked.back());
}

void TextureStore::Want(TextureData& texture) {
    texture.device.lastWanted = frame;
    if (texture.device.store != nullptr) return;
    texture.device.store = this;
    tracked.push_back(&texture);
}

void TextureStore::Prefetch(TextureData& texture) {
    if (!started || texture.source != Source::File) return;
    Want(texture);
    if (texture.device.handle != 0 || texture.device.queued) return;
    texture.device.queued = true;
    queued.push_back(&texture);
}

bool TextureStore::Require(TextureData& texture) {
    if (!started) return false;
    Want(texture);
    if (texture.device.handle == 0) Upload(texture);
    return true;
}

void TextureStore::Upload(TextureData& texture) {
    switch (texture.source) {
        case Source::File: {
            auto job = std::move(texture.device.job);
            if (job) {
                decoder.Await(*job);
            } else {
                job = std::make_unique<DecodeJob>(texture.file);
                job->Finish();
            }
            if (!job->error.empty()) Log::Error("Cannot show the picture {}", job->error);
            CreateFrom(texture, std::move(job->result));
            letGo += ByteSize(texture);
            break;
        }
        case Source::Memory: CreateFrom(texture, PreparedPicture(texture.picture)); break;
        case Source::Coverage:
            Create(texture, GL_R8, GL_RED, texture.size, texture.coverage.data());
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
            texture.device.patches = {{.uv = {{0, 0}, {1, 1}}, .solid = false}};
            break;
        case Source::Target:
            Create(texture, GL_RGBA8, GL_RGBA, texture.size, nullptr);
            texture.device.patches = {{.uv = {{0, 0}, {1, 1}}, .solid = true}};
            break;
    }
}

void TextureStore::Bind(TextureData& texture, int unit, float mipLevel) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Require(texture);
    glBindTexture(GL_TEXTURE_2D, texture.device.handle);
    if (texture.source == Source::Coverage) UploadChangedRows(texture);
    PinMipLevel(texture.device, mipLevel);
}

void TextureStore::BindTarget(TextureData& texture, glm::ivec2 size) {
    if (size != texture.size) Release(texture);
    texture.size = size;
    Require(texture);
    const bool isNew = texture.device.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &texture.device.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.device.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.device.handle, 0);
}

void TextureStore::Release(TextureData& texture) {
    if (texture.device.handle != 0 && texture.source == Source::File) letGo += ByteSize(texture);
    if (texture.device.job) decoder.Withdraw(*texture.device.job);
    if (texture.device.framebuffer != 0) glDeleteFramebuffers(1, &texture.device.framebuffer);
    if (texture.device.handle != 0) glDeleteTextures(1, &texture.device.handle);
    texture.device = {};
    std::erase(tracked, &texture);
    std::erase(queued, &texture);
}

void TextureStore::ForgetScene() {
    for (std::size_t index = tracked.size(); index-- > 0;) {
        const Source source = tracked[index]->source;
        if (source == Source::Target || source == Source::File) Release(*tracked[index]);
    }
}

void TextureStore::EndFrame() {
    TakeDecoded();
    StartDecoding();
    Trim();
    ++frame;
}

void TextureStore::TakeDecoded() {
    // Some were needed sooner, and decoded on the spot.
    std::erase_if(queued, [](const TextureData* texture) { return texture->device.handle != 0; });
    std::size_t uploaded = 0;
    while (!queued.empty() && uploaded < kUploadBytesPerFrame) {
        TextureData& texture = *queued.front();
        if (!texture.device.job || frame - texture.device.decodingSince < DecodeFrames()) return;
        queued.pop_front();
        Upload(texture);
        uploaded += ByteSize(texture);
    }
}

void TextureStore::StartDecoding() {
    std::size_t decoding = 0;
    for (TextureData* texture : queued) {
        if (decoding >= kDecodingBytes) return;
        decoding += ByteSize(*texture);
        if (texture->device.job) continue;
        texture->device.job = std::make_unique<DecodeJob>(texture->file);
        texture->device.decodingSince = frame;
        decoder.Enqueue(*texture->device.job);
    }
}

void TextureStore::Trim() {
    while (true) {
        std::size_t total = 0;
        TextureData* oldest = nullptr;
        for (TextureData* texture : tracked) {
            if (texture->source != Source::File) continue;
            total += ByteSize(*texture);
            if (oldest == nullptr || texture->device.lastWanted < oldest->device.lastWanted) oldest = texture;
        }
        if (total <= budget) return;
        // Far over the budget, as when a player runs through the views, only what was just drawn is safe.
        const std::uint64_t grace = total > 2 * budget ? 1 : kGraceFrames;
        if (frame - oldest->device.lastWanted < grace) return;
        Release(*oldest);
    }
}

}  // namespace Brackwood
