/*
 * Runs the shave from picking up the razor to the cut ear. Selecting the razor subscribes to the
 * pointer, a press starts the sound silently, and the update sets its volume from the speed of the
 * stroke while the pointer is near a hair. OnShaveHair counts the tufts apart from this, and the
 * last one changes the ear, the face, the items and the talk before the step is saved. The razor
 * must be unselected through SetRazorSelected, which ends both the subscriptions and the sound.
 */
#include "puzzles/berthold/berthold_face_puzzle.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/selection_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/audio/audio_event.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kShavedStep = 1;
constexpr int kLeft = -1;
constexpr int kRazorUsed = 2;
constexpr int kCut = 1;
constexpr int kDoneWithFace = 3;
constexpr int kMidShaveTalk = 7;
constexpr int kMidShaveLine = 2;
constexpr int kAfterCutTalk = 1;
constexpr float kPixelsPerSecondAtFullVolume = 60;
constexpr float kVolumeRate = 8;
constexpr float kHeardWithin = 0.2f;

}  // namespace

void BertholdFacePuzzle::Describe(Type<BertholdFacePuzzle>& type) {
    using Self = BertholdFacePuzzle;
    type.Base<PuzzleBase>()
        .Required("beardHairs", &Self::beardHairs)
        .Required("earLeft", &Self::earLeft)
        .Required("earRight", &Self::earRight)
        .Required("bloodyEarLeft", &Self::bloodyEarLeft)
        .Required("bloodyEarRight", &Self::bloodyEarRight)
        .Required("cutEarPeaceLeft", &Self::cutEarPeaceLeft)
        .Required("cutEarPeaceLeftShadow", &Self::cutEarPeaceLeftShadow)
        .Required("cutEarPeaceRight", &Self::cutEarPeaceRight)
        .Required("cutEarPeaceRightShadow", &Self::cutEarPeaceRightShadow)
        .Required("mouthSprite", &Self::mouthSprite)
        .Required("eyesSprite", &Self::eyesSprite)
        .Required("mouthPainSprite", &Self::mouthPainSprite)
        .Required("mouthNormalSprite", &Self::mouthNormalSprite)
        .Required("eyesNormalSprite", &Self::eyesNormalSprite)
        .Required("eyesPainSprite", &Self::eyesPainSprite)
        .Required("eyebrowLeft", &Self::eyebrowLeft)
        .Required("eyebrowRight", &Self::eyebrowRight)
        .Required("eyebrowLeftPain", &Self::eyebrowLeftPain)
        .Required("eyebrowRightPain", &Self::eyebrowRightPain)
        .Required("beardZoomedOutView", &Self::beardZoomedOutView)
        .Required("talkBerthold", &Self::talkBerthold)
        .Required("ouch", &Self::ouch)
        .Required("cutAudio", &Self::cutAudio)
        .Required("shavingAudio", &Self::shavingAudio)
        .Required("razor", &Self::razor)
        .Required("leftEar", &Self::leftEar)
        .Required("rightEar", &Self::rightEar)
        .Required("earLobe", &Self::earLobe)
        .Required("faceView", &Self::faceView)
        .Required("overView", &Self::overView)
        .Required("bertholdState", &Self::bertholdState)
        .Operation("OnShaveHair", &Self::OnShaveHair);
}

std::string BertholdFacePuzzle::FindFault() const {
    return Sources().size() >= 2 ? PuzzleBase::FindFault() : "it needs two audio sources on its object";
}

// The sources come in the order of the object's components, and that order tells them apart:
// OnStart takes the second for the razor. Swapping them in the scene would swap their uses.
std::vector<Ref<AudioSource>> BertholdFacePuzzle::Sources() const {
    std::vector<Ref<AudioSource>> sources;
    for (const auto& component : Owner()->Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get())) sources.emplace_back(source);
    }
    return sources;
}

