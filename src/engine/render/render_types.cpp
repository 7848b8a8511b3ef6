#include "engine/render/render_types.h"

#include "engine/render/baked_clip.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/post_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<LineRenderer>("LineRenderer")
        .Add<MeshFilter>("MeshFilter")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<Light2D>("Light2D")
        .Add<PostVolume>("PostVolume")
        .Add<Mesh>("Mesh")
        .Add<Material>("Material")
        .Add<RenderTexture>("RenderTexture")
        .Add<BakedClip>("BakedClip");
}

}  // namespace Brackwood
