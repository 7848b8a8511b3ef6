#pragma once

#include "interaction/interactables/button_interactable.h"
#include "interaction/talk/talk_line.h"

namespace Brackwood {

class AudioSource;
class ItemDefinitionSO;
class RandomMouthSpriteTalk;
class RandomMouthTalk;

/// A character who says a line at each tap. `InteractableCompleted` is raised for each line, and not for the tap.
class TalkInteractable : public ButtonInteractable {
public:
    static void Describe(Type<TalkInteractable>& type);

    void Interact(Vec2 position) override;
    void CompleteInteractable(bool isFinished, Ref<InteractableBase> interactable) override;

    /// Refused while the bubble is busy, or while the current line, not the one asked for, is of another progression.
    void ShowText(int index);
    /// Says again the line that a view change cut short, and otherwise the line that a tap would say next.
    void ContinueTalking();
    /// Goes to the first line of that progression.
    void SetProgression(int progression);
    void SetTalkIndex(int index);
    int GetTalkingIndex() const { return myTalkingIndex; }
    const std::vector<TalkStruct>& GetConversation() const { return myTalkingInstructions; }
    void SetTalking(bool talkingEnabled) { isTalking = talkingEnabled; }
    bool GetTalking() const { return isTalking; }
    void SetMouthTalk(Ref<RandomMouthTalk> mouth) { mouthTalk = mouth; }
    /// Null outside the conversation.
    const TalkStruct* LineAt(int index) const;

    std::vector<TalkStruct> myTalkingInstructions;
    Ref<RandomMouthTalk> mouthTalk;
    /// Used when there is no `mouthTalk`.
    Ref<RandomMouthSpriteTalk> mouthSpriteTalk;
    Ref<AudioSource> myAudio;
    /// Its state index is the progression, which is how a conversation is saved.
    Ref<ItemDefinitionSO> talkItem;
    int myTalkingIndex = 0;
    int myProgressionIndex = 0;
    /// Whether a tap makes the character talk.
    bool isTalking = true;

    Event<int> ProgressionSet;
    /// Raised when a line has faded and none follows by itself.
    Event<> TalkingDone;

protected:
    void OnStart() override;

    /// The last tap was taken as talk.
    bool canTalk = false;

private:
    void TalkStateUpdated();
    void EnterProgression(int progression);
    /// Warns of an index outside the conversation.
    bool CheckLine(int index) const;
    bool MaySpeak() const;
    void Voice(const TalkStruct& line) const;
    void Advance(const TalkStruct& said);
    void TextDone();
    void ResetAutoDialog() { progressAutomatically = false; }

    bool progressAutomatically = false;
    static constexpr int kNoLine = -1;
    /// The line on show, until its bubble closes by itself: one that a view change stopped stays here.
    int unfinishedLine = kNoLine;
};

/// The carriage's driver, who also has a word on the coin.
class Day_1_CarriageTalkInteractable : public TalkInteractable {
public:
    static void Describe(Type<Day_1_CarriageTalkInteractable>& type);

    void Interact(Vec2 position) override;

    Ref<ItemDefinitionSO> carrotSO;
    Ref<ItemDefinitionSO> coinSO;
};

}  // namespace Brackwood
