/*
 * Moves a spoon within a box around its resting place while it is dragged and counts a feeding
 * when it is released far enough out. Interact refills the spoon and stores the grab offset,
 * OnUpdate turns the pointer into a clamped spoon position and raises the mouth, and
 * StopInteraction sends the spoon home and may call Swallow. The start positions stored in OnStart
 * are the zero point for both the box and the thresholds, so they must be read before any drag.
 */
#include "puzzles/berthold/feed_interaction_drag.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "interaction/talk/random_mouth_sprite_talk.h"
#include "presentation/audio/audio_event.h"
#include "presentation/audio/audio_event_player.h"

namespace Brackwood {
namespace {

constexpr float kChewSeconds = 1;

void SetHeight(const Ref<SceneObject>& part, float y) {
    // Null is accepted because mouthTop, unlike mouthBottom, is not a required field.
    if (part) part->SetLocalPosition({part->LocalPosition().x, y, part->LocalPosition().z});
}

}  // namespace

void FeedInteractionDrag::Describe(Type<FeedInteractionDrag>& type) {
    using Self = FeedInteractionDrag;
    type.Base<DragInteractable>()
        .Required("spoon", &Self::spoon)
        .Field("mouthTop", &Self::mouthTop)
        .Required("mouthBottom", &Self::mouthBottom)
        .Required("spoonContents", &Self::spoonContents)
        .Required("randomMouthTalk", &Self::randomMouthTalk)
        .Field("tweenDuration", &Self::tweenDuration)
        .Field("ease", &Self::ease)
        .Field("feedThresholdX", &Self::feedThresholdX)
        .Field("feedThresholdY", &Self::feedThresholdY)
        .Field("mouthTopMultiplier", &Self::mouthTopMultiplier)
        .Field("mouthBottomMultiplier", &Self::mouthBottomMultiplier)
        .Field("dragMinX", &Self::dragMinX)
        .Field("dragMaxX", &Self::dragMaxX)
        .Field("dragMinY", &Self::dragMinY)
        .Field("dragMaxY", &Self::dragMaxY)
        .Field("porridgeAudio", &Self::porridgeAudio)
        .Field("feedAmount", &Self::feedAmount);
}

void FeedInteractionDrag::OnStart() {
    DragInteractable::OnStart();
    spoonStartPos = spoon->LocalPosition();
    spoonStartRot = spoon->LocalEulerAngles();
    if (mouthTop) mouthTopStartPos = mouthTop->LocalPosition();
    mouthBottomStartPos = mouthBottom->LocalPosition();
    spoonContents->SetActive(false);
    mouthBottom->SetActive(false);
}

void FeedInteractionDrag::Interact(Vec2 position) {
    DragInteractable::Interact(position);
    returning = false;
    OpenMouth();
    // The offset keeps the spoon at the same distance from the pointer, so it doesn't jump to it
    // when grabbed.
    spoonDragOffsetLocal = spoon->LocalPosition() - InSpoonSpace(dragStartPosition);
    // It may be caught on its way back, and would otherwise slip from the finger.
    Tweens::Kill(spoon);
    Tweens::LocalRotate(spoon, Vec3(0), tweenDuration).SetEase(ease);

    // A release that falls short leaves the porridge on the spoon, so the next grab neither
    // refills it nor plays the sound.
    if (spoonContents->IsActive()) return;
    spoonContents->SetActive(true);
    PlayIfSet(porridgeAudio, spoonContents->GetComponent<AudioSource>());
}

void FeedInteractionDrag::OnUpdate() {
    DragInteractable::OnUpdate();
    if (returning || completed || !isBeingDragged) return;
    // Repeated each frame because a grab during chewing can't show the mouth; it then appears once
    // the talking ends.
    OpenMouth();

    const Vec3 wanted = InSpoonSpace(dragCurrentPosition) + spoonDragOffsetLocal;
    const Vec2 rest = spoonStartPos;
    const Vec2 travel = glm::clamp(Vec2(wanted) - rest, Vec2(dragMinX, dragMinY), Vec2(dragMaxX, dragMaxY));
    spoon->SetLocalPosition(Vec3(rest + travel, wanted.z));

    // With the default values, a spoon at the far corner (-1.2, -0.6) gives 1.2 + 0.6 = 1.8, which
    // lifts the top by 0.054 and the bottom by 0.036.
    const float opening = std::abs(travel.x) + std::abs(travel.y);
    SetHeight(mouthTop, mouthTopStartPos.y + opening * mouthTopMultiplier);
    SetHeight(mouthBottom, mouthBottomStartPos.y + opening * mouthBottomMultiplier);
}

void FeedInteractionDrag::StopInteraction(Vec2 position) {
    DragInteractable::StopInteraction(position);
    CloseMouth();
    // The flag stays set until the next Interact, so a second stop can't feed again.
    if (std::exchange(returning, true)) return;

    Tweens::LocalMove(spoon, spoonStartPos, tweenDuration).SetEase(ease);
    Tweens::LocalRotate(spoon, spoonStartRot, tweenDuration).SetEase(ease);
    const Vec3 travel = spoon->LocalPosition() - spoonStartPos;
    // Both axes must pass: by default (-1.1, -0.4) is swallowed and (-1.1, -0.2) is not. The
    // position is read after the return tween is created, so that call must not move the spoon at
    // once.
    if (travel.x < feedThresholdX && travel.y < feedThresholdY) Swallow();
}

void FeedInteractionDrag::Swallow() {
    spoonContents->SetActive(false);
    GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
    // With a feedAmount of 4 the fourth swallow completes the puzzle; the chewing below still
    // follows it.
    if (++currentFeedAmount >= feedAmount) {
        completed = true;
        SetEnabled(false);
        CompleteInteractable(true, this);
    }
    randomMouthTalk->StartTalkingFor(kChewSeconds);
}

Vec3 FeedInteractionDrag::InSpoonSpace(Vec2 worldPoint) const {
    const Vec3 point(worldPoint, 0);
    return spoon->Parent() ? spoon->Parent()->ToLocal(point) : point;
}

void FeedInteractionDrag::OpenMouth() const {
    if (!randomMouthTalk->IsTalking()) mouthBottom->SetActive(true);
}

void FeedInteractionDrag::CloseMouth() const {
    mouthBottom->SetActive(false);
    Tweens::LocalMoveY(mouthBottom, mouthBottomStartPos.y, tweenDuration).SetEase(ease);
}

}  // namespace Brackwood
