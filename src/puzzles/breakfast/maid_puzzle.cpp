/*
 * Runs a visit from first talk to farewell, and leaves the doors open and the maid gone. On the
 * first morning the talk's events drive it: one line raises her arm, a progression prepares the
 * farewell cutscene, and the end of the last line starts EndVisit. That routine records the puzzle
 * step, shows a card and then changes the scene. LoadStep1 puts the same end in place at once, and
 * DataLoaded corrects the camera and the music for a visit that is already over.
 */
#include "puzzles/breakfast/maid_puzzle.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_2d_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/audio/music_manager.h"
#include "presentation/tweens/pickup_tween.h"
#include "state/day_phase.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {

namespace {

// These indices belong to different things: kVisitOver is a puzzle step, kWithMaid a state of the
// feather, the two lines are places in the conversation counted from 0, and kFarewellProgression
// is a value that ProgressionSet reports.
constexpr int kVisitOver = 1;
constexpr int kWithMaid = 0;
constexpr int kFeatherLine = 2;
constexpr int kLastLine = 4;
constexpr int kFarewellProgression = 1;

constexpr float kMusicCutSeconds = 0.2f;
constexpr float kMusicReturnSeconds = 0.5f;
constexpr float kSecondsUntilFeatherLeaves = 2;
constexpr float kSilenceSeconds = 8;

// With no day manager the answer is false, and OnStart then leaves the doors and the talk alone.
bool IsFirstMorning() {
    const Ref<DayPhaseManager> day = DayPhaseManager::Instance;
    return day && day->CurrentDay() == DayPhaseManager::kFirstDay && day->CurrentPhase() == DayPhase::Morning;
}

}  // namespace

void MaidPuzzle::Describe(Type<MaidPuzzle>& type) {
    using Self = MaidPuzzle;
    type.Base<PuzzleBase>()
        .Required("maidTalk", &Self::maidTalk)
        .Required("armdDown", &Self::armdDown)
        .Required("armdUp", &Self::armdUp)
        .Required("armdDownSmall", &Self::armdDownSmall)
        .Required("armdUpSmall", &Self::armdUpSmall)
        .Required("maidObject", &Self::maidObject)
        .Required("closedDoor", &Self::closedDoor)
        .Required("closedKitchenDoor", &Self::closedKitchenDoor)
        .Required("hallWayView", &Self::hallWayView)
        .Required("maidView", &Self::maidView)
        .Required("featherPickup", &Self::featherPickup)
        .Required("feather", &Self::feather)
        .Required("featherInkPickup", &Self::featherInkPickup)
        .Field("preparingBreakfastText", &Self::preparingBreakfastText)
        .Field("preparingBreakfastTitleFrameSound", &Self::preparingBreakfastTitleFrameSound)
        .Operation("RemoveFeather", &Self::RemoveFeather);
}

void MaidPuzzle::OnStart() {
    using Self = MaidPuzzle;
    PuzzleBase::OnStart();
    if (IsFirstMorning()) {
        maidTalk->InteractableCompleted.Add(this, &Self::MaidTalked);
        maidTalk->TalkingDone.Add(this, &Self::MaidStageDone);
        maidTalk->ProgressionSet.Add(this, &Self::CheckProgress);
        SetDoorsOpen(false);
    }
    // This stands outside the first-morning test, as it depends only on whether she still has the
    // feather.
    if (feather->CurrentStateIndex() == kWithMaid) {
        featherPickup->GetComponent<PickupTween>()->onPickupComplete.Add(this, &Self::ArmDown);
    }
    puzzleStepMethods = {[this] { LoadStep1(); }};
    Serializer::instance->onDataLoaded.Add(this, &Self::DataLoaded);
}

void MaidPuzzle::MaidTalked() {
    // She repeats this line until the contract is signed, by when her hand is empty.
    if (maidTalk->myTalkingIndex == kFeatherLine && feather->CurrentStateIndex() == kWithMaid) SetArmRaised(true);
}

// Both views change together, so her arm in the hall agrees with the one seen close up.
void MaidPuzzle::SetArmRaised(bool raised) {
    armdUp->SetActive(raised);
    armdUpSmall->SetActive(raised);
    armdDown->SetActive(!raised);
    armdDownSmall->SetActive(!raised);
}

// The two doors are changes of view, so enabling them is what lets the player through.
void MaidPuzzle::SetDoorsOpen(bool open) {
    closedDoor->SetEnabled(open);
    closedKitchenDoor->SetEnabled(open);
}

