/*
 * Puts one frame of a baked clip on the object's mesh filter and renderer. LoadMesh looks up both
 * components, then sets mesh and materials, then the textures and tint. The setters for clip,
 * frame and tint merely store a value, so a change shows after the next LoadMesh.
 */
#include "presentation/sprite_tools/mesh_loader.h"

#include <stdexcept>

#include "engine/scene/type.h"

namespace Brackwood::ClipRuntime {

void MeshLoader::Describe(Type<MeshLoader>& type) {
    using Self = MeshLoader;
    type.Field("_clip", &Self::_clip)
        .Field("_frame", &Self::_frame)
        .Field("_tint", &Self::_tint)
        .Operation("SetClip", &Self::SetClip)
        .Operation("SetFrame", &Self::SetFrame)
        .Operation("SetTint", &Self::SetTint)
        .Operation("LoadMesh", &Self::LoadMesh);
}

void MeshLoader::LoadMesh() {
    _meshFilter = GetComponent<MeshFilter>();
    _meshRenderer = GetComponent<MeshRenderer>();
    // Comes before the step that throws without a clip, so a missing clip still takes the old mesh
    // and materials off the object.
    SetMesh();
    SetMaterialPropertyBlock();
}

// Looks at the first sequence alone. With five frames, 0 to 4 are valid and -1 or 5 gives null.
// The pointer leads into the clip's own list, so it must not outlive that list.
const BakedClip::Frame* MeshLoader::GetCurrentBakedFrame() const {
    if (!_clip || _clip->sequences.empty()) return nullptr;
    const auto& frames = _clip->sequences.front().frames;
    return _frame >= 0 && _frame < std::ssize(frames) ? &frames[_frame] : nullptr;
}

void MeshLoader::SetMesh() {
    // Both references are filled by LoadMesh; before that, this does nothing.
    if (!_meshFilter || !_meshRenderer) return;
    const BakedClip::Frame* frame = GetCurrentBakedFrame();
    _meshFilter->mesh = frame ? frame->mesh : nullptr;
    _meshRenderer->materials = frame ? frame->materials : std::vector<Ref<Material>>();
}

void MeshLoader::SetMaterialPropertyBlock() {
    if (!_clip) throw std::runtime_error("Clip is null");
    if (!_meshRenderer) return;

    const Ref<Texture> white = &Texture::White();
    const Ref<Texture> atlas = _clip->sprite ? _clip->sprite->GetTexture() : nullptr;
    const Ref<Texture> alpha = _clip->sprite ? _clip->sprite->alphaTexture : nullptr;
    PropertyBlock& block = _meshRenderer->properties;
    block.SetTexture(BakedClip::kMainTexture, atlas ? atlas : white);
    block.SetTexture(BakedClip::kAlphaTexture, alpha ? alpha : white);
    block.SetFloat(BakedClip::kExternalAlpha, alpha ? 1 : 0);
    block.SetColor(BakedClip::kTint, _tint);
}

}  // namespace Brackwood::ClipRuntime
