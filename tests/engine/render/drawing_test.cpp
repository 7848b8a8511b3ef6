/*
 * Draws small scenes with real graphics and checks chosen pixels, from sprite order and edges to
 * lines, overlays, render targets and the loading of pictures. Sprites show at 100 pixels to the
 * unit, so one of 100 pixels at the origin covers 50 to 150 on the screen. Most tests change one
 * thing at a time and look again, so each step builds on the state left by the one before. The
 * last test runs without graphics and checks what still works then.
 */
#include "drawing_fixture.h"
#include "engine/core/service.h"
#include "engine/render/baked_clip.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

using Drawing = DrawingFixture;

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenHierarchy) {
    const auto red = Show({50, 50, kRed});
    const auto green = Show({50, 50, kGreen});
    // With layer, order and depth equal, the object created later is on top.
    EXPECT_EQ(At(100, 100), kGreen);
    // Nearer to the camera at z -10 now wins. Below, the order beats this depth, and the layer in
    // turn beats the order.
    red->Owner()->SetPosition({0, 0, -1});
    EXPECT_EQ(At(100, 100), kRed);
    green->sortingOrder = 1;
    EXPECT_EQ(At(100, 100), kGreen);
    red->sortingLayer = 1;
    EXPECT_EQ(At(100, 100), kRed);
    red->SetEnabled(false);
    EXPECT_EQ(At(100, 100), kGreen);
    // One unit behind the camera, so it is not drawn.
    green->Owner()->SetPosition({0, 0, -11});
    EXPECT_EQ(At(100, 100), kNothing);
}

TEST_F(Drawing, FlipsTurnsAndTintsSprites) {
    // Red fills the quarter with low x and y, which is the lower left, pixels 50 to 100 each way.
    const auto corner = Show(Painted(100, [](int x, int y) { return x < 50 && y < 50 ? kRed : kBlue; }));
    EXPECT_EQ(At(75, 75), kRed);
    corner->flipX = true;
    EXPECT_EQ(At(125, 75), kRed);
    corner->flipY = true;
    EXPECT_EQ(At(125, 125), kRed);
    corner->Owner()->SetEulerAngles({0, 0, 90});
    // A quarter turn to the left takes the red corner from the upper right to the upper left.
    EXPECT_EQ(At(75, 125), kRed);

    camera->backgroundColor = {0, 1, 0, 1};
    corner->color = {0.5f, 1, 1, 0.5f};
    // Red is halved by the tint and again by its alpha, 255 / 4 or about 64. Half of the green
    // background shows through as 128.
    EXPECT_NEAR(At(75, 125).r, 64, 2);
    EXPECT_NEAR(At(75, 125).g, 128, 2);
}

TEST_F(Drawing, AWiderCameraShowsMoreOfTheWorldAndItsRaysMeetWhatItDraws) {
    Show({50, 50, kRed});
    camera->Owner()->SetLocalScale({2, 1, 1});
    // Only the width is stretched: the sprite shrinks to 25 pixels across but keeps its 50 pixels
    // of height.
    EXPECT_EQ(At(100, 120), kRed);
    for (int x = 100; x < 140; ++x) {
        const float across = camera->ScreenToRay({x + 0.5f, 100.5f}).origin.x;
        // One pixel is now 0.02 units. Pixel 112 has its centre at 12.5 * 0.02 = 0.25, right on
        // the sprite's edge, where either colour would do.
        if (std::abs(std::abs(across) - 0.25f) < 0.02f) continue;
        EXPECT_EQ(At(x, 100) == kRed, std::abs(across) < 0.25f) << x;
    }
    EXPECT_EQ(At(120, 100), kNothing);
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringeAndPatchesNoSeams) {
    camera->backgroundColor = kWhite;
    const auto disc = Show(Painted(600, [](int x, int y) {
        // The picture is transparent outside the disc. White on white must stay white, so any
        // black blended in from there shows as a darker rim.
        return glm::length(Vec2(x, y) - 300.0f) < 250 ? Pixel{255, 255, 255, 255} : Pixel{};
    }));
    for (const float scale : {0.07f, 0.313f, 1.7f}) {
        disc->Owner()->SetLocalScale(Vec3(scale));
        const Picture shot = game.Screenshot();
        EXPECT_GE(std::ranges::min(shot.Pixels(), {}, &Pixel::r).r, 253) << scale;
    }

    camera->backgroundColor = kBlack;
    disc->color.a = 0.5f;
    // The disc's radius is now about 153 pixels, more than the 141 from the centre to a corner, so
    // it covers the whole screen. Half of white on black is 128 everywhere; patches that
    // overlapped would give about 191, and a gap 0.
    disc->Owner()->SetLocalScale(Vec3(0.613f));
    const Picture shot = game.Screenshot();
    for (const Pixel& pixel : shot.Pixels()) ASSERT_NEAR(pixel.r, 128, 2);
}

