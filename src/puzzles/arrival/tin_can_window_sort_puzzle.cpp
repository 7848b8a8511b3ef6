/*
 * Keeps a table of which cup stands at which location and moves the objects of three views to
 * match it. Two cups join late, either when their place interactables complete or when their items
 * are found in the placed state. Each finished drag swaps two entries of the table and then checks
 * for a win, which needs both late cups in and every cup at the location of its own number. The
 * win opens the lids and enables a button, and that button starts the coin sequence and records
 * step 1.
 */
#include "puzzles/arrival/tin_can_window_sort_puzzle.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/button_interactable.h"
#include "interaction/interactables/drags/linear_drag_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/audio/looping_audio_event_player.h"
#include "presentation/tweens/tween_action.h"
#include "presentation/tweens/tween_sequence.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kCups = 5;
constexpr int kSecondCup = 1;
constexpr int kFourthCup = 3;
constexpr int kPlaced = 2;
constexpr int kCoinReleased = 1;

constexpr float kNearlyShut = 0.1f;
constexpr float kDistantSlideSeconds = 0.1f;
constexpr float kSettleSeconds = 0.6f;
constexpr float kRise = 1;
constexpr float kRiseSeconds = 0.6f;
constexpr Vec3 kOpenLid{0, 0, -120};

}  // namespace

void TinCanWindowSortPuzzle::CupLocation::Describe(Type<CupLocation>& type) {
    type.Field("location", &CupLocation::location).Field("cup", &CupLocation::cup);
}

void TinCanWindowSortPuzzle::Describe(Type<TinCanWindowSortPuzzle>& type) {
    type.Base<WindowMirrorPuzzle>()
        .Field("zoomedInteractionPositions", &Self::zoomedInteractionPositions)
        .Field("zoomedInPositions", &Self::zoomedInPositions)
        .Field("zoomedOutPositions", &Self::zoomedOutPositions)
        .Field("zoomedInteractionCupTransforms", &Self::zoomedInteractionCupTransforms)
        .Field("zoomedInCupTransforms", &Self::zoomedInCupTransforms)
        .Field("zoomedOutCupTransforms", &Self::zoomedOutCupTransforms)
        .Field("cupIndexLocations", &Self::cupIndexLocations)
        .Required("tinCan2Place", &Self::tinCan2Place)
        .Required("tinCan4Place", &Self::tinCan4Place)
        .Field("cupDragInteractables", &Self::cupDragInteractables)
        .Required("coinSequence", &Self::coinSequence)
        .Required("lidPivot1Transform", &Self::lidPivot1Transform)
        .Required("lidPivot2Transform", &Self::lidPivot2Transform)
        .Required("lidPivot3Transform", &Self::lidPivot3Transform)
        .Required("cupButtonInteractable", &Self::cupButtonInteractable)
        .Required("cupTwoItem", &Self::cupTwoItem)
        .Required("cupFourItem", &Self::cupFourItem)
        .Required("thisView", &Self::thisView)
        .Required("windowInteractable", &Self::windowInteractable);
}

// The lists are indexed by each other's cup and location numbers, so they must all have the same
// five entries.
std::string TinCanWindowSortPuzzle::FindFault() const {
    for (const size_t size : {zoomedInteractionPositions.size(), zoomedInPositions.size(), zoomedOutPositions.size(),
                              zoomedInteractionCupTransforms.size(), zoomedInCupTransforms.size(),
                              zoomedOutCupTransforms.size(), cupIndexLocations.size(), cupDragInteractables.size()}) {
        if (size != kCups) return "every list needs five entries";
    }
    for (int location = 0; location < kCups; ++location) {
        // LocationOf returns an index into this list while MoveCups reads the location field, so
        // the two must agree.
        if (cupIndexLocations[location].location != location) return "cupIndexLocations must go from 0 to 4";
    }
    return WindowMirrorPuzzle::FindFault();
}

void TinCanWindowSortPuzzle::OnStart() {
    WindowMirrorPuzzle::OnStart();
    tinCan2Place->InteractableCompleted.Add(this, &Self::PlaceCup2);
    tinCan4Place->InteractableCompleted.Add(this, &Self::PlaceCup4);
    for (const auto& slider : cupDragInteractables) {
        // A slider that is still disabled belongs to a cup that is not in yet. PlaceCup watches it
        // later, and doing so here as well would subscribe CupDragged twice.
        if (slider->IsEnabled()) WatchCup(*slider);
    }
    // Picks up items that are in the placed state already, as their changes are only listened to
    // from further down.
    CheckCupState();
    StartRoutine(DelayMoceCups());
    puzzleStepMethods = {[this] { LoadStep1(); }};
    MoveCups(true);
    cupTwoItem->OnStateChanged.Add(this, &Self::CheckCupState);
    cupFourItem->OnStateChanged.Add(this, &Self::CheckCupState);
    CameraManager2D::instance->onViewChanged.Add(this, &Self::CheckView);
}

