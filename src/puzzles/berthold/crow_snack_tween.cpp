/*
 * Plays the crow by switching between objects that each show one pose, timed by routines. A click
 * makes it caw until it has eaten, and after that sends it away and frees the key. Feeding runs
 * through Eat, while a loaded game reaches the same end through the ear lobe's state; both finish
 * in SnackDone. feedRoutine, isEating and crowEaten keep the overlapping routines from undoing
 * each other's poses.
 */
#include "puzzles/berthold/crow_snack_tween.h"

#include "engine/scene/type.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "presentation/audio/audio_event_player.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kLobeFed = 3;
constexpr int kLobeGone = 4;
constexpr int kKeyDropped = 1;
constexpr float kStoopSeconds = 0.2f;
constexpr float kSwallowSeconds = 0.6f;
constexpr float kCawSeconds = 0.75f;
constexpr float kFlightSeconds = 2;

}  // namespace

void CrowSnackTween::Describe(Type<CrowSnackTween>& type) {
    using Self = CrowSnackTween;
    type.Required("fleshSnack", &Self::fleshSnack)
        .Required("sittingCrow", &Self::sittingCrow)
        .Required("crowingCrow", &Self::crowingCrow)
        .Required("eatingCrow", &Self::eatingCrow)
        .Required("flyingCrow", &Self::flyingCrow)
        .Required("zoomedOutCrow", &Self::zoomedOutCrow)
        .Required("moreZoomedOutCrow", &Self::moreZoomedOutCrow)
        .Required("crowFlyAudio", &Self::crowFlyAudio)
        .Required("key", &Self::key)
        .Required("earLobe", &Self::earLobe)
        .Required("keyitem", &Self::keyitem)
        .Operation("FeedCrow", &Self::FeedCrow)
        .Operation("ClickCrow", &Self::ClickCrow);
}

void CrowSnackTween::OnStart() {
    earLobe->OnStateChanged.Add(this, &CrowSnackTween::EarLobe_OnStateChanged);
}

void CrowSnackTween::EarLobe_OnStateChanged() {
    // The state that FlyAway sets also arrives here and is ignored.
    if (earLobe->CurrentStateIndex() == kLobeFed) StartRoutine(SkipMealUnlessFed());
}

// A load sets the lobe's state with no feeding to go with it.
Routine CrowSnackTween::SkipMealUnlessFed() {
    // The frame's wait gives FeedCrow time to start when the state changes just before it is
    // called. Without it, a meal in play could be cut straight to its end.
    co_await NextFrame();
    if (!feedRoutine) SnackDone();
}

void CrowSnackTween::FeedCrow() {
    // The handle is never cleared, so it tells that a feeding has begun, not that one is still
    // running.
    feedRoutine = StartRoutine(Eat());
}

Routine CrowSnackTween::Eat() {
    isEating = true;
    sittingCrow->SetActive(false);
    crowingCrow->SetActive(false);
    eatingCrow->SetActive(true);
    co_await Seconds(kStoopSeconds);
    fleshSnack->SetActive(true);
    co_await Seconds(kSwallowSeconds);
    SnackDone();
    isEating = false;
}

void CrowSnackTween::SnackDone() {
    crowEaten = true;
    for (const auto& pose : {fleshSnack, eatingCrow, crowingCrow}) pose->SetActive(false);
    sittingCrow->SetActive(true);
}

void CrowSnackTween::ClickCrow() {
    // Clicks during the 0.8 seconds of the meal are ignored, since either routine would change the
    // poses that Eat is showing.
    if (!isEating) StartRoutine(crowEaten ? FlyAway() : Caw());
}

Routine CrowSnackTween::Caw() {
    sittingCrow->SetActive(false);
    crowingCrow->SetActive(true);
    co_await Seconds(kCawSeconds);
    // If a feeding began during the caw, the poses belong to Eat, and going on would put the
    // sitting crow beside the eating one.
    if (feedRoutine) co_return;
    crowingCrow->SetActive(false);
    sittingCrow->SetActive(true);
}

Routine CrowSnackTween::FlyAway() {
    // Both item states are set before the first wait, so the outcome does not depend on the flight
    // being played to its end.
    keyitem->SetStateIndex(kKeyDropped);
    earLobe->SetStateIndex(kLobeGone);
    crowFlyAudio->PlayInteractionAudio();
    for (const auto& pose : {sittingCrow, zoomedOutCrow, moreZoomedOutCrow}) pose->SetActive(false);
    flyingCrow->SetActive(true);
    key->SetEnabled(true);
    co_await Seconds(kFlightSeconds);
    flyingCrow->SetActive(false);
}

}  // namespace Brackwood
