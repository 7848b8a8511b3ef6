#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Brackwood {

class SpriteRenderer;

/// A developer's aid that saves a sprite as a PNG file in the player's data folder, and shows such a file again.
/// A file name that leads out of that folder is refused.
class DrawWithMouseDebug : public Component {
public:
    static void Describe(Type<DrawWithMouseDebug>& type);

    void SaveCurrentView(const std::string& fileName);
    /// Empty, with a warning, when the file cannot be used. The texture lasts until the next one is loaded.
    Ref<Texture> LoadTexture(const std::string& fileName);
    void LoadAndApply(const std::string& fileName);

    Ref<SpriteRenderer> sourceSpriteRenderer;
    Ref<SpriteRenderer> targetSpriteRenderer;

private:
    void OnCreate() override;

    std::shared_ptr<Texture> lastLoadedTexture;
    std::shared_ptr<Texture> shownTexture;
    std::unique_ptr<Sprite> shownSprite;
};

}  // namespace Brackwood
