/*
 * Follows a press from the pointer to its meaning: first the raw events with their duration and
 * distance, then the object the ray finds, then the action the manager decides on from the mode
 * and the kind of object. The fixture builds a room with differing targets and records the last
 * action reported, and Decide() taps one of them and returns it. Tests of rays and facing load a
 * smaller room of their own over that one.
 */
#include "engine/ui/ui_image.h"
#include "interaction/camera/camera_node.h"
#include "interaction/input/camera_raycast.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/interactable_base.h"
#include "support/room_test.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

class Presses : public RoomTest {
protected:
    Presses() {
        // Screen stands a unit behind Screened, yet a tap there gives Rotate, while Flat, the same
        // button without a screen, gives Interact: a 3D collider is taken before a 2D one whatever
        // their depth. Node is a plain button too, but its layer keeps it from answering.
        LoadRoomOf(R"(
            - {name: Button, position: [-3, 1], components: [{BoxCollider: {}}, {ButtonInteractable: {}}]}
            - {name: Hotspot, position: [-1.5, 1], components: [{BoxCollider: {}}, {ChangeCameraView2D: {}}]}
            - {name: Place, position: [0, 1], components: [{BoxCollider: {}}, {PlaceInteractable: {}}]}
            - {name: Trigger, position: [1.5, 1], components: [{BoxCollider: {}}, {TriggerOnClicked: {}}]}
            - {name: Flat, position: [-3, -1], components: [{BoxCollider2D: {}}, {ButtonInteractable: {}}]}
            - {name: Screened, position: [-1.5, -1], components: [{BoxCollider2D: {}}, {ButtonInteractable: {}}]}
            - {name: Screen, position: [-1.5, -1, 1], components: [{BoxCollider: {}}]}
            - {name: Node, position: [0, -1], layer: 10, components: [{BoxCollider: {}}, {ButtonInteractable: {}}]}
            - {name: Zoom, position: [1.5, -1], components: [{BoxCollider: {}}, {ZoomInteractable: {}}]}
        )");
        manager = InteractionManager::instance;
        manager->onActionDetermined.Add(manager.Get(),
                                        [this](E_Action action, Ref<InteractableBase>) { decided = action; });
    }

    // Clears the last action first, so that a tap which leads to none gives an empty result and
    // not the one before. The pause keeps this tap apart from the next, since two taps in a row
    // make a double.
    std::optional<E_Action> Decide(const char* object) {
        decided.reset();
        game.Tap(object);
        game.Wait(0.3);
        return decided;
    }

    Ref<InteractionManager> manager;
    std::optional<E_Action> decided;
};

TEST_F(Presses, AreReportedWithDoublesDurationAndDistance) {
    InputProcessor& input = *InputProcessor::instance;
    std::vector<std::string> heard;
    input.onProcessClick.Add(&input, [&] { heard.emplace_back("press"); });
    input.onDoubleClick.Add(&input, [&] { heard.emplace_back("double"); });
    input.onClickRelease.Add(&input, [&](Vec2, float duration, float distance) {
        heard.push_back(fmt::format("up {:.1f} {:.0f}", duration, distance));
    });

    game.Tap({100, 100});
    game.Press({500, 100});
    // The pointer has jumped 400 pixels since the last press, but a new press starts from no
    // movement.
    EXPECT_EQ(input.GetDeltaPosition(), Vec2(0));
    game.MoveTo({530, 140}, 0.5);
    game.Release();
    game.Press({200, 100});
    // Losing focus must end the held press with a release of its own, and just one over the three
    // frames.
    game.SetFocus(false);
    game.Step(3);

    // The second press comes right after the first tap and counts as a double although it is far
    // away; "double" is raised before its "press". Its travel of (30, 40) makes a distance of 50.
    // The third press comes over half a second later and is single again.
    EXPECT_THAT(heard, ElementsAre("press", "up 0.0 0", "double", "press", "up 0.5 50", "press", "up 0.0 0"));
}

TEST_F(Presses, AListenerMayStepBackDuringTheRelease) {
    InputProcessor& input = *InputProcessor::instance;
    int releases = 0;
    input.onClickRelease.Add(&input, [&] {
        // The cap is there for a failing run: if the move raised the release again, the listener
        // would call itself without end. With it the count stops at 5 and the check below reports
        // it.
        if (++releases < 5) CameraManager2D::instance->MoveToBaseNode(false);
    });
    game.Tap("Button");
    EXPECT_EQ(releases, 1);
}

