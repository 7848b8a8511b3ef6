/*
 * Saves a sprite's pixels as a PNG file and turns such a file back into a sprite on another
 * renderer. Saving and loading pass the given name through the same check, which keeps the path
 * inside the data folder. Loading then goes on through a size-limited read and a decode. A refused
 * name, an empty file or a failed decode ends the call with a warning, and LoadAndApply then
 * leaves the target as it was.
 */
#include "puzzles/breakfast/draw_with_mouse_debug.h"

#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {

namespace {

namespace fs = std::filesystem;

/// A drawing of the whole screen at its largest is a few megabytes.
constexpr std::uintmax_t kMostPictureBytes = 64 << 20;

// Both paths are made canonical first, so dots and links are resolved before they are compared.
// "a/../b.png" comes out as "b.png" and passes, while "../b.png" starts with ".." and is refused,
// as is a name that means the folder itself. An absolute name replaces the folder when joined, and
// meets the same test. The file need not exist yet, which saving relies on.
std::optional<fs::path> PathInDataFolder(const std::string& fileName) {
    const fs::path folder = fs::weakly_canonical(Files::DataFolder());
    const fs::path path = fs::weakly_canonical(folder / fileName);
    const fs::path inside = path.lexically_relative(folder);
    if (!inside.empty() && inside != "." && *inside.begin() != "..") return path;
    Log::Warning("DrawWithMouseDebug: '{}' is not a file in the data folder.", fileName);
    return {};
}

}  // namespace

void DrawWithMouseDebug::Describe(Type<DrawWithMouseDebug>& type) {
    using Self = DrawWithMouseDebug;
    type.Field("sourceSpriteRenderer", &Self::sourceSpriteRenderer)
        .Field("targetSpriteRenderer", &Self::targetSpriteRenderer)
        .Operation("SaveCurrentView", &Self::SaveCurrentView)
        .Operation("LoadTexture", &Self::LoadTexture)
        .Operation("LoadAndApply", &Self::LoadAndApply);
}

void DrawWithMouseDebug::OnCreate() {
    // When both are missing, only the source is named in the error.
    if (sourceSpriteRenderer && targetSpriteRenderer) return;
    Log::Error("DrawWithMouseDebug: {} is not set.",
               sourceSpriteRenderer ? "targetSpriteRenderer" : "sourceSpriteRenderer");
    SetEnabled(false);
}

void DrawWithMouseDebug::SaveCurrentView(const std::string& fileName) {
    const Ref<Sprite> sprite = sourceSpriteRenderer ? sourceSpriteRenderer->sprite : nullptr;
    if (!sprite || !sprite->GetTexture()) {
        Log::Warning("DrawWithMouseDebug: Source sprite has no texture to save.");
        return;
    }
    const auto path = PathInDataFolder(fileName);
    if (!path) return;
    sprite->GetTexture()->ReadPixels().Save(*path);
    Log::Info("Saved sprite PNG to: {}\n{}", path->string(), Files::DataFolder().string());
}

Ref<Texture> DrawWithMouseDebug::LoadTexture(const std::string& fileName) {
    const auto path = PathInDataFolder(fileName);
    if (!path) return {};
    std::string bytes;
    try {
        bytes = Files::ReadText(*path, kMostPictureBytes);
    } catch (const std::system_error& failure) {
        Log::Warning("DrawWithMouseDebug: No file found at path: {} ({})", path->string(), failure.code().message());
        return {};
    }
    if (bytes.empty()) {
        Log::Warning("DrawWithMouseDebug: Loaded file is empty.");
        return {};
    }
    try {
        // The member is assigned only after the decode has succeeded, so a bad file leaves the
        // last texture in place.
        lastLoadedTexture = std::make_shared<Texture>(Picture::DecodePng(bytes));
    } catch (const std::exception&) {
        Log::Warning("DrawWithMouseDebug: Failed to load texture from bytes.");
        return {};
    }
    return lastLoadedTexture.get();
}

void DrawWithMouseDebug::LoadAndApply(const std::string& fileName) {
    if (!LoadTexture(fileName)) return;
    shownSprite = std::make_unique<Sprite>(*lastLoadedTexture);
    // LoadTexture can be called on its own and replaces lastLoadedTexture, so this second owner
    // keeps the shown sprite's texture alive. It changes after shownSprite, so the old sprite is
    // gone before its texture is released.
    shownTexture = lastLoadedTexture;
    targetSpriteRenderer->sprite = shownSprite.get();
    Log::Info("DrawWithMouseDebug: Loaded texture and applied to target sprite.");
}

}  // namespace Brackwood
