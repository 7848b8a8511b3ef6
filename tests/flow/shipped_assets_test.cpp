#include "engine/audio/audio_mixer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "menus/game_settings.h"
#include "menus/links/link_settings.h"
#include "menus/widgets/note_text_colors.h"
#include "presentation/audio/audio_event.h"
#include "state/item_definition.h"
#include "state/item_definition_registry.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

/// Every reference in the game's files resolves: a scene, prefab or data asset that names a missing object, asset,
/// drawing, piece, clip or term is an error at load, and any error fails a test.
TEST(ShippedAssets, EverySceneAndDataAssetLoadsWhole) {
    TestGame game;
    const Node scenes = Assets::Read("scenes/build_list.yaml");
    for (const Node& scene : scenes.List()) {
        SCOPED_TRACE(scene.Text());
        game.LoadScene(scene.Text());
        game.Step(2);
    }
    EXPECT_FALSE(Assets::LoadAll<AudioMixer>().empty());
    EXPECT_FALSE(Assets::LoadAll<GameSettings>().empty());
    EXPECT_FALSE(Assets::LoadAll<ItemDefinitionRegistrySO>().empty());
    EXPECT_FALSE(Assets::LoadAll<ItemDefinitionSO>().empty());
    EXPECT_FALSE(Assets::LoadAll<LinkSettings>().empty());
    EXPECT_FALSE(Assets::LoadAll<Material>().empty());
    EXPECT_FALSE(Assets::LoadAll<NoteTextColorPalette>().empty());
    EXPECT_FALSE(Assets::LoadAll<RenderTexture>().empty());
    EXPECT_FALSE(Assets::LoadAll<SimpleAudioEvent>().empty());
}

}  // namespace
}  // namespace Brackwood