TEST_F(Drawing, SmallSpritesAreSmoothedUnlessBiased) {
    const auto stripes = Show(Painted(400, [](int x, int) { return x / 2 % 2 == 0 ? kRed : kNothing; }));
    // Each stripe of two pixels becomes 0.3 pixels wide, so a smoothed sprite has an almost even
    // colour.
    stripes->Owner()->SetLocalScale(Vec3(0.15f));
    const auto spread = [&] {
        const Picture shot = game.Screenshot();
        // Reads 40 pixels of the middle row from x 80, well inside the sprite, which spans 70 to
        // 130.
        const auto [least, most] = std::ranges::minmax(std::span(&shot.At(80, 100), 40), {}, &Pixel::r);
        return most.r - least.r;
    };
    EXPECT_LT(spread(), 10);
    // A negative bias picks larger mip levels than the size calls for, so the stripes come through
    // again.
    stripes->sprite->GetTexture()->SetMipBias(-2);
    EXPECT_GT(spread(), 100);
}

TEST_F(Drawing, WrittenPixelsShow) {
    const Ref<Texture> texture = Show({50, 50, kRed})->sprite->GetTexture();
    EXPECT_EQ(At(100, 100), kRed);
    Picture pixels = texture->ReadPixels();
    pixels.At(25, 25) = kGreen;
    // The texture has already been drawn once, so the new pixels must replace those that the
    // device holds.
    texture->WritePixels(pixels);
    EXPECT_EQ(At(100, 100), kGreen);
}

TEST_F(Drawing, OverlayIsClippedAndShowsLateGlyphs) {
    const auto atlas = Texture::MakeCoverage(2, 2);
    Service<Graphics>().drawOverlay = [&](DrawList& list) {
        list.SetClip(Rect{{0, 0}, {20, 200}});
        list.AddQuad({.texture = atlas.get()}, {{0, 0}, {200, 200}}, {0, 1, 0, 1});
    };
    // Nothing is covered yet, so the quad is invisible, but this draw has already used the atlas.
    EXPECT_EQ(At(10, 190), kNothing);
    // Fills only the second row, which lies in the upper half of the quad. The lower half stays
    // empty, and x 30 stays outside the clip.
    atlas->WriteCoverage(0, 1, 2, 1, std::array<std::uint8_t, 2>{255, 255});
    EXPECT_EQ(At(10, 190), kGreen);
    EXPECT_EQ(At(10, 10), kNothing);
    EXPECT_EQ(At(30, 190), kNothing);
}

TEST_F(Drawing, LinesFollowTheirWidthCurveWithRoundEndsAndBends) {
    // The line's points are world positions, so moving its object to 5, 5 must not shift them.
    const auto line = Add<LineRenderer>({5, 5, 0});
    line->positions = {{-0.6f, 0, 0}, {0.6f, 0, 0}};
    line->materialColor = {1, 0, 0, 1};
    line->widthCurve = Curve::Linear({{0, 0.04f}, {1, 0.4f}});
    EXPECT_EQ(At(45, 100), kRed);
    // Near the thin end the line is about 0.055 wide, under 3 pixels to each side. Near the thick
    // end it is about 0.385, or 19 pixels to each side, so the same height is covered there.
    EXPECT_EQ(At(45, 110), kNothing);
    EXPECT_EQ(At(155, 110), kRed);
    // Without caps the line stops at its last point, pixel 160.
    EXPECT_EQ(At(170, 100), kNothing);

    line->SetWidth(0.21f);
    // Half the width is 10.5 pixels, so the edge runs through the middle of pixel 110 and covers
    // half of it.
    EXPECT_NEAR(At(100, 110).r, 128, 10) << "the edge is smooth";

    line->SetWidth(0.4f);
    // Ends and bends now get a radius of 20 pixels. Pixel 172, 88 is about 17 from the bend at
    // 160, 100 and is filled; 178, 82 is about 25 away and would be filled only by a pointed
    // corner.
    line->capVertices = line->cornerVertices = 6;
    line->positions.emplace_back(0.6f, 0.6f, 0);
    EXPECT_EQ(At(25, 100), kRed);
    EXPECT_EQ(At(160, 175), kRed);
    EXPECT_EQ(At(172, 88), kRed);
    EXPECT_EQ(At(178, 82), kNothing);
}