// A slider that starts after the puzzle heads for the place that the scene gave it.
Routine TinCanWindowSortPuzzle::DelayMoceCups() {
    co_await NextFrame();
    MoveCups(false);
}

// A loaded game may open here, and the player steps back through the window.
void TinCanWindowSortPuzzle::CheckView(Ref<Camera2DView> view) {
    if (view != thisView) return;
    // Only the first arrival at this view may open the window; later visits leave it as the player
    // had it.
    CameraManager2D::instance->onViewChanged.Remove(this, &Self::CheckView);
    if (windowInteractable->GetCurrentValue() < kNearlyShut) windowInteractable->SetCurrentValue(kHalfOpen);
}

void TinCanWindowSortPuzzle::CheckCupState() {
    // From step 1 on the cups are sorted for good, so no placing is played again.
    if (CurrentPuzzleStep() > 0) return;
    if (cupTwoItem->CurrentStateIndex() == kPlaced) PlaceCup2();
    if (cupFourItem->CurrentStateIndex() == kPlaced) PlaceCup4();
}

void TinCanWindowSortPuzzle::PlaceCup2() {
    PlaceCup(kSecondCup, cup2Placed, *tinCan2Place, &Self::SetValueAfterEnable1);
}

void TinCanWindowSortPuzzle::PlaceCup4() {
    PlaceCup(kFourthCup, cup4Placed, *tinCan4Place, &Self::SetValueAfterEnable3);
}

// The slider is watched and given its index at once, but it is enabled only by `risen`, when the
// picture has come up. The cup therefore cannot be dragged while it is still rising.
void TinCanWindowSortPuzzle::PlaceCup(int cup, bool& placed, PlaceInteractable& place, void (Self::*risen)()) {
    // One placing can be reported both by the place interactable and by the item's state, and the
    // flag lets only the first report through.
    if (placed || done) return;
    place.SetEnabled(false);
    WatchCup(*cupDragInteractables[cup]);
    cupDragInteractables[cup]->SetCurrentIndex(LocationOf(cup), true);

    // Only the child is animated, so the rise does not clash with MoveCups, which sets the
    // position of its parent.
    const Ref<SceneObject> picture = zoomedInteractionCupTransforms[cup]->Child(0);
    // Read before the picture is lowered, as the tween has to end here: from a rest height of 0 it
    // drops to -1 and bounces back to 0.
    const Vec3 rest = picture->LocalPosition();
    picture->SetLocalPosition(rest - Vec3(0, kRise, 0));
    Tweens::LocalMoveY(picture, rest.y, kRiseSeconds).SetEase(Ease::OutBounce).OnComplete(this, risen);

    MoveCups(true);
    // Must be set before CheckWin, which refuses a win until both flags are true.
    placed = true;
    if (CheckWin()) PlayEndAnimation(false);
}

// The completion callback carries no cup number, so each late cup has a method of its own.
void TinCanWindowSortPuzzle::SetValueAfterEnable1() {
    ReleaseCup(kSecondCup);
}

void TinCanWindowSortPuzzle::SetValueAfterEnable3() {
    ReleaseCup(kFourthCup);
}

void TinCanWindowSortPuzzle::ReleaseCup(int cup) {
    // Placing the last cup can win at once, while its picture is still rising. Without this test
    // the end of the rise would enable a slider that PlayEndAnimation has just disabled.
    if (done) return;
    cupDragInteractables[cup]->SetEnabled(true);
    cupDragInteractables[cup]->SetCurrentIndex(LocationOf(cup), true);
    MoveCups(true);
}

void TinCanWindowSortPuzzle::WatchCup(LinearIndexDragInteractable& slider) {
    slider.StoppedInteraction.Add(this, &Self::CupDragged);
    slider.GetComponent<LoopingAudioEventPlayer>()->StartLoopingAudio();
}

