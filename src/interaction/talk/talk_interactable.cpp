/*
 * Runs a character's conversation, a list of lines grouped by progression. A tap asks for the
 * current line, which goes to the speech bubble, the voice and the mouth, after which the index
 * moves on if the next line may follow. When the bubble reports that it is done, the next line is
 * said by itself or the talk is announced as over. The progression comes from talkItem's state
 * where there is one and is otherwise set directly; both ways end in EnterProgression.
 */
#include "interaction/talk/talk_interactable.h"

#include <algorithm>
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/talk/random_mouth_sprite_talk.h"
#include "interaction/talk/random_mouth_talk.h"
#include "interaction/talk/ui_space_text.h"
#include "state/item_definition.h"

namespace Brackwood {

void TalkInteractable::Describe(Type<TalkInteractable>& type) {
    using Self = TalkInteractable;
    type.Base<ButtonInteractable>()
        .Field("myTalkingInstructions", &Self::myTalkingInstructions)
        .Field("mouthTalk", &Self::mouthTalk)
        .Field("mouthSpriteTalk", &Self::mouthSpriteTalk)
        .Field("myAudio", &Self::myAudio)
        .Field("talkItem", &Self::talkItem)
        .Field("myTalkingIndex", &Self::myTalkingIndex)
        .Field("myProgressionIndex", &Self::myProgressionIndex)
        .Field("isTalking", &Self::isTalking)
        .Bindable("ProgressionSet", &Self::ProgressionSet)
        .Bindable("TalkingDone", &Self::TalkingDone)
        .Operation("ShowText", &Self::ShowText)
        .Operation("ContinueTalking", &Self::ContinueTalking)
        .Operation("SetProgression", &Self::SetProgression)
        .Operation("SetTalkIndex", &Self::SetTalkIndex)
        .Operation("SetTalking", &Self::SetTalking)
        .Operation("SetMouthTalk", &Self::SetMouthTalk);
}

void TalkInteractable::OnStart() {
    ButtonInteractable::OnStart();
    // After a view change, a line that was to follow by itself waits to be asked for.
    if (CameraManager2D::instance)
        CameraManager2D::instance->onViewChanged.Add(this, &TalkInteractable::ResetAutoDialog);
    if (!talkItem) return;
    talkItem->OnStateChanged.Add(this, &TalkInteractable::TalkStateUpdated);
    // The listener hears only later changes, so the state the item already has is taken over here.
    TalkStateUpdated();
}

void TalkInteractable::Interact(Vec2 position) {
    ButtonInteractable::Interact(position);
    canTalk = isTalking;
    if (canTalk) ShowText(myTalkingIndex);
}

// Reports this object whatever was passed in, and leaves InteractableCompleted to ShowText.
void TalkInteractable::CompleteInteractable(bool isFinished, Ref<InteractableBase> /*interactable*/) {
    IsFinished = isFinished;
    onInteractableComplete.Raise(isFinished, this);
}

const TalkStruct* TalkInteractable::LineAt(int index) const {
    return index >= 0 && index < std::ssize(myTalkingInstructions) ? &myTalkingInstructions[index] : nullptr;
}

void TalkInteractable::SetProgression(int progression) {
    // With an item, the new progression comes back through OnStateChanged, so the item and the
    // conversation change together.
    if (talkItem) return talkItem->SetStateIndex(progression);
    EnterProgression(progression);
}

void TalkInteractable::TalkStateUpdated() {
    EnterProgression(talkItem->CurrentStateIndex());
}

void TalkInteractable::EnterProgression(int progression) {
    myProgressionIndex = progression;
    // A line cut short in the old progression must not be resumed in the new one.
    unfinishedLine = kNoLine;
    const auto first = std::ranges::find(myTalkingInstructions, progression, &TalkStruct::ProgressionRequirement);
    // With requirements 0, 0, 1, 2, progression 1 goes to index 2. If no line asks for the
    // progression, the index stays where it was.
    if (first != myTalkingInstructions.end()) myTalkingIndex = static_cast<int>(first - myTalkingInstructions.begin());
    ProgressionSet.Raise(progression);
}

void TalkInteractable::SetTalkIndex(int index) {
    if (!CheckLine(index)) return;
    Log::Info("{} {}", progressAutomatically ? "True" : "False", myTalkingIndex);
    myTalkingIndex = index;
}

bool TalkInteractable::CheckLine(int index) const {
    if (!LineAt(index)) Log::Warning("[TalkInteractable] {} has no line {}.", Owner()->Path(), index);
    return LineAt(index) != nullptr;
}

bool TalkInteractable::MaySpeak() const {
    const TalkStruct* current = LineAt(myTalkingIndex);
    if (!current || UISpaceText::instance->IsShowing()) return false;
    return current->ProgressionRequirement == myProgressionIndex ||
           current->ProgressionRequirement == TalkStruct::kAnyProgression;
}

void TalkInteractable::ShowText(int index) {
    // An index outside the conversation is warned of only when the character may speak at all.
    if (!MaySpeak() || !CheckLine(index)) return;
    myTalkingIndex = index;
    // A copy, because listeners to the event below may change the conversation while the line is
    // still needed.
    const TalkStruct line = myTalkingInstructions[index];

    if (UISpaceText::instance->ShowText(line, false)) {
        UISpaceText::instance->ShowingTextCompleted.Add(this, &TalkInteractable::TextDone);
        unfinishedLine = index;
    }
    Voice(line);
    InteractableCompleted.Raise(this);
    myTalkingInstructions.at(index).HasBeenPlayed = true;
    Advance(line);
}

void TalkInteractable::Voice(const TalkStruct& line) const {
    if (myAudio && line.TalkAudio) myAudio->PlayOneShot(line.TalkAudio);
    const float seconds = line.SecondsFor(line.TalkLocalizedLingo.Text());
    if (mouthTalk) {
        mouthTalk->StartTalkingFor(seconds);
    } else if (mouthSpriteTalk) {
        mouthSpriteTalk->StartTalkingFor(seconds);
    }
}

void TalkInteractable::Advance(const TalkStruct& said) {
    if (said.AutoProgress) progressAutomatically = true;
    // A listener may have changed the progression, so the current line need not be the one that was said.
    const TalkStruct* next = LineAt(myTalkingIndex + 1);
    if (!said.Repeated && next && next->ProgressionRequirement <= LineAt(myTalkingIndex)->ProgressionRequirement) {
        ++myTalkingIndex;
    } else {
        // Otherwise a line with AutoProgress and no successor would be said again each time its
        // bubble closed.
        progressAutomatically = false;
    }
}

void TalkInteractable::ContinueTalking() {
    // ShowText moves the index back to the unfinished line, so the talk goes on from there.
    ShowText(unfinishedLine != kNoLine ? unfinishedLine : myTalkingIndex);
}

void TalkInteractable::TextDone() {
    // Removed before anything else, since ShowText adds the listener again for the line that
    // follows.
    UISpaceText::instance->ShowingTextCompleted.Remove(this, &TalkInteractable::TextDone);
    unfinishedLine = kNoLine;
    // Cleared before the call, because ShowText decides afresh whether yet another line follows.
    if (std::exchange(progressAutomatically, false)) return ShowText(myTalkingIndex);
    TalkingDone.Raise();
}

void Day_1_CarriageTalkInteractable::Describe(Type<Day_1_CarriageTalkInteractable>& type) {
    using Self = Day_1_CarriageTalkInteractable;
    type.Base<TalkInteractable>().Field("carrotSO", &Self::carrotSO).Required("coinSO", &Self::coinSO);
}

void Day_1_CarriageTalkInteractable::Interact(Vec2 position) {
    TalkInteractable::Interact(position);
    if (canTalk) ShowText(coinSO->CurrentStateIndex() > 1 ? 1 : 0);
}

}  // namespace Brackwood