TEST_F(Drawing, AClipFrameIsDrawnWithItsRenderersProperties) {
    game.WriteAsset("data/clips.yaml", R"(
        BakedClip:
          Wave:
            sequences:
              - frames:
                  - mesh: {Mesh: {vertices: [[0, 0], [1, 0], [1, 1], [0, 1]], uv: [[0, 0], [1, 0], [1, 1], [0, 1]]}}
                    materials: [{Material: {shader: baked_clip, colors: {tint: [0, 0, 1]}}}])");
    const BakedClip::Frame frame = Assets::Load<BakedClip>("Wave")->sequences.at(0).frames.at(0);
    const auto renderer = Add<MeshRenderer>();
    renderer->Owner()->AddComponent<MeshFilter>()->mesh = frame.mesh;
    renderer->materials = frame.materials;
    // The unit square covers the upper right quarter of the screen and takes the material's blue
    // tint.
    EXPECT_EQ(At(150, 150), kBlue);
    EXPECT_EQ(At(50, 150), kNothing);

    // The renderer is given only a pointer, so the texture has to live until the screenshots are
    // taken.
    Texture yellow(Picture(1, 1, {255, 255, 0, 255}));
    renderer->properties.SetTexture(BakedClip::kMainTexture, &yellow);
    renderer->properties.SetColor(BakedClip::kTint, {0, 1, 1, 1});
    // The renderer's tint replaces the material's blue. Yellow times 0, 1, 1 leaves only green.
    EXPECT_EQ(At(150, 150), kGreen);

    // This black is fully opaque, so the mesh can vanish only if its alpha is read from the colour
    // of the texture.
    Texture black(Picture(1, 1, kNothing));
    renderer->properties.SetTexture(BakedClip::kAlphaTexture, &black);
    renderer->properties.SetFloat(BakedClip::kExternalAlpha, 1);
    EXPECT_EQ(At(150, 150), kNothing);
}

TEST_F(Drawing, ASplitViewShowsTwoCameras) {
    game.WriteAsset("data/split.yaml", R"(
        RenderTexture: {Left: {}, Right: {}}
        Material: {Split: {shader: split_view, floats: {_Invert: 0}}})");
    const Ref<Material> split = Assets::Load<Material>("Split");
    for (const auto& [name, property, color] :
         {std::tuple{"Left", "_TexA", Color{1, 0, 0, 1}}, std::tuple{"Right", "_TexB", Color{0, 0, 1, 1}}}) {
        const auto side = Add<Camera>();
        // Puts the side camera first among its siblings. Camera::Main must still give the
        // fixture's camera, which draws to the screen.
        side->Owner()->SetSiblingIndex(0);
        side->backgroundColor = color;
        side->targetTexture = Assets::Load<RenderTexture>(name);
        split->SetTexture(property, side->targetTexture);
    }
    Service<Graphics>().drawOverlay = [&](DrawList& list) {
        list.AddQuad({.material = split.Get()}, {{0, 0}, {200, 200}}, kWhite);
    };
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(At(50, 100), kRed);
    EXPECT_EQ(At(150, 100), kBlue);
    // Swaps the halves, so the left one now shows the second camera's blue.
    split->SetFloat("_Invert", 1);
    EXPECT_EQ(At(50, 100), kBlue);
}

TEST_F(Drawing, ARenderTargetLeavesTheDeviceWithTheSceneThatDrewIntoIt) {
    game.WriteAsset("data/target.yaml", "RenderTexture: {Aside: {}}");
    const auto side = Add<Camera>();
    side->targetTexture = Assets::Load<RenderTexture>("Aside");
    const Ref<RenderTexture> target = side->targetTexture;
    // Called for the drawing alone, which brings the target onto the device.
    At(100, 100);
    EXPECT_TRUE(target->IsResident());

    game.LoadSceneText("[{name: Eye, position: [0, 0, -10], components: [Camera: {orthographicSize: 1}]}]");
    At(100, 100);
    // The local reference still holds the target, so it is the end of its scene, not of its last
    // reference, that frees the device's memory.
    EXPECT_FALSE(target->IsResident());
}

