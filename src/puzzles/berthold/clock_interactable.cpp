/*
 * Lets the player turn the minute hand, drives the hour hand from it and reports when both stand
 * at their targets. Every late update turns the minute hand's movement since the last one into
 * hour hand movement. Releasing the crank starts a snap to the nearest mark, and the end of that
 * snap is where the time is checked. The crank keeps its own angles, so the snap has to write them
 * as well as the hand's.
 */
#include "puzzles/berthold/clock_interactable.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/interactables/drags/rotate_interactable.h"
#include "state/item_definition.h"

namespace Brackwood {
namespace {

constexpr int kPlaced = 2;
// A minute hand that moves 30 degrees takes the hour hand 2.5 degrees further.
constexpr float kMinuteTurnsPerHourTurn = 12;
constexpr float kDegreesPerMark = 30;
constexpr float kSnapSeconds = 0.25f;
constexpr float kRingDegrees = 2;
constexpr float kRingSeconds = 0.03f;
constexpr int kRingSwings = 20;
constexpr float kRingEndSeconds = 0.1f;

float AngleOf(const Ref<SceneObject>& hand) {
    return hand->LocalEulerAngles().z;
}

}  // namespace

void ClockInteractable::Describe(Type<ClockInteractable>& type) {
    using Self = ClockInteractable;
    type.Field("minuteHand", &Self::minuteHand)
        .Required("hourHand", &Self::hourHand)
        .Field("targetMinuteAngleZ", &Self::targetMinuteAngleZ)
        .Field("targetHourAngleZ", &Self::targetHourAngleZ)
        .Field("completionTolerance", &Self::completionTolerance)
        .Bindable("onCompleted", &Self::onCompleted)
        .Required("clockGO", &Self::clockGO)
        .Field("inverseRotation", &Self::inverseRotation)
        .Field("shortHandsZoomedOut", &Self::shortHandsZoomedOut)
        .Field("longHandsZoomedOut", &Self::longHandsZoomedOut)
        .Field("doAlarm", &Self::doAlarm)
        .Field("canFireEvent", &Self::canFireEvent)
        .Field("clockhand", &Self::clockhand)
        .Field("placeCollider", &Self::placeCollider)
        .Operation("SetDoAlarm", &Self::SetDoAlarm)
        .Operation("SetCanFireEvent", &Self::SetCanFireEvent)
        .Operation("SetTargetHourAndMinute", &Self::SetTargetHourAndMinute)
        .Operation("SetFinalValues", &Self::SetFinalValues);
}

void ClockInteractable::OnCreate() {
    // The later methods use minuteHand without a fallback of their own, so it is settled here,
    // before OnStart.
    if (!minuteHand) minuteHand = Owner();
}

void ClockInteractable::OnStart() {
    // The starting angle is the baseline. Were it left at 0, a hand that starts at 90 degrees
    // would push the hour hand on by 7.5 in the first update.
    previousMinuteAngleZ = AngleOf(minuteHand);
    if (CameraManager2D::instance) CameraManager2D::instance->onViewChanged.Add(this, &ClockInteractable::ViewChanged);
    minuteHand->GetComponent<RotateInteractable>()->StoppedInteraction.Add(this,
                                                                           &ClockInteractable::OnStoppedInteraction);
    if (!clockhand) return;
    clockhand->OnStateChanged.Add(this, &ClockInteractable::DisablePlace);
    // The item may already be placed by now, in which case no change of state would announce it.
    DisablePlace();
}

void ClockInteractable::OnLateUpdate() {
    SyncHourHand();
}

void ClockInteractable::OnDisable() {
    if (CameraManager2D::instance) CameraManager2D::instance->onViewChanged.RemoveAll(this);
    if (const auto crank = minuteHand ? minuteHand->GetComponent<RotateInteractable>() : nullptr) {
        crank->StoppedInteraction.RemoveAll(this);
    }
    if (clockhand) clockhand->OnStateChanged.RemoveAll(this);
}

void ClockInteractable::DisablePlace() {
    if (placeCollider && clockhand->CurrentStateIndex() == kPlaced) placeCollider->SetEnabled(false);
}

bool ClockInteractable::GetIsCurrentlyCorrect() const {
    const auto shows = [&](const Ref<SceneObject>& hand, float target) {
        // The difference is taken around the circle, so 359 and 1 degrees are 2 apart and within
        // the default tolerance of 3. A missing hand counts as wrong.
        return hand && std::abs(DeltaAngle(AngleOf(hand), target)) <= completionTolerance;
    };
    return shows(minuteHand, targetMinuteAngleZ) && shows(hourHand, targetHourAngleZ);
}

void ClockInteractable::SetTargetHourAndMinute(float targetHourZ, float targetMinuteZ) {
    targetHourAngleZ = targetHourZ;
    targetMinuteAngleZ = targetMinuteZ;
}

void ClockInteractable::SetFinalValues(float targetHourZ, float targetMinuteZ) {
    minuteHand->GetComponent<RotateInteractable>()->SetEnabled(false);
    // A snap still running would go on moving the hand away from the final time, and its end would
    // check for completion. This method itself never raises onCompleted.
    Tweens::Kill(minuteHand);
    minuteHand->SetLocalEulerAngles({0, 0, targetMinuteZ});
    hourHand->SetLocalEulerAngles({0, 0, targetHourZ});
    // The jump is no turn, and must not drive the hour hand on.
    previousMinuteAngleZ = AngleOf(minuteHand);
    ShowLongHands(targetMinuteZ);
}

void ClockInteractable::SyncHourHand() {
    const float minuteZ = AngleOf(minuteHand);
    // The exchange stores the new angle while handing back the old one, so each movement is
    // counted once. Going from 350 to 20 degrees is a turn of 30, not of -330, provided the hand
    // moves less than half a turn between two calls.
    const float turned = DeltaAngle(std::exchange(previousMinuteAngleZ, minuteZ), minuteZ);
    const Vec3 angles = hourHand->LocalEulerAngles() + Vec3(0, 0, turned / kMinuteTurnsPerHourTurn);
    if (turned != 0) hourHand->SetLocalEulerAngles(angles);
    // The copies are written even when nothing turned, so an hour set by SetFinalValues reaches
    // them at the next late update.
    for (const auto& copy : shortHandsZoomedOut) copy->SetLocalEulerAngles(inverseRotation ? -angles : angles);
}

void ClockInteractable::ShowLongHands(float minuteZ) const {
    // Called only when the hand settles or is set outright, so these copies do not follow it while
    // it is being turned.
    for (const auto& copy : longHandsZoomedOut) copy->SetEulerAngles({0, 0, inverseRotation ? -minuteZ : minuteZ});
}

void ClockInteractable::OnStoppedInteraction() {
    const Vec3 angles = minuteHand->LocalEulerAngles();
    // From 44 degrees the hand goes back to 30, from 46 on to 60. An angle of 350 gives 360 rather
    // than 0, so the snap goes the short way forward.
    const float mark = static_cast<float>(RoundToEven(angles.z / kDegreesPerMark)) * kDegreesPerMark;
    Tweens::Kill(minuteHand);
    Tweens::LocalRotate(minuteHand, {angles.x, angles.y, mark}, kSnapSeconds)
        .OnUpdate(this, [this] { TellCrank(AngleOf(minuteHand)); })
        .OnComplete(this, [this, mark] { SettleAt(mark); });
}

void ClockInteractable::SettleAt(float minuteZ) {
    TellCrank(minuteZ);
    // The last bit of the snap must reach the hour hand before the check, which would otherwise
    // judge it one late update behind.
    SyncHourHand();
    CheckCompletion();
    ShowLongHands(minuteZ);
}

// The crank sets the hand's rotation every frame, from angles of its own.
void ClockInteractable::TellCrank(float minuteZ) const {
    const auto crank = minuteHand->GetComponent<RotateInteractable>();
    // Both angles are set, so the crank has no way left to go that would pull the hand off its
    // mark.
    crank->currentAngle = crank->goalAngle = minuteZ;
}

void ClockInteractable::CheckCompletion() {
    // This runs only when a snap ends. Granting canFireEvent while the hands already stand right
    // raises nothing until the minute hand is let go again.
    if (completionFired || !canFireEvent || !GetIsCurrentlyCorrect()) return;
    // Set before the event is raised, so a handler that leads back here cannot raise it twice.
    completionFired = true;
    onCompleted.Raise();
    if (doAlarm) Ring();
}

void ClockInteractable::Ring() {
    // Twenty swings of 0.03 seconds shake the body for 0.6 seconds. The closing tween brings it to
    // zero rotation, which therefore has to be its resting pose.
    Tweens::LocalRotate(clockGO, {0, 0, kRingDegrees}, kRingSeconds)
        .SetLoops(kRingSwings, LoopType::Yoyo)
        .OnComplete(this, [this] { Tweens::LocalRotate(clockGO, Vec3(0), kRingEndSeconds); });
}

}  // namespace Brackwood
