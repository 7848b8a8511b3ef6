#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/scene/assets.h"
#include "presentation/sprite_tools/clip_values.h"

namespace Brackwood {

class Material;
class Sprite;

/// A picture of an exported clip library.
class FlashBitmapData : public Asset {
public:
    static void Describe(Type<FlashBitmapData>& type);

    std::uint16_t Id = 0;
    std::string SpritePath;
    std::uint16_t Redirect = 0;
    int RealWidth = 0;
    int RealHeight = 0;
    FlashRectData SourceRect = FlashRectData::identity;
    FlashRectIntData TrimmedRect = FlashRectIntData::identity;
};

enum class E_InstanceType { Mask, Group, Masked, MaskReset };
constexpr const char* EnumNames(E_InstanceType) {
    return "Mask Group Masked MaskReset";
}

/// A picture as one frame places it.
class FlashInstanceData : public Asset {
public:
    static void Describe(Brackwood::Type<FlashInstanceData>& type);

    std::string Name;
    std::string ParentNamePath;
    std::string ParentIdPath;
    E_InstanceType Type = E_InstanceType::Group;
    std::uint16_t ClipDepth = 0;
    Ref<FlashBitmapData> Bitmap;
    FlashMatrixData Matrix = FlashMatrixData::identity;
    FlashBlendModeData BlendMode = FlashBlendModeData::identity;
    FlashColorTransData ColorTrans = FlashColorTransData::identity;
};

/// One frame of a symbol.
class FlashFrameData : public Asset {
public:
    static void Describe(Type<FlashFrameData>& type);

    std::string Anchor;
    std::vector<std::string> Labels;
    std::vector<Ref<FlashInstanceData>> Instances;
};

/// One animation of a library.
class FlashSymbolData : public Asset {
public:
    static void Describe(Type<FlashSymbolData>& type);

    std::string Name;
    std::vector<Ref<FlashFrameData>> Frames;
};

/// A whole exported clip library.
class FlashAssetData : public Asset {
public:
    static void Describe(Type<FlashAssetData>& type);

    float FrameRate = 0;
    std::vector<Ref<FlashSymbolData>> Symbols;
    std::vector<Ref<FlashBitmapData>> Bitmaps;
};

/// An artist's settings for rebuilding a symbol. They have no effect in the game.
class SymbolReconstructor : public Component {
public:
    static void Describe(Type<SymbolReconstructor>& type);

    Ref<FlashSymbolData> symbolToReconstruct;
    std::vector<Ref<Sprite>> spritesToSkip;
    Ref<Material> wrongScaleMaterial;
    Ref<Material> normalMaterial;
    bool skipSingleItemFrames = true;
    /// The path of a text file among the assets.
    std::string jsonObject;
};

}  // namespace Brackwood
