/*
 * Checks small interface widgets on scenes written as YAML text inside the tests. Most tests hand
 * their objects to LoadCanvas, which runs one frame, then act with taps, pointer moves or direct
 * calls and read the result back from components, the log or the list of opened addresses. The
 * scene text decides what is tested: an entry may be empty, hidden, disabled or not interactable
 * on purpose, so tidying it can empty a test of its meaning.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "menus/menu_controller.h"
#include "menus/popup_panel.h"
#include "menus/widgets/dpi_scaler.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

/// `objects` is a list in flow style, without its brackets.
void LoadCanvas(TestGame& game, const std::string& objects) {
    // The text lands inside a flow list, so entries need commas between them and cannot use block
    // style. The step afterwards gives the components a first frame before the caller looks at
    // them.
    game.LoadSceneText("[{name: Canvas, components: [UICanvas: {}], children: [" + objects + "]}]");
    game.Step();
}

TEST(DPIScaler, ChoosesByDeviceAndNeverCompounds) {
    using enum OperatingSystem;
    const std::pair<SimulatedDevice, float> cases[] = {
        {{Android, {1920, 1080}, 420}, 1.5f}, {{IOS, {2048, 1536}, 264}, 1},
        {{Android, {2048, 1536}, 0}, 1.5f},   {{Linux, {1024, 768}}, 1},
        {{Linux, {1920, 1080}}, 1.45f},       {{Linux, {3840, 2160}}, 2}};
    for (const auto& [device, multiplier] : cases) {
        TestGame game({.device = device});
        // The tilde is YAML's null, so the list holds an entry without a scaler, which scaling has
        // to pass over.
        game.LoadSceneText(R"(
            - name: Canvas
              components: [UICanvas: {}, UIScaler: {}, DPIScaler: {dpiCanvasScalers: [., ~], dpiRectScalers: [Box]}]
              children: [{name: Box, components: [UIRect: {}]}]
        )");
        // The scene has already been loaded when this runs. If the factor were laid on top of an
        // earlier one, the first case would show 1.5 * 1.5 = 2.25 on the box and 800 / 2.25 =
        // 355.6 for the width, where 1.5 and 533.3 are expected.
        game.Get<DPIScaler>()->ApplyScaling();
        EXPECT_NEAR(game.Get<UIScaler>()->referenceResolution.x, 800 / multiplier, 0.1f);
        EXPECT_NEAR(game.Find("Box")->LocalScale().x, multiplier, 0.001f);
    }
}

TEST(Links, OnlyWebAddressesAreOpened) {
    // A case sets either opened or warning, and opened decides which branch checks it. The first
    // case shows an override beating the destination, and the third shows the Korean address being
    // passed over.
    const struct {
        const char* fields;
        const char* opened;
        const char* warning;
    } cases[] = {
        {"destination: Discord, overrideUrl: 'http://example.org/a'", "http://example.org/a", nullptr},
        {"destination: YouTube, walkthroughUrlTerm: Test/Video", "https://example.org/video", nullptr},
        {"destination: X, xKoreanUrl: 'https://example.org/ko'", "https://example.org/brackwood/x", nullptr},
        {"destination: WishlistLink", "https://example.org/brackwood/wishlist/google-play", nullptr},
        {"destination: YouTube", nullptr, "[OpenSocialLinkButton] URL is empty."},
        {"customUrl: 'file:///etc/passwd'", nullptr, "Not an http or https address"},
    };
    for (const auto& test : cases) {
        TestGame game({.device = {.system = OperatingSystem::Other}});
        // The blanks around the address are deliberate: the second case expects it to be opened
        // without them.
        game.WriteAsset("locales/test/en.yaml", "Test/Video: ' https://example.org/video '");
        // Doubled braces come out of the formatting as single ones, so the triple pair leaves the
        // case's fields wrapped in a YAML map.
        LoadCanvas(
            game,
            fmt::format("{{name: Link, components: [UIImage: {{}}, UIButton: {{}}, OpenSocialLinkButton: {{{}}}]}}",
                        test.fields));
        game.Tap("Link");
        if (test.opened) {
            EXPECT_THAT(game.OpenedUrls(), testing::ElementsAre(test.opened));
        } else {
            EXPECT_THAT(game.OpenedUrls(), testing::IsEmpty());
            EXPECT_TRUE(game.Logged(test.warning));
        }
    }
}

TEST(Links, ALocalisedAddressOpensOrIsMissed) {
    TestGame game;
    game.WriteAsset("locales/test/en.yaml", "Test/Video: https://example.org/video");
    LoadCanvas(game, R"(
        {name: Video, components: [UIRect: {position: [0, 100], size: [200, 50]}, UIImage: {},
                                   UIButton: {onClick: [call: OpenUrlLink.OpenUrl]}, OpenUrlLink: {urlTerm: Test/Video}]},
        {name: Blank, components: [UIRect: {size: [200, 50]}, UIImage: {},
                                   UIButton: {onClick: [call: OpenUrlLink.OpenUrl]}, OpenUrlLink: {}]})");
    // Both links are tapped before the list of addresses is read, so its single entry also proves
    // that the blank one opened nothing.
    for (const char* link : {"Video", "Blank"}) game.Tap(link);
    EXPECT_THAT(game.OpenedUrls(), testing::ElementsAre("https://example.org/video"));
    EXPECT_TRUE(game.Logged("[OpenUrlLink] URL is empty."));
}

TEST(MenuController, WarnsOfBadIdsAndOpensPanelsThatTheFileHides) {
    TestGame game;
    // The first entry gives no id, yet the expected warning calls 'Page' a duplicate, so an entry
    // without one goes by its panel's name. The second entry claims the same id for Other, which
    // must therefore stay hidden when Page is asked for.
    LoadCanvas(game, R"(
        {name: Menu, components: [MenuController: {panels: [{panel: Page}, {id: Page, panel: Other}]}]},
        {name: Page, active: false, components: [MenuPanel: {}]},
        {name: Other, components: [MenuPanel: {}]},
        {name: Popup, active: false, components: [ConfirmPopupPanel: {}]})");
    const auto menu = game.Get<MenuController>();

    menu->ShowPanel("Nowhere");
    menu->ShowPanel("Page");
    menu->OpenPopup(game.Get<PopupPanel>());
    game.Wait(0.3);

    EXPECT_TRUE(game.Logged("Duplicate panel id 'Page' on Menu. Only the first will be used."));
    EXPECT_TRUE(game.Logged("No panel registered for id 'Nowhere' on Menu."));
    EXPECT_TRUE(game.IsShown("Page") && game.IsShown("Popup") && !game.IsShown("Other"));
    EXPECT_EQ(game.Get<UIGroup>("Popup")->alpha, 1);
}

TEST(TextFitting, AGroupSharesItsSmallestSizeAndAnUnderlineItsWidth) {
    TestGame game;
    LoadCanvas(game, R"(
        {name: Short, components: [UIRect: {size: [200, 60]}, TextLabel: {text: Tea, fontSize: 36, wrap: false},
                                   ResizeToTextWidth: {textLabel: ., underline: Line, extraPadding: 10}]},
        {name: Long, components: [UIRect: {size: [200, 60]}, FontAutoSizePair: {texts: [Short, ., ~]},
                                  TextLabel: {text: Porridge and tea, fontSize: 36, wrap: false, enabled: false}]},
        {name: Line, components: [UIRect: {size: [1, 2]}]})");
    const auto brief = game.Get<TextLabel>("Short");

    EXPECT_LT(brief->FontSize(), 30);
    EXPECT_EQ(brief->FontSize(), game.Get<TextLabel>("Long")->FontSize());
    // The underline is measured at the asked size of 36, not at the shrunken one. If the text were
    // 40 wide at size 24, the line would be 40 * 36 / 24 + 10 = 70 wide. Long counts towards the
    // shared size even though its label is disabled.
    EXPECT_NEAR(game.Get<UIRect>("Line")->Size().x, brief->RenderedSize().x * 36 / brief->FontSize() + 10, 1);
}

TEST(Hover, TheBarSlidesOnWithoutBlinkingAndMovesWhileTimeStands) {
    TestGame game;
    LoadCanvas(game, R"(
        {name: Bar, components: [UIRect: {}, ButtonHighlightHoverTweener: {eligibleButtons: [Upper, Lower, Dead]}]},
        {name: Upper, components: [UIRect: {position: [0, 100], size: [200, 50]}, UIImage: {}, UIButton: {}]},
        {name: Lower, components: [UIRect: {position: [0, 40], size: [200, 50]}, UIImage: {}, UIButton: {},
                                   UIButtonHoverScale: {}]},
        {name: Dead, components: [UIRect: {position: [0, -90], size: [200, 50]}, UIImage: {},
                                  UIButton: {interactable: false}]})");
    const auto bar = game.Get<UIGroup>("Bar");
    // With game time stopped, the waits below pass in real time only, so a tween driven by scaled
    // time would never move the bar.
    Time::SetScale(0);

    game.MoveTo("Upper");
    game.Wait(0.4);
    // The pointer crosses empty space between the two buttons. Four frames after it reaches Lower
    // the bar must still be fully opaque, so leaving a button may not hide it at once.
    game.MoveTo(Spot::OnScreen(0.1f, 0.1f));
    game.MoveTo("Lower");
    game.Step(4);
    EXPECT_EQ(bar->alpha, 1);
    game.Wait(0.4);
    EXPECT_NEAR(bar->Owner()->LocalPosition().y, 40, 0.01f);
    EXPECT_FLOAT_EQ(game.Find("Lower")->LocalScale().x, 1.2f);

    // Dead is on the bar's list of eligible buttons but is not interactable, so the bar has to
    // fade out over it as it would over empty space.
    game.MoveTo("Dead");
    game.Wait(0.4);
    EXPECT_EQ(bar->alpha, 0);
}

TEST(Widgets, FollowASliderAPlatformAndASlotThatComesLate) {
    TestGame game;
    LoadCanvas(game, R"(
        {name: Slider, components: [UIImage: {}, UISlider: {maxValue: 10, value: 2.5},
                                    SliderFillAmountFromValue: {fillImage: .}]},
        {name: Itch, components: [PlatformObjectSetter: {targetPlatform: Itch}]},
        {name: PC, components: [PlatformObjectSetter: {targetPlatform: PC}]},
        {name: Slots},
        {name: Follower, components: [MatchTargetWorldPosition: {inventorySlotsRoot: Slots}]})");

    // The fill is the value as a share of the maximum, 2.5 / 10 = 0.25. A tap in the middle of the
    // slider then brings it to about a half.
    EXPECT_EQ(game.Get<UIImage>()->fillAmount, 0.25f);
    game.Tap("Slider");
    EXPECT_NEAR(game.Get<UIImage>()->fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(game.IsShown("PC") && !game.IsShown("Itch"));

    // Slots has no child when the scene loads, so the follower cannot settle its target once at
    // the start. It has to find the slot within a few frames of its creation.
    World::Create("Slot", game.Find("Slots"))->SetPosition({70, 80, 0});
    game.Step(3);
    EXPECT_EQ(game.Find("Follower")->Position(), Vec3(70, 80, 0));
}

}  // namespace
}  // namespace Brackwood