TEST_F(Drawing, PicturesFollowTheCameraAndAreNeverMissing) {
    game.Machine().SetWantsPicture(true);
    // With no budget, a picture that is out of view has no claim to stay.
    Service<TextureStore>().budget = 0;
    const auto place = [&](const std::string& file, Pixel color, float x) {
        game.WriteAsset(file, Picture(64, 64, color).EncodePng());
        const auto renderer = Add<SpriteRenderer>({x, 0, 0});
        renderer->sprite = Assets::Load<Sprite>(file);
        return renderer;
    };
    const Ref<Texture> here = place("here.png", kRed, 0)->sprite->GetTexture();
    // At x 40 this is far outside a view that is two units wide.
    const Ref<Texture> there = place("there.png", kGreen, 40)->sprite->GetTexture();
    game.Step(3);
    EXPECT_TRUE(here->IsResident());
    EXPECT_FALSE(there->IsResident());

    camera->Owner()->SetPosition({40, 0, -10});
    // This is the first frame after the move, so a picture that was not resident must be loaded in
    // time for it.
    EXPECT_EQ(At(100, 100), kGreen);
    game.Step(3);
    EXPECT_FALSE(here->IsResident());
    camera->Owner()->SetPosition({0, 0, -10});
    EXPECT_EQ(At(100, 100), kRed);
}

TEST_F(Drawing, HiddenPicturesOfTheNextViewAreMadeReadyATenthOfASecondLater) {
    game.Machine().SetWantsPicture(true);
    game.WriteAsset("pose.png", Picture(64, 64, kRed).EncodePng());
    const auto pose = Add<SpriteRenderer>({40, 0, 0});
    pose->sprite = Assets::Load<Sprite>("pose.png");
    pose->Owner()->SetActive(false);
    // The hidden sprite lies in the view asked for, so its picture is wanted although nothing
    // draws it.
    Service<Graphics>().PrefetchAround({40, 0, -10});
    // So small a picture is decoded at once, but it waits its time like any other.
    game.Step(6);
    EXPECT_FALSE(pose->sprite->GetTexture()->IsResident());
    game.Step(1);
    EXPECT_TRUE(pose->sprite->GetTexture()->IsResident());
}

TEST_F(Drawing, ADamagedPictureIsOneErrorAndTheRestIsDrawn) {
    const std::string bytes = Picture(64, 64, kRed).EncodePng();
    // Without its last 30 bytes the file still begins like a PNG but cannot be decoded whole.
    game.WriteAsset("torn.png", bytes.substr(0, bytes.size() - 30));
    Show({50, 50, kGreen});
    Add<SpriteRenderer>()->sprite = Assets::Load<Sprite>("torn.png");
    // The torn sprite was created later and would lie on top, so green shows that it is skipped
    // without stopping the frame.
    EXPECT_EQ(At(100, 100), kGreen);
    EXPECT_TRUE(game.Logged("torn.png"));
    game.ClearLog();
    EXPECT_EQ(At(100, 100), kGreen);
}

TEST(WithoutGraphics, SpritesHaveSizesAndPixelsAndNothingIsDrawn) {
    TestGame game;
    game.LoadSceneText("[{name: Eye, components: [Camera: {}]}, {name: Room, art: fixtures/bedroom#room}]");
    const auto room = TestGame::Get<SpriteRenderer>("Room");
    // This art has 200 pixels to the unit, so its width in the world is its width in pixels
    // divided by 200.
    EXPECT_NEAR(room->WorldBounds().Size().x, room->sprite->PixelSize().x / 200, 0.01);
    EXPECT_EQ(room->sprite->GetTexture()->ReadPixels().Width(), room->sprite->PixelSize().x);
    // Must be harmless when there is no device to make pictures ready for.
    Service<Graphics>().PrefetchAround({});
    EXPECT_FALSE(Service<Graphics>().CaptureScreen());
}

}  // namespace
}  // namespace Brackwood
