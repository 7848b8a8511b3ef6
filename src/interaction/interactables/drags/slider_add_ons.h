#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ButtonInteractable;
class LinearDragInteractable;

/// Tells how hard the finger has run into an end of a slider, for a knock.
class LinearDragEndDetector : public Component {
public:
    static void Describe(Type<LinearDragEndDetector>& type);

    Ref<LinearDragInteractable> interactable;
    float multiplier = 5;
    Event<float> EndReached;

private:
    void OnStart() override;
    void CheckIfEndReached();

    bool isCurrentlyAtEnd = false;
    Vec2 lastPosition{0};
};

/// Stands where a slider was last released: the same window, seen from afar.
class MirrorTransformDisplacement : public Component {
public:
    static void Describe(Type<MirrorTransformDisplacement>& type);

    void UpdatePosition();

    Ref<LinearDragInteractable> copyInteractable;
    Vec2 minLocalPosition{0};
    Vec2 maxLocalPosition{0};

private:
    void OnStart() override;
    Routine UpdateNextFrame();
};

/// A latch that turns while it is held and springs back.
class GeneralDoorBehaviour : public Component {
public:
    static void Describe(Type<GeneralDoorBehaviour>& type);

    static void PressDown(const Ref<SceneObject>& latch);
    static void SpringBack(const Ref<SceneObject>& latch);

    Ref<ButtonInteractable> latchPress;

private:
    void OnStart() override;
    void StartRotate();
    void StopRotate();
};

}  // namespace Brackwood