// The farewell does not begin here but with the next talk that starts after this progression.
void MaidPuzzle::CheckProgress(int index) {
    if (index == kFarewellProgression) maidTalk->StartedInteraction.Add(this, &MaidPuzzle::MaidStartedTalking);
}

void MaidPuzzle::MaidStartedTalking() {
    // The handler is dropped once the farewell begins, and FarewellCutShort adds it again if she
    // is interrupted.
    maidTalk->StartedInteraction.RemoveAll(this);
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Cutscene, true);
    CameraManager2D::instance->FadeArrow(E_ViewDirection::Down, 0);
    CameraManager2D::instance->onViewChanged.Add(this, &MaidPuzzle::FarewellCutShort);
}

// A change of view that was already under way silences her, and nothing else would end the cutscene.
void MaidPuzzle::FarewellCutShort() {
    CameraManager2D::instance->onViewChanged.Remove(this, &MaidPuzzle::FarewellCutShort);
    // Once EndVisit has set showedIntro, a change of view is expected and only the handler has to
    // go. Before that, the player gets control back and her next talk starts the farewell afresh.
    if (showedIntro) return;
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, true);
    maidTalk->StartedInteraction.Add(this, &MaidPuzzle::MaidStartedTalking);
}

void MaidPuzzle::MaidStageDone() {
    // showedIntro keeps a later end of talk from starting EndVisit twice. Reaching the last line
    // is not enough; it must also have been played.
    if (showedIntro || maidTalk->myTalkingIndex != kLastLine) return;
    if (maidTalk->GetConversation().at(kLastLine).HasBeenPlayed) StartRoutine(EndVisit());
}

// The step and showedIntro are set before the first wait, so events that arrive during it find the
// visit over. The waits add up to 0.2 + 2 + 8 = 10.2 seconds and a frame before the music starts
// again.
Routine MaidPuzzle::EndVisit() {
    SetCurrentPuzzleStep(kVisitOver);
    maidTalk->isTalking = false;
    showedIntro = true;
    MusicManager::instance->FadeOutMusic(kMusicCutSeconds);
    co_await Seconds(kMusicCutSeconds);

    const Ref<TitleFrameUIManager> cards = TitleFrameUIManager::instance;
    // Set ahead of the display call, so that the card has its target when it starts.
    cards->pendingTargetCameraPath = hallWayView->Name();
    cards->DisplayTitleFrameDemo(preparingBreakfastText, TitleFrameUIManager::DayPhase::None,
                                 TitleFrameUIManager::kNoDay, preparingBreakfastTitleFrameSound);
    // Ends the cutscene mode that MaidStartedTalking set.
    InteractionManager::instance->SetInteractionMode(E_InteractionMode::Interacting, true);
    co_await NextFrame();

    SetDoorsOpen(true);
    maidObject->SetActive(false);
    co_await Seconds(kSecondsUntilFeatherLeaves);

    RemoveFeather();
    co_await Seconds(kSilenceSeconds);

    MusicManager::instance->StartInitialMusic(kMusicCutSeconds);
    MusicManager::instance->FadeInMusic(kMusicReturnSeconds);
}

void MaidPuzzle::RemoveFeather() {
    // Deselected first, so that the feather is not still selected when it leaves the inventory.
    SelectionManager::instance->DeselectElement(false);
    InventorySystem::instance->RemoveInteractable(featherInkPickup);
}

// Must agree with what EndVisit leaves behind for the talk, the doors and the maid, but without
// the card, the waits or the music.
void MaidPuzzle::LoadStep1() {
    maidTalk->isTalking = false;
    showedIntro = true;
    SetDoorsOpen(true);
    maidObject->SetActive(false);
}

void MaidPuzzle::DataLoaded() {
    if (CurrentPuzzleStep() != kVisitOver) return;
    const Ref<CameraManager2D> camera = CameraManager2D::instance;
    // A game saved in the maid's view would open on a maid who is no longer there, so the camera
    // goes to the hall instead.
    if (camera->nextView == maidView) {
        camera->nextView = hallWayView;
        camera->SetCameraNode(hallWayView, E_ViewDirection::Forward, true);
    }
    // EndVisit, which restarts the music in play, does not run after a load.
    MusicManager::instance->StartInitialMusic(kMusicCutSeconds);
}

}  // namespace Brackwood
