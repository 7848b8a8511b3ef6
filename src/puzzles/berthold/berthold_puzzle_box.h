#pragma once

#include <array>

#include "engine/core/component.h"

namespace Brackwood {

class Camera2DView;
class InteractableBase;
class ItemDefinitionSO;
class LinearIndexDragInteractable;
class PeekholeRotateInteractable;

/// The razor's box: four sliders hand discs to a turning carrier, and it opens when each side holds its own disc.
///
/// A disc is the only child of the slider or slot that holds it, and is known by its name.
class BertholdPuzzleBox : public Component {
public:
    static void Describe(Type<BertholdPuzzleBox>& type);

    void CheckSolution();

    Ref<LinearIndexDragInteractable> topSlider;
    Ref<LinearIndexDragInteractable> rightSlider;
    Ref<LinearIndexDragInteractable> botSlider;
    Ref<LinearIndexDragInteractable> leftSlider;
    Ref<PeekholeRotateInteractable> discRotator;
    Ref<SceneObject> leftDiscSlot;
    Ref<SceneObject> rightDiscSlot;
    Ref<Camera2DView> openBoxView;
    Ref<ItemDefinitionSO> razorBoxItem;

private:
    struct Facing {
        Ref<LinearIndexDragInteractable> slider;
        Ref<SceneObject> slot;
    };

    void OnStart() override;
    void CheckRotation();
    void StartRotation();
    void OnSliderStarted(Ref<InteractableBase> slider);
    void OnSliderMoved();
    /// Clockwise from the top.
    std::array<Ref<LinearIndexDragInteractable>, 4> Sliders() const;
    std::array<Facing, 2> Facings() const;

    /// The carrier's quarter turns clockwise, as of its last release.
    int rotateBox = 0;
};

}  // namespace Brackwood
