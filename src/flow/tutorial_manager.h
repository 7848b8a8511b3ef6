#pragma once

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"
#include "engine/tween/tween.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class Camera2DView;
class InteractableBase;
class ItemDefinitionSO;
class UIImage;

/// Shows how to turn, how to open a window and how to pick an item from the inventory, each until the player does it.
/// In any scene but its own it hides its parent.
class TutorialManager : public Component {
public:
    static void Describe(Type<TutorialManager>& type);

    void StartTutorial();
    // A hint with a negative duration runs until it is stopped.
    void ShowHorizontalDrag(float durationSeconds, float iterationSeconds);
    void ShowRightArrowPulse(float durationSeconds);
    void ShowInventoryPulse(float durationSeconds);
    void ShowVerticalDrag(float durationSeconds, float iterationSeconds);
    void StopCurrentTutorial();
    /// Also records the tutorial as done.
    void StopInventoryPulseTutorial();
    void OnInventoryItemPickedUp();
    void HideAllVisuals();
    bool IsConfiguredSceneActive() const;
    std::string FindFault() const override;

    Ref<UIImage> rightArrowPulseA;
    Ref<UIImage> rightArrowPulseB;
    Ref<UIImage> inventoryPulseA;
    Ref<UIImage> inventoryPulseB;
    Ref<UIImage> horizontalStartPulse;
    Ref<UIImage> horizontalMover;
    /// An anchored position, as is the vertical one.
    Vec2 horizontalEndScreenPos{0};
    Ref<UIImage> verticalStartPulse;
    Ref<UIImage> verticalMover;
    Vec2 verticalEndScreenPos{0};
    float pulseOneShotSeconds = 1;
    float pulseStartScale = 0.6f;
    float pulseEndScale = 1.2f;
    LocalisedString rightArrowText;
    LocalisedString inventoryPulseText;
    LocalisedString verticalDragText;
    float defaultTextDuration = 2;
    std::vector<Ref<Camera2DView>> cameraWindowViews;
    /// The window hint is still to come.
    bool cameraTriggerOnlyOnce = true;
    Ref<InteractableBase> leftWindowDragInteractable;
    Ref<InteractableBase> rightWindowDragInteractable;
    Ref<ItemDefinitionSO> tutorialCompleteItemDefinition;
    int tutorialCompleteStateIndex = 1;
    GameScene tutorialScene = GameScene::Prologue;

private:
    using Self = TutorialManager;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    Routine StartAfterAMoment();

    void HandleCameraViewChanged(Ref<Camera2DView> view);
    void HandleInventoryAdded() { OnInventoryItemPickedUp(); }
    void HandleInventoryItemSelected();
    void HandleWindowDragStarted() { StopCurrentTutorial(); }

    void Say(const LocalisedString& text) const;
    void StartPulses(const Ref<UIImage>& first, const Ref<UIImage>& second, float durationSeconds);
    Sequence LoopPulse(const Ref<UIImage>& ring);
    void StopPulses();
    void StartDragHint(const Ref<UIImage>& ring, const Ref<UIImage>& finger, Vec2 end, float durationSeconds,
                       float iterationSeconds);
    void StopDragHint();
    void StopAfter(float durationSeconds);

    Sequence currentSequence;
    Tween primaryTween;
    Tween secondaryTween;
    Tween lifetimeTween;
    Tween startBDelayTween;
    bool inventoryPickupHandled = false;
    bool isHorizontalDragActive = false;
    bool isInventoryPulseActive = false;
    bool tutorialCompletionStateApplied = false;
    Vec3 previousCameraPosition{0};
};

}  // namespace Brackwood
