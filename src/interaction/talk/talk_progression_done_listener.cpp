/*
 * Watches one conversation and raises events when a chosen progression starts and when talk in it
 * is done. It follows the source's progression through ProgressionSet and checks it at each
 * TalkingDone.
 */
#include "interaction/talk/talk_progression_done_listener.h"

#include "engine/scene/type.h"
#include "interaction/talk/talk_interactable.h"

namespace Brackwood {

void TalkProgressionDoneListener::Describe(Type<TalkProgressionDoneListener>& type) {
    using Self = TalkProgressionDoneListener;
    type.Field("source", &Self::source)
        .Field("progressionIndex", &Self::progressionIndex)
        .Field("fireOnce", &Self::fireOnce)
        .Bindable("onProgressionStarted", &Self::onProgressionStarted)
        .Bindable("onProgressionDone", &Self::onProgressionDone);
}

void TalkProgressionDoneListener::OnEnable() {
    hasFired = false;
    if (!source) return;
    source->ProgressionSet.Add(this, &TalkProgressionDoneListener::OnProgressionSet);
    source->TalkingDone.Add(this, &TalkProgressionDoneListener::OnTalkingDone);
    // The progression may have been set before this listener was enabled, so it is read from the
    // current line. This raises no start event.
    InferProgression();
}

void TalkProgressionDoneListener::OnDisable() {
    if (!source) return;
    source->ProgressionSet.RemoveAll(this);
    source->TalkingDone.RemoveAll(this);
}

void TalkProgressionDoneListener::InferProgression() {
    const TalkStruct* line = source->LineAt(source->GetTalkingIndex());
    if (!currentProgression && line) currentProgression = line->ProgressionRequirement;
}

void TalkProgressionDoneListener::OnProgressionSet(int progression) {
    currentProgression = progression;
    // A newly set progression arms the listener again, so fireOnce means once for each time a
    // progression is set or the listener is enabled.
    hasFired = false;
    if (progression == progressionIndex) onProgressionStarted.Raise();
}

void TalkProgressionDoneListener::OnTalkingDone() {
    if (!source) return;
    InferProgression();
    if (currentProgression != progressionIndex || (fireOnce && hasFired)) return;
    hasFired = true;
    onProgressionDone.Raise();
}

}  // namespace Brackwood
