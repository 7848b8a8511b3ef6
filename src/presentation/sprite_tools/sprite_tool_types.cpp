/*
 * Lists the asset and component types of the sprite tools for the type registry, under the names
 * given as strings.
 */
#include "presentation/sprite_tools/sprite_tool_types.h"

#include "engine/scene/type_registry.h"
#include "presentation/sprite_tools/clip_records.h"
#include "presentation/sprite_tools/mesh_loader.h"
#include "presentation/sprite_tools/mesh_to_sprite.h"
#include "presentation/sprite_tools/sprite_artifact_remover.h"

namespace Brackwood {

void RegisterSpriteToolTypes(TypeRegistry& registry) {
    // The small value structs are absent because they are neither assets nor components but live
    // inside the records. MeshLoader is entered without its ClipRuntime namespace, so its name
    // must not clash with another type's.
    registry.Add<FlashAssetData>("FlashAssetData")
        .Add<FlashSymbolData>("FlashSymbolData")
        .Add<FlashFrameData>("FlashFrameData")
        .Add<FlashInstanceData>("FlashInstanceData")
        .Add<FlashBitmapData>("FlashBitmapData")
        .Add<SymbolReconstructor>("SymbolReconstructor")
        .Add<ClipRuntime::MeshLoader>("MeshLoader")
        .Add<MeshToSprite>("MeshToSprite")
        .Add<SpriteArtifactRemover>("SpriteArtifactRemover");
}

}  // namespace Brackwood
