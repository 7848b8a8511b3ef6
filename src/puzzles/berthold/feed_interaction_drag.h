#pragma once

#include "engine/tween/ease.h"
#include "interaction/interactables/drag_interactable.h"

namespace Brackwood {

class RandomMouthSpriteTalk;
class SimpleAudioEvent;

/// A spoon that is dragged left and down to a mouth, which opens as it comes. It completes after a few spoonfuls.
class FeedInteractionDrag : public DragInteractable {
public:
    static void Describe(Type<FeedInteractionDrag>& type);

    void Interact(Vec2 position) override;
    void StopInteraction(Vec2 position) override;

    Ref<SceneObject> spoon;
    Ref<SceneObject> mouthTop;
    Ref<SceneObject> mouthBottom;
    /// The porridge on the spoon, with an audio source for `porridgeAudio`.
    Ref<SceneObject> spoonContents;
    Ref<RandomMouthSpriteTalk> randomMouthTalk;
    float tweenDuration = 0.3f;
    Ease ease = Ease::OutQuad;
    /// A release beyond both, counted from where the spoon rests, is a spoonful.
    float feedThresholdX = -1;
    float feedThresholdY = -0.3f;
    /// How far each half of the mouth rises for one unit of the spoon's travel.
    float mouthTopMultiplier = 0.03f;
    float mouthBottomMultiplier = 0.02f;
    /// The spoon's box, counted from where it rests.
    float dragMinX = -1.2f;
    float dragMaxX = 0;
    float dragMinY = -0.6f;
    float dragMaxY = 0;
    Ref<SimpleAudioEvent> porridgeAudio;
    int feedAmount = 4;
    int currentFeedAmount = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vec3 InSpoonSpace(Vec2 worldPoint) const;
    void OpenMouth() const;
    void CloseMouth() const;
    void Swallow();

    Vec3 spoonStartPos{0};
    Vec3 spoonStartRot{0};
    Vec3 mouthTopStartPos{0};
    Vec3 mouthBottomStartPos{0};
    Vec3 spoonDragOffsetLocal{0};
    bool returning = false;
    bool completed = false;
};

}  // namespace Brackwood
