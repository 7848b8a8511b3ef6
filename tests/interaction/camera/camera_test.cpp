/*
 * Drives the room's camera by drags, taps and direct calls, and checks which view it ends on and
 * how arrows, listeners, fallback views and screen shape behave on the way. Most tests load a room
 * that starts in the Bedroom or add a few objects to one, act, and call Rest() before looking,
 * because a change of view takes time to fade. Rig() reads the manager's instance at each call, so
 * it stays right after a scene is loaded again.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "interaction/camera/camera_node.h"
#include "interaction/camera/display_scaling.h"
#include "interaction/camera/pan_views.h"
#include "interaction/camera/view_listeners.h"
#include "interaction/input/interaction_manager.h"
#include "presentation/sprite_tools/clip_records.h"
#include "state/item_definition.h"
#include "state/serializer.h"
#include "support/room_test.h"

namespace Brackwood {
namespace {

class CameraRig : public RoomTest {
protected:
    static CameraManager2D& Rig() { return *CameraManager2D::instance; }
    static Ref<Camera2DView> Named(const char* view) { return TestGame::Get<Camera2DView>(view); }
};

TEST_F(CameraRig, ADragMustPassAQuarterOfTheWidthAndBeMostlySideways) {
    // On a screen 1280 wide a quarter is 320: exactly 320 is too little and 321 is enough. With
    // 321 sideways, 322 downwards is too steep, while an equal 321 still counts as sideways. The
    // case that changes the view comes last, since the others expect to start and stay in the
    // Bedroom.
    const std::pair<Vec2, const char*> cases[] = {
        {{320, 0}, "Bedroom"}, {{321, -322}, "Bedroom"}, {{0, -400}, "Bedroom"}, {{321, -321}, "Drive"}};
    LoadRoom();
    for (const auto& [travel, view] : cases) {
        game.Press({200, 650});
        game.MoveTo(Vec2(200, 650) + travel);
        game.Release();
        Rest();
        EXPECT_EQ(View(), view) << travel.x << " " << travel.y;
    }
}

TEST_F(CameraRig, AHotspotNeedsAShortStillTapOutsideACutscene) {
    LoadRoom();
    // Three presses that must each fail for one reason: held for 0.25 seconds, begun 50 pixels
    // away, made during a cutscene. The last one, 49 pixels in 0.05 seconds, goes through, so the
    // travel limit lies at 50.
    game.Drag("ToPortrait", "ToPortrait", 0.25);
    Rest();
    game.Drag(Spot("ToPortrait") + Vec2(50, 0), "ToPortrait", 0.05);
    Rest();
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Cutscene, true);
    TapAndRest("ToPortrait");
    EXPECT_EQ(View(), "Bedroom");

    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, true);
    game.Drag(Spot("ToPortrait") + Vec2(49, 0), "ToPortrait", 0.05);
    Rest();
    EXPECT_EQ(View(), "Portrait");
}

TEST_F(CameraRig, AChangeCanBeRedirectedOrCalledOffWhileItFades) {
    LoadRoom();
    std::vector<std::string> entered;
    // The listener asks for another view from inside the event. As `entered` ends up holding Drive
    // alone, that nested call must not raise the event again, or the listener would go on calling
    // itself.
    Rig().onViewChanged.Add(&Rig(), [&](Ref<Camera2DView> view) {
        entered.push_back(view->Name());
        Rig().SetCameraNode(Named("Attic"), E_ViewDirection::Forward, true);
    });

    game.Tap("ToPortrait");
    // An empty view calls the change off: no view is reported and the fade returns to clear.
    // Naming another view, as below, sends the running change there instead.
    Rig().SetNextView({});
    Rest();
    EXPECT_EQ(game.Get<UIImage>("Gameplay/Hud/Fade")->DrawnAlpha(), 0);
    game.Tap("ToPortrait");
    Rig().SetNextView(Named("Drive"));
    Rest();

    EXPECT_THAT(entered, testing::ElementsAre("Drive"));
}

TEST_F(CameraRig, ALockedSizeIsLeftAlone) {
    LoadRoom();
    // Locked before two changes of view, there and back, either of which could otherwise set the
    // size again.
    Rig().SetOrthographicSizeLocked(true);
    Camera::Main()->orthographicSize = 2.5f;
    TapAndRest("ToPortrait");
    TapAndRest("DownArrow");
    EXPECT_EQ(Camera::Main()->orthographicSize, 2.5f);
}

TEST_F(CameraRig, HidingAHeldArrowCancelsItsPreview) {
    LoadRoom();
    game.Press("LeftArrow");
    // The arrow vanishes under the finger, so the release has no arrow to land on. The preview
    // must still be undone and the mode go back to Interacting.
    game.Find("LeftArrow")->SetActive(false);
    game.Release();
    Rest();
    EXPECT_EQ(View(), "Bedroom");
    EXPECT_EQ(InteractionManager::instance->GetInteractionMode(), E_InteractionMode::Interacting);
}

TEST_F(CameraRig, AFlickeringArrowIsWholeAgainOnceAChangeStarts) {
    LoadRoom();
    const auto arrow = game.Get<UIImage>("UpArrow");
    Rig().FlickerArrowDirection(E_ViewDirection::Forward);
    // Asked for twice, so that one flicker begins over another. Both have to stop when the change
    // starts; the four looks 0.2 seconds apart would catch one that still ran and dimmed the
    // arrow.
    Rig().FlickerArrowDirection(E_ViewDirection::Forward);
    game.Wait(0.25);
    EXPECT_LT(arrow->DrawnAlpha(), 0.3f);

    game.Drag("LeftArrow", Spot::OnScreen(0.2f, 0.9f));
    for (int look = 0; look < 4; ++look) {
        game.Wait(0.2);
        EXPECT_EQ(arrow->DrawnAlpha(), 1);
    }
}

TEST_F(CameraRig, APanViewThatTheSceneOpensOnPansButNotBehindAMenu) {
    game.LoadSceneText(R"(
        - {prefab: gameplay, with: {startView: /Map}}
        - {name: Map, components: [{Camera2DPan2DView: {maxPanY: 1}}]}
    )");
    const auto map = game.Get<Camera2DPan2DView>("Map");
    // The drag goes 320 pixels left and 400 down. The first moves the camera 2 units right; at the
    // same rate the second would give 2.5 units, but maxPanY holds it at 1.
    game.Drag({800, 600}, {480, 200});
    Rest();
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->Owner()->Position()), Vec2(2, 1)), 0.02f);

    InteractionManager::instance->SetMenuActive(true);
    // As wide as the first drag, yet the target stays at 2 because the menu is open.
    game.Drag({800, 600}, {480, 600});
    EXPECT_NEAR(map->panTargetValue.x, 2, 0.01);
}

TEST_F(CameraRig, ListenersHearTheirViewAndFollowersComeAlong) {
    LoadRoomOf(R"(
        - {prefab: hotspot, name: Door, with: {to: /Yard}}
        - {name: Yard, position: [40, 0], components: [{Camera2DView: {downView: /View}}]}
        - name: Rain
          components:
            - FollowCameraOnViewChanged: {offset: [0, 1]}
            - OnViewChangedEvent: {camera2DView: /Yard, onViewChanged: [{target: Dog, call: SetActive, with: true}]}
        - {name: Dog, active: false}
    )");
    // Two visits show that the event comes at each entry and not just the first. Rain lands at
    // Yard's (40, 0) plus its offset of (0, 1).
    for (int visit = 0; visit < 2; ++visit) {
        TapAndRest("Door");
        EXPECT_TRUE(game.IsShown("Dog"));
        EXPECT_EQ(game.Find("Rain")->Position(), Vec3(40, 1, 0));
        // Dog is hidden by hand so that the way back to View can show that the listener stays
        // quiet for a view it does not name.
        game.Find("Dog")->SetActive(false);
        TapAndRest("DownArrow");
        EXPECT_FALSE(game.IsShown("Dog"));
    }
}

TEST_F(CameraRig, TheMorningEventComesOnceAndNotAfterALoadWithTheRazor) {
    for (const bool hasRazor : {false, true}) {
        game.Restart();
        LoadRoomOf(R"(
            - {name: Saves, components: [{Serializer: {}}]}
            - {prefab: hotspot, name: Door, with: {to: /View}}
            - {name: Morning, components: [{OnViewChangedMorningEvent: {camera2DView: /View, razor: RoomBar}}]}
        )");
        OnViewChangedMorningEvent& morning = *game.Get<OnViewChangedMorningEvent>();
        int raised = 0;
        morning.onViewChanged.Add(&morning, [&] { ++raised; });
        // The razor's state is set before onDataLoaded is raised, so a listener to the load
        // already finds it in place.
        morning.razor->SetStateIndex(hasRazor ? 1 : 0);
        Serializer::instance->onDataLoaded.Raise();

        TapAndRest("Door");
        TapAndRest("Door");
        EXPECT_EQ(raised, hasRazor ? 0 : 1);
    }
}

TEST_F(CameraRig, FallbackViewsAreFollowedButNotInCircles) {
    // Deep leads to Shut and Shut to Open, so the search has to take two steps. Loop names itself
    // and must end with no view instead of searching for ever.
    game.LoadSceneText(R"(
        - {name: Open, components: [{Camera2DView: {}}]}
        - {name: Shut, components: [{Camera2DView: {allowRestoreFromSave: false, loadFallbackView: /Open}}]}
        - {name: Deep, components: [{Camera2DView: {allowRestoreFromSave: false, loadFallbackView: /Shut}}]}
        - {name: Loop, components: [{Camera2DView: {allowRestoreFromSave: false, loadFallbackView: /Loop}}]}
    )");
    EXPECT_EQ(Named("Deep")->FindRestorableView(), Named("Open"));
    EXPECT_FALSE(Named("Loop")->FindRestorableView());
}

TEST_F(CameraRig, NarrowScreensKeepTheReferenceWidth) {
    LoadRoomOf("- {name: Lens, components: [{Camera: {orthographic: false, enabled: false}}, {ConstantFOV: {}}]}");
    EXPECT_EQ(game.Get<Camera>("Lens")->fieldOfView, 70);
    game.Resize(1024, 768);
    game.Step();
    // At 4:3 a half height of 2.9125 spans a half width of about 3.88. The lens likewise keeps 100
    // degrees across: tan(41.79) x 4/3 equals tan(50).
    EXPECT_NEAR(Camera::Main()->orthographicSize, 2.9125, 0.0001);
    EXPECT_FLOAT_EQ(game.Find("Vignette")->LocalScale().x, 1.28f);
    EXPECT_NEAR(game.Get<ConstantFOV>("Lens")->CalculateFieldOfView(), 83.58, 0.01);
}

TEST_F(CameraRig, TheVignetteFollowsTheWindowWhateverADesignersMarksSay) {
    LoadRoom();
    EXPECT_EQ(game.Get<DetectResize>("DesignersMarks")->vignette, game.Get<VignetteBehaviour>("Vignette"));
    EXPECT_FALSE(game.Get<SymbolReconstructor>("DesignersMarks")->skipSingleItemFrames);
    game.Resize(1024, 768);
    game.Step();
    EXPECT_FLOAT_EQ(game.Find("Vignette")->LocalScale().x, 1.28f);
    game.Tap("RightArrow");
    game.Wait(1.5);
    EXPECT_EQ(View(), "Garden");
}

TEST_F(CameraRig, ANodeTurnsItsChildHalfOfTheShorterWay) {
    game.LoadSceneText(
        "- {name: Node, components: [{CameraNode: {InitialRotation: [0, 30]}}], children: [{name: Arm}]}");
    // From 350 to 30 the shorter way is 40 degrees forward through 0. Half of that is 20, and 350
    // + 20 wraps to 10; halving the long way back would give 190.
    game.Find("Arm")->SetLocalEulerAngles({0, 350, 0});
    game.Get<CameraNode>("Node")->RotateRemote({});
    EXPECT_NEAR(game.Find("Arm")->LocalEulerAngles().y, 10, 0.01);
}

}  // namespace
}  // namespace Brackwood
