/*
 * Shows one mouse through three objects, idle, running and eating, by switching them on and off.
 * RunToCookie sends the running one to the saucer, where EatCookie swaps it for the eating one.
 * GoBackToStart sends it to the hole, where ReachedBack restores the starting state for another
 * round. Each run passes to its next stage when its move across ends.
 */
#include "puzzles/breakfast/mouse_bathing_tween.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/interactables/button_interactable.h"
#include "presentation/audio/audio_event.h"
#include "presentation/tweens/tween_action.h"
#include "state/item_definition.h"

namespace Brackwood {

namespace {

constexpr int kCookieEaten = 3;

// Local to the running mouse's parent.
constexpr Vec2 kSaucer{-15.56f, -0.8f};
// This is the saucer's point mirrored through the parent's origin, so the way back is 31.12 units
// across in 1.3 seconds, about 24 units a second.
constexpr Vec2 kHole{15.56f, 0.8f};
// For the way across and for the way up or down.
constexpr Vec2 kSecondsToSaucer{1, 0.5f};
constexpr Vec2 kSecondsToHole{1.3f, 0.6f};

constexpr Vec3 kFacingHole{0};
constexpr Vec3 kFacingSaucer{0, 180, 0};

/// Gives the move across, which is the longer of the two.
Tween Run(const Ref<SceneObject>& mouse, Vec2 goal, Vec2 seconds) {
    mouse->SetActive(true);
    Tweens::LocalMoveY(mouse, goal.y, seconds.y);
    // The caller hangs its next stage on this move alone. The time across must stay the longer
    // one, or the stage would change before the mouse had finished its climb.
    return Tweens::LocalMoveX(mouse, goal.x, seconds.x).SetEase(Ease::Linear);
}

}  // namespace

void MouseBathingTween::Describe(Type<MouseBathingTween>& type) {
    using Self = MouseBathingTween;
    type.Required("mouseRunningTransform", &Self::mouseRunningTransform)
        .Required("mouseEatingTransform", &Self::mouseEatingTransform)
        .Required("mouseIdleTransform", &Self::mouseIdleTransform)
        .Required("cookieItem", &Self::cookieItem)
        .Required("buttonInteractable", &Self::buttonInteractable)
        .Field("toCookie", &Self::toCookie)
        .Field("fromCookie", &Self::fromCookie)
        .Field("pokeHead", &Self::pokeHead)
        .Operation("RunToCookie", &Self::RunToCookie)
        .Operation("GoBackToStart", &Self::GoBackToStart);
}

// Taken before the first run, since the runs move the object and ReachedBack needs the place it
// left.
void MouseBathingTween::OnStart() {
    runningMouseStartPosition = mouseRunningTransform->LocalPosition();
    idleMouseStartPosition = mouseIdleTransform->LocalPosition();
}

void MouseBathingTween::RunToCookie() {
    PlayIfSet(toCookie, GetComponent<AudioSource>());
    // Stays off until ReachedBack, so a second press cannot start another run on top of this one.
    buttonInteractable->SetEnabled(false);
    mouseIdleTransform->SetActive(false);
    Run(mouseRunningTransform, kSaucer, kSecondsToSaucer).OnComplete(this, &MouseBathingTween::EatCookie);
}

void MouseBathingTween::EatCookie() {
    cookieItem->SetStateIndex(kCookieEaten);
    mouseRunningTransform->SetActive(false);
    mouseEatingTransform->SetActive(true);
}

void MouseBathingTween::GoBackToStart() {
    PlayIfSet(fromCookie, GetComponent<AudioSource>());
    mouseEatingTransform->SetActive(false);
    // ReachedBack leaves the mouse facing the saucer, so it has to be turned before it runs the
    // other way.
    mouseRunningTransform->SetLocalEulerAngles(kFacingHole);
    Run(mouseRunningTransform, kHole, kSecondsToHole).OnComplete(this, &MouseBathingTween::ReachedBack);
}

void MouseBathingTween::ReachedBack() {
    PlayIfSet(pokeHead, GetComponent<AudioSource>());
    // Hidden before it is turned and moved, so its jump from the hole to the start is not seen.
    mouseRunningTransform->SetActive(false);
    mouseRunningTransform->SetLocalEulerAngles(kFacingSaucer);
    mouseRunningTransform->SetLocalPosition(runningMouseStartPosition);

    // Put back before its tween plays, so each round starts from the same place.
    mouseIdleTransform->SetLocalPosition(idleMouseStartPosition);
    mouseIdleTransform->SetActive(true);
    mouseIdleTransform->GetComponent<TweenAction>()->PlayTween();
    buttonInteractable->SetEnabled(true);
}

}  // namespace Brackwood
