/*
 * Checks the mood effects of the Storm scene: candle, lightning, overlay flicker and flash,
 * vignette, tint and light dip. The tests start an effect, follow a value over game time, often
 * through Watch and Spans, and then expect an exact resting value once the effect ends, is hidden
 * or is replaced.
 */
#include "engine/render/light_2d.h"
#include "engine/render/post_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "presentation/effects/image_flicker.h"
#include "presentation/effects/mood_enhancer.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class Mood : public testing::Test {
protected:
    Mood() { game.LoadScene("Storm"); }

    // Returns a reference, so that a test can set an image's colour as well as read it.
    Color& ColorOf(const char* image) { return game.Get<UIImage>(image)->color; }

    TestGame game;
};

TEST_F(Mood, ACandleWaversWithinItsRangesAndRestsWhenHidden) {
    const auto light = game.Get<Light2D>("Candle");
    // The second round shows that the candle starts again after being hidden, and from the same
    // base values.
    for (int showing = 0; showing < 2; ++showing) {
        game.Find("Night")->SetActive(true);
        // Dividing by the resting intensity gives a factor, so 0.92 to 1.06 stands for about 0.83
        // to 0.95.
        EXPECT_THAT(Watch(game, 20, [&] { return light->intensity / 0.9f; }), Spans(0.92, 1.06));
        EXPECT_THAT(Watch(game, 20, [&] { return light->outerRadius / 2.2f; }), Spans(0.98, 1.03));
        EXPECT_THAT(Watch(game, 5, [&] { return light->Owner()->LocalScale().y; }), Spans(1, 1.03));

        game.Find("Night")->SetActive(false);
        game.Wait(1);
        EXPECT_EQ(light->intensity, 0.9f);
        EXPECT_EQ(light->outerRadius, 2.2f);
        EXPECT_EQ(light->Owner()->LocalScale(), Vec3(1));
    }
}

TEST_F(Mood, LightningFlashesInFrozenTimeLeavesNothingAndComesBack) {
    const auto bolt = game.Get<SpriteRenderer>("Lightning");
    const auto light = game.Get<Light2D>("Moonlight");
    // The scale stays at zero throughout, so the flashes can't depend on scaled time.
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        game.Find("Night")->SetActive(true);
        EXPECT_THAT(Watch(game, 0.9, [&] { return bolt->color.a; }), Spans(0, 0));
        EXPECT_THAT(Watch(game, 40, [&] { return bolt->color.a / 0.8f; }), Spans(0, 0.85));
        EXPECT_THAT(Watch(game, 10, [&] { return light->intensity; }), Spans(0.5, 1));
        EXPECT_THAT(Watch(game, 10, [&] { return light->outerRadius; }), Spans(5, 5.75));

        // Hides the night in mid-flash, with bolt and moonlight both above rest, since that is
        // when something could be left behind.
        game.WaitUntil([&] { return bolt->color.a > 0 && light->intensity > 0.5f; });
        game.Find("Night")->SetActive(false);
        game.Wait(3);
        EXPECT_EQ(bolt->color.a, 0);
        EXPECT_EQ(light->intensity, 0.5f);
        EXPECT_EQ(light->outerRadius, 5);
    }
}

TEST_F(Mood, AFlickerEndsInvisibleAndCanBeUndoneAfterwards) {
    // A value other than zero, so that the restored alpha can be told from the zero on which the
    // flicker ends.
    ColorOf("Overlay").a = 0.3f;
    ImageFlicker::instance->DoFlicker(2);
    // Stops just short of the two seconds, because the drop to zero that follows lies outside the
    // range.
    EXPECT_THAT(Watch(game, 1.99, [&] { return ColorOf("Overlay").a; }), Spans(0.1, 0.75));
    EXPECT_NEAR(game.WaitUntil([&] { return ColorOf("Overlay").a == 0; }), 0.1, 0.02);
    game.Wait(1);
    ImageFlicker::instance->CancelFlicker();
    EXPECT_EQ(ColorOf("Overlay").a, 0.3f);
}

TEST_F(Mood, AWhiteFlashGivesTheOverlayItsColourBackHoweverItEnds) {
    const std::function<void(ImageFlicker&)> interruptions[] = {
        [](ImageFlicker&) {},
        [](ImageFlicker& overlay) { overlay.DoWhiteFlash(0); },
        [](ImageFlicker& overlay) { overlay.DoFlicker(0.5f, 2); },
        [](ImageFlicker& overlay) { overlay.LerpAlpha(0, 0.5f); },
    };
    for (const auto& interrupt : interruptions) {
        ImageFlicker::instance->DoWhiteFlash(0);
        EXPECT_EQ(ColorOf("Overlay"), kWhite);
        game.Step(2);
        interrupt(*ImageFlicker::instance);
        game.Wait(1);
        // Compares the whole colour and not just the alpha, since the flash turns the overlay
        // white.
        EXPECT_EQ(ColorOf("Overlay"), kClear);
    }
}

TEST_F(Mood, FadesReplaceEachOtherAndOnlyResetsWorkInNoTime) {
    const auto mood = MoodEnhancer::instance;
    const Color& tint = game.Get<PostVolume>()->colorAdjustments->colorFilter;
    // A fade to a colour in no time does nothing, whereas DisableColor and DisableVignette with 0
    // do take effect below.
    mood->LerpVignette(kRed, 0);
    EXPECT_EQ(ColorOf("Edges"), kClear);

    mood->LerpVignette(kRed, 1);
    mood->LerpSceneColor(kRed, 1);
    game.Wait(0.5);
    // Halfway through the fade the vignette has half its alpha, and the tint's green has fallen
    // from 1 to 0.5 on its way to red.
    EXPECT_NEAR(ColorOf("Edges").a, 0.5, 0.03);
    EXPECT_NEAR(tint.g, 0.5, 0.03);

    // The later fade must win. The wait outlasts the three-second disabling, which would clear the
    // vignette if it were still running.
    mood->DisableVignette(3);
    mood->LerpVignette(kWhite, 0.5f);
    mood->DisableColor(0);
    game.Wait(4);
    EXPECT_EQ(ColorOf("Edges"), kWhite);
    EXPECT_EQ(tint, kWhite);

    mood->DisableVignette(0);
    EXPECT_EQ(ColorOf("Edges"), kClear);
}

TEST_F(Mood, TheLightDipsAndRecovers) {
    MoodEnhancer::instance->BounceLight();
    // The Dip image rises to an alpha of 0.4 and is clear again within 0.7 seconds.
    EXPECT_THAT(Watch(game, 0.7, [&] { return ColorOf("Dip").a; }), Spans(0, 0.4));
    EXPECT_EQ(ColorOf("Dip"), kClear);
}

}  // namespace
}  // namespace Brackwood