void BertholdFacePuzzle::OnStart() {
    PuzzleBase::OnStart();
    puzzleStepMethods = {[this] { LoadStep1(); }};
    shavingSource = Sources().at(1);
    SelectionManager::instance->OnInventoryItemSelected.Add(this, &BertholdFacePuzzle::ItemSelected);
    if (Serializer::instance) Serializer::instance->onDataLoaded.Add(this, &BertholdFacePuzzle::DataLoaded);
}

void BertholdFacePuzzle::ItemSelected(Ref<UIInteractable> slot) {
    // A slot with nothing in it counts as putting the razor away.
    SetRazorSelected(slot->myInteractable && slot->myInteractable->ItemDefinition() == razor);
    // The press that took it from its slot may go straight on to the beard.
    if (razorSelected) StartRazor();
}

void BertholdFacePuzzle::SetRazorSelected(bool selected) {
    // Selecting the razor twice must not subscribe twice, so a call that changes nothing ends
    // here.
    if (std::exchange(razorSelected, selected) == selected) return;
    InputProcessor& input = *InputProcessor::instance;
    if (selected) {
        input.onProcessClick.Add(this, &BertholdFacePuzzle::StartRazor);
        input.onClickRelease.Add(this, &BertholdFacePuzzle::StopRazor);
        return;
    }
    input.onProcessClick.RemoveAll(this);
    input.onClickRelease.RemoveAll(this);
    // Without this the last stroke's target would stay, since the update stops setting it once the
    // razor is away.
    targetVolume = 0;
    StopRazor();
}

void BertholdFacePuzzle::StartRazor() {
    if (!razorSelected) return;
    shavingAudio->Play(shavingSource, 0);
    // The clip starts silent and OnUpdate brings it up, so that a press without a stroke, or away
    // from the beard, makes no sound.
    shavingSource->volume = 0;
}

void BertholdFacePuzzle::StopRazor() {
    shavingAudio->Stop(shavingSource);
}

void BertholdFacePuzzle::OnUpdate() {
    const float seconds = Time::Delta();
    // A frame without elapsed time, as in a pause, would divide by zero below.
    if (seconds <= 0) return;
    if (razorSelected) {
        const float speed = glm::length(InputProcessor::instance->GetDeltaPosition()) / seconds;
        // Six pixels in 0.02 seconds are 300 a second, which gives a target of 5. The volume goes
        // 0.02 * 8 = 0.16 of the way there, so from 0 it reaches 0.8 in this frame and is held at
        // 1 in the next.
        targetVolume = IsPointerNearHair() ? speed / kPixelsPerSecondAtFullVolume : 0;
    }
    // A brisk stroke asks for many times full volume, which would go on sounding after the razor has stopped.
    shavingSource->volume = Clamp01(LerpUnclamped(shavingSource->volume, targetVolume, seconds * kVolumeRate));
}

// The pointer is projected on to the plane of this object, at its z distance from the camera. The
// distance to a hair is measured in three dimensions, so a hair lying off that plane is heard
// within a smaller circle than 0.2.
bool BertholdFacePuzzle::IsPointerNearHair() const {
    const Ref<Camera> camera = Camera::Main();
    const float depth = Owner()->Position().z - camera->Owner()->Position().z;
    const Vec3 pointer = camera->ScreenToWorld(InputProcessor::instance->GetPointerPosition(), depth);
    return std::ranges::any_of(beardHairs, [&](const auto& hair) {
        return glm::distance(pointer, hair->Owner()->Position()) <= kHeardWithin;
    });
}

