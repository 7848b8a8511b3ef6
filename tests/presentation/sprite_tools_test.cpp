/*
 * Tests the sprite tools in two ways: through their components inside a TestGame, and through the
 * command-line program started in a shell. The fixture writes one small atlas and a clip of two
 * quads, then loads the clip's mesh, which the baking tests take as their starting point. Results
 * are read back as pixels from the resources folder, and failures as exception messages or the
 * program's exit status.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/files.h"
#include "presentation/sprite_tools/clip_records.h"
#include "presentation/sprite_tools/mesh_loader.h"
#include "presentation/sprite_tools/mesh_to_sprite.h"
#include "presentation/sprite_tools/resource_path.h"
#include "presentation/sprite_tools/sprite_artifact_remover.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The alpha of 128 in kHalfBlue is what the blending and cleaning tests turn on.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kHalfBlue{0, 0, 255, 128};
constexpr Pixel kNone{};

// Four pixels square, under a quad one pixel square at its top right.
constexpr const char* kClip = R"(
BakedClip:
  Wave:
    sprite: atlas.png
    sequences:
      - frames:
          - materials: [{Material: {shader: baked_clip}}]
            mesh:
              Mesh:
                vertices: [[0, 2], [2, 2], [0, 0], [2, 0], [1.5, 2], [2, 2], [1.5, 1.5], [2, 1.5]]
                uv: [[0, 0], [0.5, 0], [0, 0.5], [0.5, 0.5], [0.75, 0.75], [0.875, 0.75], [0.75, 0.875], [0.875, 0.875]]
                triangles: [0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7]
)";

class SpriteTools : public testing::Test {
protected:
    void SetUp() override {
        Picture atlas(8, 8, kRed);
        atlas.At(0, 0) = kGreen;
        atlas.At(1, 2) = atlas.At(6, 7) = kHalfBlue;
        atlas.Save(ResourcesFolder() / "atlas.png");
        Files::WriteText(ResourcesFolder() / "data/wave.yaml", kClip);
        game.WriteAsset("data/wave.yaml", kClip);
        // Two levels up from the resolved clip is the folder that holds `data`, so the atlas lies
        // beside `data` here just as it does under ResourcesFolder().
        fs::path written = Assets::Resolve("data/wave.yaml").parent_path().parent_path();
        atlas.Save(written / "atlas.png");
        game.WriteAsset("data/library.yaml", R"(
            FlashSymbolData:
              Arm: {Frames: [{FlashFrameData: {Instances: [{FlashInstanceData: {ClipDepth: 65535, BlendMode: {type: Add}}}]}}]}
            FlashBitmapData:
              Overflowing: {Id: 65536}
        )");
        game.LoadSceneText(R"(
            - name: Bench
              components:
                - MeshFilter: {}
                - MeshRenderer: {}
                - MeshLoader: {_clip: Wave, _tint: [1, 0, 0, 1]}
                - MeshToSprite: {BigTexture: atlas.png}
                - SpriteArtifactRemover: {spritePath: edge}
        )");
        // LoadMesh fills the MeshFilter, whose mesh the tests below dereference without a check.
        loader = game.Get<ClipRuntime::MeshLoader>();
        loader->LoadMesh();
    }

    // Returns whether the program succeeded. A plain failure is a valid answer, but a status above
    // EXIT_FAILURE fails the test, so a program that the shell cannot find (127) or that dies from
    // a signal does not pass for one that refused.
    bool RunTool(const std::string& command, const std::string& arguments) const {
        const std::string line = fmt::format("{} {} '{}' {} >/dev/null 2>&1", SPRITE_TOOLS_PATH, command,
                                             game.DataFolder().string(), arguments);
        const int status = std::system(line.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= EXIT_FAILURE) << line;
        return status == 0;
    }

    TestGame game;
    Ref<ClipRuntime::MeshLoader> loader;
};

TEST_F(SpriteTools, TheLoaderShowsAFrameOrNothing) {
    const auto renderer = game.Get<MeshRenderer>();
    EXPECT_THAT(renderer->materials, testing::SizeIs(1));
    EXPECT_EQ(renderer->properties.GetFloat(BakedClip::kExternalAlpha), 0);
    EXPECT_EQ(renderer->properties.textures.at(BakedClip::kAlphaTexture).Get(), &Texture::White());
    EXPECT_EQ(renderer->properties.colors.at(BakedClip::kTint), (Color{1, 0, 0, 1}));

    // The clip has a single frame, number 0, so -1 and 1 lie on either side of it. They empty the
    // filter and the renderer without an error, unlike the missing clip below, which throws.
    for (const int frame : {-1, 1}) {
        loader->SetFrame(frame);
        loader->LoadMesh();
        EXPECT_FALSE(game.Get<MeshFilter>()->mesh);
        EXPECT_TRUE(renderer->materials.empty());
    }
    loader->SetClip({});
    EXPECT_THAT([&] { loader->LoadMesh(); }, ThrowsMessage<std::runtime_error>("Clip is null"));
}

TEST_F(SpriteTools, TheProgramBakesQuadsFlippedSeamlessAndInOrder) {
    ASSERT_TRUE(RunTool("bake", "Wave arm"));

    const Picture sprite = Picture::Load(ResourcesFolder() / "Sprites/arm/arm 1.png");
    ASSERT_EQ(glm::ivec2(sprite.Width(), sprite.Height()), glm::ivec2(4));
    // The large quad takes atlas rows 1 to 4 from its top row 3 down to row 0, so atlas pixel (1,
    // 2) lands on (1, 2). Nothing lies beneath it, and it comes out opaque with its colour
    // unchanged.
    EXPECT_EQ(sprite.At(1, 2), (Pixel{0, 0, 255, 255}));
    // Here the small quad lies over the red one, and alpha 128 blends the two: red keeps 255 * 127
    // / 255 = 127 and blue gets 128.
    EXPECT_EQ(sprite.At(3, 3), (Pixel{127, 0, 128, 255}));
    // A block is a row taller than its quad, so the atlas's first row lands just above the sprite.
    EXPECT_THAT(sprite.Pixels(), testing::Not(testing::Contains(kGreen)));

    EXPECT_FALSE(RunTool("bake", "Missing arm"));
    EXPECT_FALSE(RunTool("clean", "missing"));
}

TEST_F(SpriteTools, AMeshThatWillNotDoIsAnError) {
    Mesh& mesh = *game.Get<MeshFilter>()->mesh;
    const auto bake = [&] { game.Get<MeshToSprite>()->CreateSprite("arm"); };

    // With its corners on one point, the mesh has no extent to make a picture from.
    mesh.vertices.assign(8, Vec2(1));
    EXPECT_THAT(bake, ThrowsMessage<std::runtime_error>(HasSubstr("0 by 0")));
    // The corners still coincide, yet the atlas error is the one reported, so the texture
    // coordinates are checked before the size.
    mesh.uv.back().x = 1e9f;
    EXPECT_THAT(bake, ThrowsMessage<std::runtime_error>(HasSubstr("outside its atlas")));
    // Six corners do not divide into fours. Twelve do, but they would make three quads while the
    // triangles still describe two.
    for (const int corners : {6, 12}) {
        mesh.vertices.resize(corners);
        mesh.uv.resize(corners);
        EXPECT_THAT(bake, ThrowsMessage<std::runtime_error>(HasSubstr("not made of quads")));
    }
    // The folder has been made by now, since is_empty throws on a missing path, but no failed bake
    // may leave a picture in it.
    EXPECT_TRUE(fs::is_empty(ResourcesFolder() / "Sprites/arm"));
}

TEST_F(SpriteTools, TheProgramClearsFringesAndSpecksButKeepsSoftAreas) {
    Picture fringe(7, 3, kNone);
    // The half-clear pixel at (3, 1) touches the solid red one and is a fringe. Those at (5, 1)
    // and (6, 0) touch only each other, at a corner, and are a speck.
    fringe.At(2, 1) = kRed;
    fringe.At(3, 1) = fringe.At(5, 1) = fringe.At(6, 0) = kHalfBlue;
    fringe.Save(ResourcesFolder() / "fringe.png");
    Picture(4, 4, kHalfBlue).Save(ResourcesFolder() / "soft.png");

    ASSERT_TRUE(RunTool("clean", "fringe") && RunTool("clean", "soft"));

    fringe.At(3, 1) = fringe.At(5, 1) = fringe.At(6, 0) = kNone;
    EXPECT_TRUE(std::ranges::equal(Picture::Load(ResourcesFolder() / "fringe.png").Pixels(), fringe.Pixels()));
    EXPECT_EQ(std::ranges::count(Picture::Load(ResourcesFolder() / "soft.png").Pixels(), kHalfBlue), 16);
}

TEST_F(SpriteTools, NoNameLeadsOutOfTheResources) {
    const fs::path outside = game.DataFolder() / "outside";
    Picture(1, 1, kHalfBlue).Save(outside / "speck.png");
    fs::create_directory(ResourcesFolder() / "Sprites");
    fs::create_directory_symlink(outside, ResourcesFolder() / "Sprites/link");
    const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr("leads out"));

    // The paths below leave the folder by `..`, by a symbolic link, or by being absolute, which
    // makes fs::path's `/` drop whatever stood on its left.
    for (const char* name : {"../../outside", "link"}) {
        EXPECT_THAT([&] { game.Get<MeshToSprite>()->CreateSprite(name); }, refused);
    }
    const auto remover = game.Get<SpriteArtifactRemover>();
    for (const fs::path& name : {fs::path("../outside/speck"), outside / "speck", fs::path("Sprites/link/speck")}) {
        remover->spritePath = name.string();
        EXPECT_THAT([&] { remover->RemoveArtifact(); }, refused);
    }
}

TEST_F(SpriteTools, RecordsLoadWithTheirDefaultsAndWithinTheirRanges) {
    const auto instance = Assets::Load<FlashSymbolData>("Arm")->Frames.at(0)->Instances.at(0);
    // 65535 is the highest value in range and must survive, while the Id of 65536 below is one too
    // many and makes the whole record fail to load.
    EXPECT_EQ(instance->ClipDepth, 65535);
    EXPECT_EQ(instance->BlendMode.type, FlashBlendModeData::Types::Add);
    EXPECT_EQ(instance->Matrix.sc.y, 1);

    EXPECT_FALSE(Assets::Load<FlashBitmapData>("Overflowing"));
    EXPECT_TRUE(game.Logged("0 to 65535"));
}

}  // namespace
}  // namespace Brackwood
