/*
 * Stretches an object's height back and forth while a talk source is talking. The source's start
 * and stop events, hooked up only while the component is enabled, drive StartTalk and StopTalk,
 * which can also be called directly. Both share originalScale, the size to return to.
 */
#include "presentation/tweens/mouth_scale_talk.h"

#include "engine/scene/type.h"
#include "interaction/talk/random_mouth_talk.h"

namespace Brackwood {

void MouthScaleTalk::Describe(Type<MouthScaleTalk>& type) {
    using Self = MouthScaleTalk;
    type.Field("talkSource", &Self::talkSource)
        .Field("objectToScale", &Self::objectToScale)
        .Field("scaleYMultiplier", &Self::scaleYMultiplier)
        .Field("duration", &Self::duration)
        .Field("ease", &Self::ease)
        .Field("disableMouthAfterTalk", &Self::disableMouthAfterTalk)
        .Operation("StartTalk", &Self::StartTalk)
        .Operation("StopTalk", &Self::StopTalk);
}

void MouthScaleTalk::OnCreate() {
    if (!talkSource) talkSource = GetComponent<RandomMouthTalk>();
    if (!objectToScale) objectToScale = Owner();
}

void MouthScaleTalk::OnEnable() {
    // Recorded here too, so that a StopTalk without an earlier StartTalk writes back the object's
    // own scale and not the default of 1.
    if (objectToScale) originalScale = objectToScale->LocalScale();
    if (!talkSource) return;
    talkSource->TalkStarted.Add(this, &MouthScaleTalk::StartTalk);
    talkSource->TalkStopped.Add(this, &MouthScaleTalk::StopTalk);
}

void MouthScaleTalk::OnDisable() {
    if (talkSource) {
        talkSource->TalkStarted.RemoveAll(this);
        talkSource->TalkStopped.RemoveAll(this);
    }
    StopTalk();
}

void MouthScaleTalk::StartTalk() {
    // A repeated start is ignored; otherwise the half-stretched scale would be taken as the
    // original and the mouth would grow with each start.
    if (isTalking || !objectToScale) return;
    if (disableMouthAfterTalk) objectToScale->SetActive(true);
    originalScale = objectToScale->LocalScale();
    isTalking = true;
    // A y scale of 2 with a multiplier of 1.1 swings between 2 and 2.2.
    scaleTween = Tweens::ScaleY(objectToScale, originalScale.y * scaleYMultiplier, duration)
                     .SetEase(ease)
                     .SetLoops(kEndless, LoopType::Yoyo);
}

void MouthScaleTalk::StopTalk() {
    const bool wasTalking = std::exchange(isTalking, false);
    // The tween has to end before the scale is restored, or it would go on changing it.
    scaleTween.Kill();
    if (!objectToScale) return;
    objectToScale->SetLocalScale(originalScale);
    // A mouth that wasn't talking is not hidden, for example when the component is merely
    // disabled.
    if (wasTalking && disableMouthAfterTalk) objectToScale->SetActive(false);
}

}  // namespace Brackwood
