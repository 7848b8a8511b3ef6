/*
 * Checks how strong each jumpscare gets, how long it lasts and that it puts the picture, camera,
 * overlay and time scale back. A table gives each scare's starting method and peaks, and the tests
 * play its rows alone or cut one short with another, with ExpectAllAtRest as the common measure of
 * a clean end. The last test uses a room with a managed camera, where a scare must also give up
 * its lock on the camera size.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "interaction/camera/camera_manager_2d.h"
#include "presentation/effects/jumpscare_fx_controller.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

using Scares = JumpscareFXController;

class Jumpscare : public testing::Test {
protected:
    Jumpscare() { Load(); }

    // Tests call this again in mid-run, and the references have to be fetched anew each time
    // because they belong to the scene just loaded.
    void Load() {
        game.LoadScene("Storm");
        scares = game.Get<Scares>();
        volume = game.Get<PostVolume>();
        camera = Camera::Main();
    }

    float AlphaOf(const char* image) { return game.Get<UIImage>(image)->color.a; }

    // The Edges vignette is left out, since some scares leave it dark. The comparisons are exact,
    // so values have to be put back and not merely come close.
    void ExpectAllAtRest() {
        EXPECT_EQ(volume->colorAdjustments->postExposure, 0);
        EXPECT_EQ(volume->colorAdjustments->contrast, 0);
        EXPECT_EQ(volume->colorAdjustments->saturation, 0);
        EXPECT_EQ(volume->chromaticAberration->intensity, 0);
        EXPECT_EQ(volume->lensDistortion->intensity, 0);
        EXPECT_EQ(volume->filmGrain->intensity, 0);
        EXPECT_EQ(volume->filmGrain->response, FilmGrain().response);
        EXPECT_EQ(camera->orthographicSize, 2.4f);
        EXPECT_EQ(camera->Owner()->LocalPosition(), Vec3(0, 0, -10));
        EXPECT_EQ(camera->Owner()->LocalScale(), Vec3(1));
        EXPECT_EQ(game.Get<UIImage>("Overlay")->color, kClear);
        EXPECT_EQ(Time::Scale(), 1);
    }

    TestGame game;
    Ref<Scares> scares;
    Ref<PostVolume> volume;
    Ref<Camera> camera;
};

/// How far each effect strays, and what is left.
struct Scare {
    const char* name;
    // A pointer to member lets one constant table serve whichever controller the latest Load has
    // found.
    void (Scares::*play)();
    float seconds;
    // Signed peaks measured from rest at zero. An exposure of -2.5 is a darkening, and a peak left
    // at 0 means that the effect stays at rest.
    float exposure = 0, contrast = 0, saturation = 0, chromatic = 0, shake = 0;
    /// How much wider the camera sees.
    float wobble = 0;
    // Whether the overlay rises above half alpha at some moment.
    bool overlay = true;
    // Alpha of the Edges image half a second after the scare has ended.
    float vignetteLeft = 0;
};

constexpr Scare kScares[] = {
    {"extreme", &Scares::PlayExtremeJumpscare, 5, -2.5f, 40, 0, 1, 0.375f, 0.11f},
    {"burn", &Scares::PlaySaturatedBurnJumpscare, 4, 1.5f, 35, 80, 0.9f, 0.25f, 0.08f},
    {"white flash", &Scares::DistortedWhiteFlash, 3, 3, 25, 0, 0.9f, 0.3f, 0.064f},
    {"tear", &Scares::PlayRealityTearJumpscare, 0.8f, 0, 0, 0, 1, 0.25f, 0.05f, true, 1},
    {"suffocation", &Scares::PlaySuffocationJumpscare, 4.5f, -2.5f, 0, -80, 0, 0.125f, 0, false},
    {"freeze", &Scares::PlayFreezeFrameJumpscare, 1.5f, 0, 0, 0, 1, 0.35f, 0.064f},
    {"colour switch", &Scares::PlayColorSwitchJumpscare, 5.2f, 0, 0, -100, 0, 0.45f, 0, true, 1},
};

TEST_F(Jumpscare, EachHasItsOwnPeaksAndLeavesAtMostADarkVignette) {
    for (const Scare& scare : kScares) {
        SCOPED_TRACE(scare.name);
        Load();
        (*scares.*scare.play)();
        // The closing reset shows by taking this tint away.
        volume->colorAdjustments->colorFilter = kBlack;

        Span exposure, contrast, saturation, chromatic, grain, shake, wobble, overlay;
        // The condition doubles as a probe: each time it is checked it records all the effects,
        // until the filter turns white again and gives the scare's length.
        const double seconds = game.WaitUntil([&] {
            exposure.Take(volume->colorAdjustments->postExposure);
            contrast.Take(volume->colorAdjustments->contrast);
            saturation.Take(volume->colorAdjustments->saturation);
            chromatic.Take(volume->chromaticAberration->intensity);
            grain.Take(volume->filmGrain->intensity);
            shake.Take(glm::length(Vec2(camera->Owner()->LocalPosition())));
            // The half height seen at distance 10, divided by the orthographic size, is 1 for an
            // undistorted view, so 1.11 counts as a wobble of 0.11.
            wobble.Take(camera->HalfSizeAt(10).y / camera->orthographicSize - 1);
            overlay.Take(AlphaOf("Overlay"));
            return volume->colorAdjustments->colorFilter == kWhite;
        });
        // Rest is one end of the range: a peak of -80 gives -80 to 0, and a peak of 40 gives 0 to
        // 40.
        const auto upTo = [](float peak) { return Spans(std::min(peak, 0.f), std::max(peak, 0.f)); };
        EXPECT_NEAR(seconds, scare.seconds, 0.06);
        EXPECT_THAT(exposure, upTo(scare.exposure));
        EXPECT_THAT(contrast, upTo(scare.contrast));
        EXPECT_THAT(saturation, upTo(scare.saturation));
        EXPECT_THAT(chromatic, upTo(scare.chromatic));
        EXPECT_THAT(grain, upTo(1));
        EXPECT_THAT(shake, upTo(scare.shake));
        EXPECT_THAT(wobble, upTo(scare.wobble));
        EXPECT_EQ(overlay.most > 0.5f, scare.overlay);

        game.Wait(0.5);
        ExpectAllAtRest();
        EXPECT_EQ(AlphaOf("Edges"), scare.vignetteLeft);
    }
}

TEST_F(Jumpscare, AnyScareMayCutAnyOtherShortWithoutLeavingATrace) {
    for (const Scare& first : kScares) {
        for (const Scare& second : kScares) {
            // The second scare comes early, a little later, or at 4 seconds, when the 0.8-second
            // tear is long over but the 5-second extreme scare is still running.
            for (const double after : {0.1, 0.35, 4.0}) {
                SCOPED_TRACE(fmt::format("{} {} s into {}", second.name, after, first.name));
                (*scares.*first.play)();
                game.Wait(after);
                (*scares.*second.play)();
                // Outlasts the longest scare in the table, which takes 5.2 seconds.
                game.Wait(6);
                ExpectAllAtRest();
                // All 147 combinations share one scene, so a trace left by one could make the
                // following ones fail too.
                if (HasFailure()) return;
            }
        }
    }
}

TEST_F(Jumpscare, TheFreezeLastsAQuarterSecondOrUntilTheSceneEnds) {
    scares->PlayFreezeFrameJumpscare();
    game.WaitUntil([] { return Time::Scale() == 0; });
    EXPECT_NEAR(game.WaitUntil([] { return Time::Scale() == 1; }), 0.25, 0.02);

    scares->PlayFreezeFrameJumpscare();
    game.WaitUntil([] { return Time::Scale() == 0; });
    // Loads the scene while time stands still, when the freeze can no longer run to its own end.
    Load();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(JumpscareInARoom, AColourSwitchGivesTheCameraBackHoweverItEnds) {
    // The colour switch is left to finish, cut short by another scare, disabled, or has its object
    // deactivated.
    const std::function<void(Scares&)> endings[] = {
        [](Scares&) {},
        [](Scares& scares) { scares.PlayRealityTearJumpscare(); },
        [](Scares& scares) { scares.SetEnabled(false); },
        [](Scares& scares) { scares.Owner()->SetActive(false); },
    };
    TestGame game;
    for (const auto& end : endings) {
        game.LoadSceneText(R"(
            - {prefab: gameplay, with: {startView: /Hall}}
            - {name: Hall, components: [{Camera2DView: {}}]}
        )");
        game.Wait(0.5);
        const float size = Camera::Main()->orthographicSize;
        game.Get<Scares>()->PlayColorSwitchJumpscare();
        game.Wait(3);
        // Shows that the scare really holds the camera when the ending comes. Otherwise the checks
        // below would pass for one that never touched it.
        EXPECT_TRUE(CameraManager2D::instance->lockOrthographicSize);
        EXPECT_LT(Camera::Main()->orthographicSize, size * 0.95f);

        end(*game.Get<Scares>());
        game.Wait(3);
        EXPECT_FALSE(CameraManager2D::instance->lockOrthographicSize);
        EXPECT_EQ(Camera::Main()->orthographicSize, size);
        EXPECT_EQ(game.Get<PostVolume>()->colorAdjustments->saturation, 0);
        EXPECT_EQ(game.Get<UIImage>("Gameplay/Mood/Veils/Overlay")->color.a, 0);
    }
}

}  // namespace
}  // namespace Brackwood
