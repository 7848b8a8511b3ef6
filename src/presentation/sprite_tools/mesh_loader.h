#pragma once

#include "engine/core/component.h"
#include "engine/render/baked_clip.h"

namespace Brackwood::ClipRuntime {

/// Shows one frame of a baked clip, still, through the mesh filter and renderer on its object.
class MeshLoader : public Component {
public:
    static void Describe(Type<MeshLoader>& type);

    /// Shows what the three properties now say. Throws without a clip.
    void LoadMesh();
    void SetMesh();
    /// Throws without a clip.
    void SetMaterialPropertyBlock();
    /// Null when the clip's first sequence has no such frame.
    const BakedClip::Frame* GetCurrentBakedFrame() const;

    Ref<BakedClip> Clip() const { return _clip; }
    void SetClip(Ref<BakedClip> clip) { _clip = clip; }
    int Frame() const { return _frame; }
    void SetFrame(int frame) { _frame = frame; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

private:
    Ref<BakedClip> _clip;
    int _frame = 0;
    Color _tint = kWhite;
    Ref<MeshFilter> _meshFilter;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace Brackwood::ClipRuntime
