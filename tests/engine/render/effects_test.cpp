/*
 * Checks full-screen effects, 2D lights and overlays by drawing a known two-colour picture and
 * reading pixels back. The fixture starts from neutral effects, so a test changes a setting and
 * compares the new pixels with the painted colours or with an earlier measurement. Column scans
 * find where the stripe has moved, and differences between neighbouring pixels measure grain.
 */
#include "drawing_fixture.h"
#include "engine/core/service.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/render/post_volume.h"

namespace Brackwood {
namespace {

/// A brown wall with a pale upright stripe right of the middle, under a volume whose effects are all neutral.
class Effects : public DrawingFixture {
protected:
    // The unequal channels let a change of saturation show on the wall, while the equal ones of
    // the stripe leave its red unmoved by saturation. All wall channels lie below 160 and all
    // stripe channels above it, which StripeEdge relies on.
    static constexpr Pixel kWall{100, 70, 50, 255};
    static constexpr Pixel kStripe{220, 220, 220, 255};

    // Member initialisers run before this body, so the volume already exists when Neutralise fills
    // it.
    Effects() {
        Show(StripedWall());
        Neutralise();
    }

    static Picture StripedWall() {
        return Painted(200, [](int x, int) { return x >= 160 && x < 180 ? kStripe : kWall; });
    }

    // Emplacing replaces whatever settings a test left behind with default ones, so a test can
    // call this again midway to start afresh.
    void Neutralise() {
        volume->vignette.emplace();
        volume->colorAdjustments.emplace();
        volume->chromaticAberration.emplace();
        volume->lensDistortion.emplace();
        volume->filmGrain.emplace();
    }

    /// Where the stripe begins in one channel.
    int StripeEdge(std::uint8_t Pixel::*channel) {
        const Picture shot = game.Screenshot();
        // Starts on the wall and walks right to the first column that reaches 160. With neutral
        // effects that is x = 160. The stripe must stay bright in the chosen channel, since the
        // loop has no other end of its own.
        int x = 100;
        while (shot.At(x, 100).*channel < 160) ++x;
        return x;
    }

    int Roughness(int x) {
        const Picture shot = game.Screenshot();
        int sum = 0;
        // Adds up the steps in red between vertical neighbours: a flat column gives 0, and 199
        // pairs differing by 3 would give 597.
        for (int y = 1; y < 200; ++y) sum += std::abs(shot.At(x, y).r - shot.At(x, y - 1).r);
        return sum;
    }

