#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace Brackwood {

/// An animation whose every frame is a ready mesh of quads cut from one atlas.
class BakedClip : public Asset {
public:
    /// The properties of the "baked_clip" shader.
    static constexpr const char* kMainTexture = "atlas";
    static constexpr const char* kAlphaTexture = "alphaAtlas";
    static constexpr const char* kExternalAlpha = "externalAlpha";
    static constexpr const char* kTint = "tint";

    struct Frame {
        static void Describe(Type<Frame>& type);

        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;
    };

    struct Sequence {
        static void Describe(Type<Sequence>& type);

        std::string name;
        std::vector<Frame> frames;
    };

    static void Describe(Type<BakedClip>& type);

    /// The atlas.
    Ref<Sprite> sprite;
    std::vector<Sequence> sequences;
};

}  // namespace Brackwood