void TinCanWindowSortPuzzle::CupDragged(Ref<InteractableBase> dragged) {
    const auto slider = std::ranges::find(cupDragInteractables, dragged.As<LinearIndexDragInteractable>());
    // The sliders are listed by cup, so the position in the list is the cup's number.
    const int cup = static_cast<int>(slider - cupDragInteractables.begin());
    const Vec3 dropped = dragged->Owner()->LocalPosition();
    const auto nearest = std::ranges::min_element(zoomedInteractionPositions, {},
                                                  [&](const Vec3& place) { return glm::distance(place, dropped); });

    // If cup 1 is dropped nearest to location 3, it takes that entry and whatever was there goes
    // to cup 1's old location. An empty place is swapped in the same way, and a cup dropped
    // nearest to its own location swaps with itself and is sent back by MoveCups.
    std::swap(cupIndexLocations.at(LocationOf(cup)).cup,
              cupIndexLocations[nearest - zoomedInteractionPositions.begin()].cup);
    CheckWin() ? PlayEndAnimation(false) : MoveCups(false);
}

// Gives 5, the size of the list, for a cup that no entry holds; the `at` in CupDragged throws on
// that.
int TinCanWindowSortPuzzle::LocationOf(int cup) const {
    return static_cast<int>(std::ranges::find(cupIndexLocations, cup, &CupLocation::cup) - cupIndexLocations.begin());
}

// With `instant` the objects of all three views are put in place at once. Otherwise the two
// distant views slide, and for the closest one only the slider is given its new index.
void TinCanWindowSortPuzzle::MoveCups(bool instant) {
    for (const auto [location, cup] : cupIndexLocations) {
        // An empty location has no objects to move, and its -1 would make the `at` calls below
        // throw.
        if (cup == kNoCup) continue;
        if (instant) {
            zoomedOutCupTransforms.at(cup)->SetLocalPosition(zoomedOutPositions[location]);
            zoomedInCupTransforms.at(cup)->SetLocalPosition(zoomedInPositions[location]);
            zoomedInteractionCupTransforms.at(cup)->SetLocalPosition(zoomedInteractionPositions[location]);
        }
        SlideDistantCups(location, cup);
        cupDragInteractables.at(cup)->SetCurrentIndex(location, false);
    }
}

void TinCanWindowSortPuzzle::SlideDistantCups(int location, int cup) const {
    Tweens::LocalMove(zoomedOutCupTransforms.at(cup), zoomedOutPositions[location], kDistantSlideSeconds)
        .SetEase(Ease::OutCirc);
    Tweens::LocalMove(zoomedInCupTransforms.at(cup), zoomedInPositions[location], kDistantSlideSeconds)
        .SetEase(Ease::OutCirc);
}

bool TinCanWindowSortPuzzle::CheckWin() {
    // The late cups have entries in the table to fill as well, so a matching table is not enough
    // until both have been placed. Once `done` is set this returns false, so a win is reported
    // only once.
    if (done || !cup2Placed || !cup4Placed) return false;
    done = std::ranges::all_of(cupIndexLocations, [](CupLocation entry) { return entry.cup == entry.location; });
    return done;
}

// Used for a fresh win and for loading; `skip` leaves out the sound and the button.
void TinCanWindowSortPuzzle::PlayEndAnimation(bool skip) {
    if (!skip) GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
    for (auto& [location, cup] : cupIndexLocations) {
        // After a win this changes nothing, but when loading it puts the table, which is not
        // saved, into its sorted order.
        cup = location;
        SlideDistantCups(location, cup);
        Tweens::LocalMove(zoomedInteractionCupTransforms[cup], zoomedInteractionPositions[location], kSettleSeconds)
            .SetEase(Ease::OutCirc);
    }

    lidPivot1Transform->GetComponent<TweenAction>()->PlayTween();
    lidPivot2Transform->SetLocalEulerAngles(kOpenLid);
    lidPivot3Transform->SetLocalEulerAngles(kOpenLid);
    for (const auto& slider : cupDragInteractables) slider->SetEnabled(false);

    // At step 1 the coin has been released already, so the button is not armed again.
    if (skip) return;
    cupButtonInteractable->SetEnabled(true);
    cupButtonInteractable->InteractableCompleted.Add(this, &Self::StartCoinAnimation);
}

void TinCanWindowSortPuzzle::StartCoinAnimation() {
    coinSequence->SetEnabled(true);
    // Unhooked so that the coin sequence and the step are set off only once.
    cupButtonInteractable->InteractableCompleted.Remove(this, &Self::StartCoinAnimation);
    cupButtonInteractable->SetEnabled(false);
    SetCurrentPuzzleStep(kCoinReleased);
}

void TinCanWindowSortPuzzle::LoadStep1() {
    // Keeps PlaceCup, ReleaseCup and CheckWin from acting on a puzzle that is already solved.
    done = true;
    PlayEndAnimation(true);
}

}  // namespace Brackwood