    Ref<PostVolume> volume = Add<PostVolume>();
};

TEST_F(Effects, ColourAdjustmentsMoveEachWay) {
    struct Case {
        const char* name;
        ColorAdjustments settings;
        glm::ivec3 wall;  // the signs of the changes in red, blue, and of the stripe's red
    };
    const Case cases[] = {
        {"neutral", {}, {0, 0, 0}},
        {"brighter", {.postExposure = 1}, {1, 1, 1}},
        {"darker", {.postExposure = -2.5f}, {-1, -1, -1}},
        {"more contrast", {.contrast = 40}, {-1, -1, 1}},
        {"less contrast", {.contrast = -40}, {1, 1, -1}},
        {"richer", {.saturation = 80}, {1, -1, 0}},
        {"grey", {.saturation = -100}, {-1, 1, 0}},
        {"red filter", {.colorFilter = {1, 0.5f, 0.5f, 1}}, {0, -1, 0}},
        {"grey and dark", {.saturation = -100, .colorFilter = {0.2f, 0.2f, 0.2f, 1}}, {-1, -1, -1}},
    };
    for (const Case& test : cases) {
        volume->colorAdjustments = test.settings;
        const Pixel wall = At(50, 100);
        const glm::ivec3 change(wall.r - kWall.r, wall.b - kWall.b, At(170, 100).r - kStripe.r);
        // Integer division drops changes smaller than 3, so rounding noise counts as no change. A
        // wall red of 102 gives 2 / 3 = 0, while 130 gives 10 and the sign 1.
        EXPECT_EQ(glm::sign(change / 3), test.wall) << test.name;
    }
}

TEST_F(Effects, TheVignetteColoursTheCornersOnly) {
    volume->vignette->intensity = 0.4f;
    const int dimmed = At(2, 2).r;
    EXPECT_LT(dimmed, kWall.r - 20);
    volume->vignette->intensity = 1;
    EXPECT_LT(At(2, 2).r, dimmed - 20);
    // Even at full intensity the centre must keep its exact colour.
    EXPECT_EQ(At(100, 100), kWall);
    volume->vignette->color = kWhite;
    EXPECT_GT(At(2, 2).r, 200);
}

TEST_F(Effects, LensesBendAndPartThePicture) {
    const int edge = StripeEdge(&Pixel::g);
    volume->lensDistortion->intensity = 0.35f;
    EXPECT_GT(StripeEdge(&Pixel::g), edge + 2);
    volume->lensDistortion->intensity = -0.35f;
    EXPECT_LT(StripeEdge(&Pixel::g), edge - 2);

    // Clears the lens distortion, so the edges below can be compared with the one measured under
    // neutral effects.
    Neutralise();
    volume->chromaticAberration->intensity = 1;
    EXPECT_GT(StripeEdge(&Pixel::r), edge);
    // Green stays in place as the reference, while red moves right and blue moves left.
    EXPECT_EQ(StripeEdge(&Pixel::g), edge);
    EXPECT_LT(StripeEdge(&Pixel::b), edge);
}

TEST_F(Effects, AreDrawnAgainInTheNextScene) {
    game.WriteAsset("stripe.png", StripedWall().EncodePng());
    const std::string scene =
        "[{name: Eye, position: [0, 0, -10], components: [Camera: {orthographicSize: 1}]},"
        " {name: Wall, components: [SpriteRenderer: {sprite: stripe.png}]},"
        " {name: Mood, components: [PostVolume: {chromaticAberration: {intensity: 1}}]}]";
    // The second load shows that the effect survives the replacement of a scene that already used
    // it.
    for (int load = 0; load < 2; ++load) {
        game.LoadSceneText(scene);
        EXPECT_GT(StripeEdge(&Pixel::r), StripeEdge(&Pixel::g)) << "load " << load;
    }
}

TEST_F(Effects, GrainMovesAndItsResponseSparesWhatIsBright) {
    EXPECT_EQ(Roughness(50), 0);
    volume->filmGrain = {.intensity = 0.3f, .response = 0};
    const int faint = Roughness(50);
    // Taken at response 0 as the baseline for the same bright column at response 1.
    const int onStripe = Roughness(170);
    EXPECT_GT(faint, 500);
    volume->filmGrain->response = 1;
    EXPECT_LT(Roughness(170), onStripe / 4);

    volume->filmGrain = {.intensity = 1, .response = 0};
    const int strong = Roughness(50);
    EXPECT_GT(strong, 2 * faint);
    // A new frame must bring a new grain pattern, hence a different sum.
    game.Step();
    EXPECT_NE(Roughness(50), strong);
}

TEST_F(Effects, LightsAddToTheGlobalLightWithinTheirRadius) {
    const auto candle = Add<Light2D>();
    candle->intensity = 0.5f;
    candle->outerRadius = 0.5f;
    // The candle adds to full light: 100 * (1 + 0.5) = 150. The point 60 pixels to the left lies
    // outside radius 0.5 but inside radius 1.
    EXPECT_NEAR(At(100, 100).r, 150, 3);
    EXPECT_EQ(At(40, 100), kWall);
    candle->outerRadius = 1;
    EXPECT_GT(At(40, 100).r, kWall.r + 5);

    const auto night = Add<Light2D>();
    night->kind = Light2D::Kind::Global;
    night->intensity = 0.3f;
    candle->intensity = 1.2f;
    candle->color = {1, 1, 0, 1};
    // The global light now sets the base: 100 * 0.3 = 30 in the corner. At the centre red gets 0.3
    // + 1.2 = 1.5, hence 150, and blue gets nothing from the yellow candle, hence 50 * 0.3 = 15.
    EXPECT_NEAR(At(2, 2).r, 30, 2);
    EXPECT_NEAR(At(100, 100).r, 150, 6);
    EXPECT_NEAR(At(100, 100).b, 15, 2);

    candle->SetEnabled(false);
    night->intensity = 2;
    EXPECT_NEAR(At(100, 100).r, 200, 2);
}

TEST_F(Effects, SpareTheOverlayAndCanBeSwitchedOff) {
    volume->colorAdjustments->saturation = -100;
    Service<Graphics>().drawOverlay = [](DrawList& list) { list.AddQuad({}, {{0, 0}, {9, 9}}, {1, 0, 0, 1}); };
    // Full desaturation would turn this quad grey if the overlay passed through the effects.
    EXPECT_EQ(At(5, 5), kRed);
    volume->SetEnabled(false);
    EXPECT_EQ(At(100, 100), kWall);

    volume->SetEnabled(true);
    Add<Light2D>();
    camera->showEffects = false;
    EXPECT_EQ(At(100, 100), kWall);
}

TEST_F(Effects, LowQualityKeepsThePictureAndASharpOverlay) {
    Screen::SetQualityLevel(0);
    Service<Graphics>().drawOverlay = [](DrawList& list) { list.AddQuad({}, {{5, 5}, {6, 6}}, {1, 0, 0, 1}); };
    EXPECT_NEAR(StripeEdge(&Pixel::g), 160, 2);
    EXPECT_EQ(At(5, 5), kRed);
    // The quad is one pixel wide, so an overlay drawn at a coarser resolution would spill into
    // this neighbour.
    EXPECT_EQ(At(6, 5), kWall);
}

}  // namespace
}  // namespace Brackwood
