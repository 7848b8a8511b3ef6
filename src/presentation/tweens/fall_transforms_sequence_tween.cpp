/*
 * Drops the listed objects one after another on a single sequence and reports progress through
 * events. Play lays out the whole timeline up front, with a callback and a fall for each object;
 * the callbacks drive progress, and the sequence's completion ends the run. The finishedInvoked
 * flag, cleared by Play, keeps onFinished to one raise per run.
 */
#include "presentation/tweens/fall_transforms_sequence_tween.h"

#include "engine/scene/type.h"

namespace Brackwood {

void FallTransformsSequenceTween::Describe(Type<FallTransformsSequenceTween>& type) {
    using Self = FallTransformsSequenceTween;
    type.Field("objectsToFall", &Self::objectsToFall)
        .Field("useLocalPosition", &Self::useLocalPosition)
        .Field("fallByY", &Self::fallByY)
        .Field("fallDuration", &Self::fallDuration)
        .Field("delayBetweenObjects", &Self::delayBetweenObjects)
        .Field("ease", &Self::ease)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("completeProgress", &Self::completeProgress)
        .Bindable("onProgress01", &Self::onProgress01)
        .Bindable("onFinished", &Self::onFinished)
        .Bindable("onAllFinished", &Self::onAllFinished)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop);
}

void FallTransformsSequenceTween::OnEnable() {
    if (playOnEnable) Play();
}

void FallTransformsSequenceTween::OnDisable() {
    Stop();
}

void FallTransformsSequenceTween::OnDestroy() {
    Stop();
}

void FallTransformsSequenceTween::Play() {
    if (!IsActiveAndEnabled()) return;
    Stop();
    finishedInvoked = false;

    // Empty entries are erased from a copy, so they take no time slot and don't count towards
    // progress, while the configured list stays as it is.
    auto targets = objectsToFall;
    std::erase(targets, Ref<SceneObject>());
    if (targets.empty()) return FinishAll();

    currentIndex = -1;
    currentProgress01 = 0;
    seq = Sequence(this);
    const auto moveY = useLocalPosition ? &Tweens::LocalMoveY : &Tweens::MoveY;
    const int count = static_cast<int>(targets.size());
    for (int index = 0; index < count; ++index) {
        // Falls may overlap: with a delay of 0.1 and a fall of 0.5, the third object begins at
        // 0.2, before the first lands at 0.5.
        const float at = std::max(delayBetweenObjects, 0.f) * static_cast<float>(index);
        seq.InsertCallback(at, [this, index, count] { BeginObject(index, count); });
        // Only the size of fallByY counts: 100 and -100 both move the object down by 100 from
        // where it is.
        seq.Insert(at, moveY(targets[index], -std::abs(fallByY), fallDuration).SetRelative().SetEase(ease));
    }
    seq.OnComplete(this, &FallTransformsSequenceTween::FinishAll);
}

void FallTransformsSequenceTween::Stop() {
    std::exchange(seq, {}).Kill();
}

void FallTransformsSequenceTween::BeginObject(int index, int count) {
    currentIndex = index;
    // Counts objects begun, not landed: with four targets and completeProgress at 0.5, the second
    // gives 2 / 4 and raises onFinished.
    currentProgress01 = static_cast<float>(index + 1) / static_cast<float>(count);
    onProgress01.Raise(currentProgress01);
    if (currentProgress01 >= Clamp01(completeProgress)) FinishOnce();
}

void FallTransformsSequenceTween::FinishOnce() {
    if (!std::exchange(finishedInvoked, true)) onFinished.Raise();
}

void FallTransformsSequenceTween::FinishAll() {
    FinishOnce();
    onAllFinished.Raise();
}

}  // namespace Brackwood