TEST_F(Presses, MeanWhatTheModeAndTheKindSay) {
    using enum E_InteractionMode;
    constexpr E_Action kInteract = E_Action::Interact;
    constexpr E_Action kRotate = E_Action::Rotate;
    // An empty action means that the manager reports nothing, unlike Rotate, which is also the
    // answer for a press on something that cannot be used in that mode. Rows are in order: the
    // last one leaves the mode at Paused for the check below.
    const std::tuple<E_InteractionMode, const char*, std::optional<E_Action>> cases[] = {
        {Interacting, "Button", kInteract}, {Interacting, "Hotspot", kRotate}, {Interacting, "Place", kRotate},
        {Interacting, "Zoom", kRotate},     {Interacting, "View", kRotate},    {Interacting, "Flat", kInteract},
        {Interacting, "Screened", kRotate}, {Interacting, "Node", kRotate},    {ZoomLocked, "Hotspot", kInteract},
        {ZoomLocked, "Place", kRotate},     {Cutscene, "Button", kRotate},     {Cutscene, "Trigger", kInteract},
        {Disabled, "Button", std::nullopt}, {Paused, "Button", std::nullopt}};
    for (const auto& [mode, object, action] : cases) {
        manager->SetInteractionMode(mode, true);
        EXPECT_EQ(Decide(object), action) << object << " in mode " << static_cast<int>(mode);
    }

    // Without the force flag a request does not lead out of Paused.
    manager->SetInteractionMode(Interacting, false);
    EXPECT_EQ(manager->GetInteractionMode(), Paused);
    manager->SetInteractionMode(Interacting, true);
    // No pause follows this tap, so the one inside Decide() makes it a double, and Zoom answers
    // with ZoomIn instead of Rotate.
    game.Tap("Zoom");
    EXPECT_EQ(Decide("Zoom"), E_Action::ZoomIn);
}

TEST_F(Presses, ReachNothingUntilEveryBlockIsLifted) {
    manager->SetMenuActive(true);
    manager->SetUIBlockReason(E_UIBlockReason::TitleTransition, true);
    // Given twice but lifted once below: reasons are a set and not a count. Lifting Menu alone
    // must not free the input while TitleTransition remains.
    manager->SetUIBlockReason(E_UIBlockReason::TitleTransition, true);
    manager->SetMenuActive(false);
    EXPECT_EQ(Decide("Button"), std::nullopt);
    manager->SetUIBlockReason(E_UIBlockReason::TitleTransition, false);
    EXPECT_EQ(Decide("Button"), E_Action::Interact);

    EXPECT_TRUE(
        game.Logged("[InteractionManager] UI blocked=True. Reasons: Menu, TitleTransition. "
                    "Context: SetUIBlockReason(TitleTransition, True)"));
    // Five calls but four lines, because repeating a reason that is already set changes nothing
    // and is not logged.
    EXPECT_THAT(game.LogLines(), testing::Contains(testing::HasSubstr("UI blocked")).Times(4));
}

TEST_F(Presses, FindTheNearestTheFarthestOrNothingByTheRaysMode) {
    LoadRoomOf(R"(
        - {name: Near, position: [0, 0, -2], components: [{BoxCollider: {}}, {ButtonInteractable: {}}]}
        - {name: Far, components: [{BoxCollider: {}}, {ButtonInteractable: {}}]}
        - {name: Wall, position: [0, 0, 2], components: [{BoxCollider: {}}]}
    )");
    using enum E_RaycastMode;
    // The ray meets Near, then Far, then Wall. Wall is the farthest collider but cannot be used,
    // so All has to pass it over and give Far.
    for (const auto& [mode, expected] : {std::pair{Single, "Near"}, {All, "Far"}, {Multiple, ""}}) {
        CameraRaycast::instance->SetRaycastMode(mode);
        game.Press("Near");
        const auto pressed = InteractionManager::instance->GetCurrentInteractable();
        EXPECT_EQ(pressed ? pressed->Name() : "", expected);
        game.Release();
    }
}

TEST_F(Presses, AZoomTargetAnswersOnlyWhenItFacesTheCamera) {
    LoadRoomOf(R"(
        - name: Facing
          components:
            - BoxCollider: {}
            - CameraNode: {ShouldOverrideTransitionVector: true, OverrideTransitionVector: [0, 0, -1]}
            - ZoomInteractable: {}
        - {name: Sideways, position: [2, 0], components: [{BoxCollider: {}}, {ZoomInteractable: {}}]}
    )");
    const auto answers = [](const Spot& spot) { return CameraRaycast::instance->CheckCameraNode(spot.point, true); };
    const auto node = game.Get<CameraNode>("Facing");
    // Facing answers while it is the current node and its vector points back at the camera. Once
    // it is marked as zoomed it stops answering, so it cannot be zoomed into again.
    CameraManager::instance->currentNode = node;
    EXPECT_TRUE(answers("Facing"));
    EXPECT_FALSE(answers("Sideways"));
    node->IsZoomedNode = true;
    EXPECT_FALSE(answers("Facing"));
}

TEST_F(Presses, ATapLeavesARingAndADragDoesNot) {
    const auto ring = game.Get<UIImage>("Ring1");
    game.Drag({300, 300}, {320, 300}, 0.3);
    EXPECT_EQ(ring->color.a, 0);

    game.Tap({400, 250});
    // The ring is looked at twice, at 0.2 seconds when it must be visible under the finger, and at
    // 0.6 when it must have faded out.
    game.Wait(0.2);
    EXPECT_GT(ring->color.a, 0.1f);
    EXPECT_LT(glm::distance(Spot(ring).point, Vec2(400, 250)), 0.5f);
    game.Wait(0.4);
    EXPECT_EQ(ring->color.a, 0);
}

}  // namespace
}  // namespace Brackwood
