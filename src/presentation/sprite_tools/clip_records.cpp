/*
 * Pairs each described field name with the member that holds it, for the records of a clip library
 * and the small structs inside them. The records form a chain of references: a library lists
 * symbols and bitmaps, a symbol its frames, a frame its instances, and an instance points at a
 * bitmap. Matrices and colour transforms nest by value and rely on the descriptions of their
 * vectors. The strings are independent of the C++ names, so renaming a member leaves the described
 * format alone, while editing a string changes it.
 */
#include "presentation/sprite_tools/clip_records.h"

#include <utility>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/type.h"

namespace Brackwood {

// Reads through int so that the range is tested before the narrowing cast: 70000 goes to
// node.Fail, where the cast alone would give 4464. An explicit specialization must be declared
// before a use that would instantiate it, so it stays above the descriptions of Id, Redirect and
// ClipDepth.
template <>
struct Codec<std::uint16_t> {
    static void Read(const Node& node, Scope, std::uint16_t& value) {
        const int number = Decode<int>(node);
        if (!std::in_range<std::uint16_t>(number)) node.Fail("expected a number from 0 to 65535");
        value = static_cast<std::uint16_t>(number);
    }
};

void FlashVec2Data::Describe(Type<FlashVec2Data>& type) {
    using Self = FlashVec2Data;
    type.Field("x", &Self::x).Field("y", &Self::y);
}

void FlashVec4Data::Describe(Type<FlashVec4Data>& type) {
    using Self = FlashVec4Data;
    type.Field("x", &Self::x).Field("y", &Self::y).Field("z", &Self::z).Field("w", &Self::w);
}

void FlashMatrixData::Describe(Type<FlashMatrixData>& type) {
    using Self = FlashMatrixData;
    type.Field("sc", &Self::sc).Field("sk", &Self::sk).Field("tr", &Self::tr);
}

void FlashBlendModeData::Describe(Type<FlashBlendModeData>& table) {
    using Self = FlashBlendModeData;
    table.Field("type", &Self::type);
}

void FlashColorTransData::Describe(Type<FlashColorTransData>& type) {
    using Self = FlashColorTransData;
    type.Field("mulColor", &Self::mulColor).Field("addColor", &Self::addColor);
}

void FlashBitmapData::Describe(Type<FlashBitmapData>& type) {
    using Self = FlashBitmapData;
    // Both rectangles are described in their stored form, as minimum and maximum rather than width
    // and height; SourceRect holds floats and TrimmedRect ints.
    type.Field("Id", &Self::Id)
        .Field("SpritePath", &Self::SpritePath)
        .Field("Redirect", &Self::Redirect)
        .Field("RealWidth", &Self::RealWidth)
        .Field("RealHeight", &Self::RealHeight)
        .Field("SourceRect", &Self::SourceRect)
        .Field("TrimmedRect", &Self::TrimmedRect);
}

// The parameter is spelled Brackwood::Type because the class has a member called Type, which hides
// the template in this parameter list.
void FlashInstanceData::Describe(Brackwood::Type<FlashInstanceData>& type) {
    using Self = FlashInstanceData;
    type.Field("Name", &Self::Name)
        .Field("ParentNamePath", &Self::ParentNamePath)
        .Field("ParentIdPath", &Self::ParentIdPath)
        .Field("Type", &Self::Type)
        .Field("ClipDepth", &Self::ClipDepth)
        .Field("Bitmap", &Self::Bitmap)
        .Field("Matrix", &Self::Matrix)
        .Field("BlendMode", &Self::BlendMode)
        .Field("ColorTrans", &Self::ColorTrans);
}

void FlashFrameData::Describe(Type<FlashFrameData>& type) {
    using Self = FlashFrameData;
    type.Field("Anchor", &Self::Anchor).Field("Labels", &Self::Labels).Field("Instances", &Self::Instances);
}

void FlashSymbolData::Describe(Type<FlashSymbolData>& type) {
    using Self = FlashSymbolData;
    type.Field("Name", &Self::Name).Field("Frames", &Self::Frames);
}

void FlashAssetData::Describe(Type<FlashAssetData>& type) {
    using Self = FlashAssetData;
    type.Field("FrameRate", &Self::FrameRate).Field("Symbols", &Self::Symbols).Field("Bitmaps", &Self::Bitmaps);
}

void SymbolReconstructor::Describe(Type<SymbolReconstructor>& type) {
    using Self = SymbolReconstructor;
    type.Field("symbolToReconstruct", &Self::symbolToReconstruct)
        .Field("spritesToSkip", &Self::spritesToSkip)
        .Field("wrongScaleMaterial", &Self::wrongScaleMaterial)
        .Field("normalMaterial", &Self::normalMaterial)
        .Field("skipSingleItemFrames", &Self::skipSingleItemFrames)
        .Field("jsonObject", &Self::jsonObject);
}

}  // namespace Brackwood