// To be called once for a shaved hair, since it counts calls and not hairs. With twelve hairs, the
// first call brings his remark, the eleventh leaves one and ends reuse, and the twelfth cuts the
// ear on the side of that last hair.
void BertholdFacePuzzle::OnShaveHair(int faceDir) {
    if (hairAmount == 0) {
        talkBerthold->SetProgression(kMidShaveTalk);
        talkBerthold->ShowText(kMidShaveLine);
    }
    const auto hairsLeft = std::ssize(beardHairs) - ++hairAmount;
    // Done while one hair is still to come, so that the setting is already in force when the last
    // is shaved.
    if (hairsLeft == 1) {
        for (const auto& hair : beardHairs) hair->DisableReuse(/*holdToPlaceStatus=*/true);
    }
    if (hairsLeft > 0) return;

    CutEar(faceDir);
    beardZoomedOutView->SetActive(false);
    ouch->Play(GetComponent<AudioSource>(), 0);
}

void BertholdFacePuzzle::CutEar(int faceDir) {
    razor->SetStateIndex(kRazorUsed);
    earLobe->SetStateIndex(kCut);

    // Any value other than -1 means the right ear.
    const bool left = faceDir == kLeft;
    const Ref<SceneObject> bloodyEar = left ? bloodyEarLeft : bloodyEarRight;
    (left ? leftEar : rightEar)->SetStateIndex(kCut);
    (left ? earLeft : earRight)->SetActive(false);
    // The bloody ear is shown before the cut is played, because the sound comes from a source on
    // that ear.
    bloodyEar->SetActive(true);
    cutAudio->Play(bloodyEar->GetComponent<AudioSource>(), 0);
    (left ? cutEarPeaceLeft : cutEarPeaceRight)->SetActive(true);
    (left ? cutEarPeaceLeftShadow : cutEarPeaceRightShadow)->SetActive(true);
    SetPainFace();

    SelectionManager::instance->DeselectElement(false);
    // Ends the pointer subscriptions and the razor's sound here, whether or not deselecting has
    // already led to ItemSelected.
    SetRazorSelected(false);
    talkBerthold->SetProgression(kAfterCutTalk);
    // He keeps the pained face until the player next talks to him.
    talkBerthold->StartedInteraction.Add(this, &BertholdFacePuzzle::ChangeFaceBack);
    // Last, since it saves, and a save without the ear would not know where the lobe lies.
    SetCurrentPuzzleStep(kShavedStep);
}

// Mouth and eyes exchange their sprites, while the brows are separate objects of which one pair is
// shown at a time.
void BertholdFacePuzzle::ShowFace(bool inPain) const {
    mouthSprite->sprite = inPain ? mouthPainSprite : mouthNormalSprite;
    eyesSprite->sprite = inPain ? eyesPainSprite : eyesNormalSprite;
    for (const auto& brow : {eyebrowLeft, eyebrowRight}) brow->SetActive(!inPain);
    for (const auto& brow : {eyebrowLeftPain, eyebrowRightPain}) brow->SetActive(inPain);
}

void BertholdFacePuzzle::ChangeFaceBack() {
    SetNormalFace();
    // The face is changed back once; later talks must leave it alone.
    talkBerthold->StartedInteraction.Remove(this, &BertholdFacePuzzle::ChangeFaceBack);
}

// Clears the beard away without calling OnShaveHair, so a load brings no remark, cut or cry. The
// ears are not touched here.
void BertholdFacePuzzle::LoadStep1() {
    beardZoomedOutView->SetActive(false);
    for (const auto& hair : beardHairs) hair->Owner()->SetActive(false);
}

// A save made at the face after he is done with it would open on that view, so the overview is put
// in its place. Without a next view the log says "none" and nothing is changed.
void BertholdFacePuzzle::DataLoaded() {
    CameraManager2D& camera = *CameraManager2D::instance;
    const Ref<Camera2DView> nextView = camera.GetNextView();
    Log::Info("[BertholdFacePuzzle] State {}, next view {}", bertholdState->CurrentStateIndex(),
              nextView ? nextView->Name() : "none");
    if (bertholdState->CurrentStateIndex() == kDoneWithFace && nextView == faceView) camera.SetNextView(overView);
}

}  // namespace Brackwood
