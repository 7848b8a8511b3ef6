#pragma once

#include "interaction/interactables/interactable_base.h"

namespace Brackwood {

class PickUpInteractable;
class UIImage;

/// An inventory slot, which shows one item or none.
class UIInteractable : public InteractableBase {
public:
    static void Describe(Type<UIInteractable>& type);

    void SetInteractable(Ref<PickUpInteractable> pickUp);
    void RemoveInteractable();

    /// The item's picture. Left empty, it is the image of the first child, or the slot's own.
    Ref<UIImage> MyImage;
    Ref<PickUpInteractable> myInteractable;

protected:
    void OnStart() override;

private:
    void FindImage();
};

}  // namespace Brackwood
