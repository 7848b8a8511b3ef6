#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle_base.h"

namespace Brackwood {

class AudioSource;
class Camera2DView;
class ItemDefinitionSO;
class PlaceInteractable;
class SimpleAudioEvent;
class Sprite;
class SpriteRenderer;
class TalkInteractable;
class UIInteractable;

/// The shave: the razor takes the beard tuft by tuft, and with the last one a piece of an ear.
///
/// Its object has two audio sources: the first for his cry, the second for the razor.
class BertholdFacePuzzle : public PuzzleBase {
public:
    static void Describe(Type<BertholdFacePuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    /// `faceDir` is -1 for a hair on the left.
    void OnShaveHair(int faceDir);

    std::string FindFault() const override;

    std::vector<Ref<PlaceInteractable>> beardHairs;
    Ref<SceneObject> earLeft, earRight;
    /// Each has an audio source for `cutAudio`.
    Ref<SceneObject> bloodyEarLeft, bloodyEarRight;
    Ref<SceneObject> cutEarPeaceLeft, cutEarPeaceLeftShadow, cutEarPeaceRight, cutEarPeaceRightShadow;
    Ref<SpriteRenderer> mouthSprite, eyesSprite;
    Ref<Sprite> mouthPainSprite, mouthNormalSprite, eyesNormalSprite, eyesPainSprite;
    Ref<SceneObject> eyebrowLeft, eyebrowRight, eyebrowLeftPain, eyebrowRightPain;
    Ref<SceneObject> beardZoomedOutView;
    Ref<TalkInteractable> talkBerthold;
    Ref<SimpleAudioEvent> ouch, cutAudio, shavingAudio;
    Ref<ItemDefinitionSO> razor, leftEar, rightEar, earLobe;
    Ref<Camera2DView> faceView, overView;
    Ref<ItemDefinitionSO> bertholdState;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<Ref<AudioSource>> Sources() const;
    void ItemSelected(Ref<UIInteractable> slot);
    void SetRazorSelected(bool selected);
    void StartRazor();
    void StopRazor();
    bool IsPointerNearHair() const;
    void CutEar(int faceDir);
    void SetPainFace() const { ShowFace(/*inPain=*/true); }
    void SetNormalFace() const { ShowFace(/*inPain=*/false); }
    void ShowFace(bool inPain) const;
    void ChangeFaceBack();
    void LoadStep1();
    void DataLoaded();

    int hairAmount = 0;
    Ref<AudioSource> shavingSource;
    bool razorSelected = false;
    float targetVolume = 0;
};

}  // namespace Brackwood
