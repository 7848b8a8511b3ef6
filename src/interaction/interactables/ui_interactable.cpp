/*
 * Links an inventory slot to the item it shows, and keeps its picture in step when an item is set
 * or removed. Both calls look up the image themselves, so they do not depend on OnStart having
 * run.
 */
#include "interaction/interactables/ui_interactable.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "interaction/interactables/pick_up_interactable.h"

namespace Brackwood {

void UIInteractable::Describe(Type<UIInteractable>& type) {
    using Self = UIInteractable;
    type.Base<InteractableBase>()
        .Field("MyImage", &Self::MyImage)
        .Operation("SetInteractable", &Self::SetInteractable)
        .Operation("RemoveInteractable", &Self::RemoveInteractable);
}

void UIInteractable::OnStart() {
    InteractableBase::OnStart();
    FindImage();
}

// A slot may be filled before it has started, as one in the closed column is.
void UIInteractable::FindImage() {
    if (MyImage) return;
    // The slot's own image is used only when the slot has no children at all.
    MyImage = Owner()->ChildCount() > 0 ? Owner()->Child(0)->GetComponent<UIImage>() : GetComponent<UIImage>();
}

void UIInteractable::SetInteractable(Ref<PickUpInteractable> pickUp) {
    FindImage();
    myInteractable = pickUp;
    // Read once, so a sprite given to the pick-up later does not show until the item is set again.
    MyImage->sprite = pickUp->PickUpSprite;
    MyImage->color = kWhite;
}

void UIInteractable::RemoveInteractable() {
    FindImage();
    myInteractable = {};
    MyImage->sprite = {};
    // Alpha 0 hides the picture while the image stays enabled; SetInteractable sets the full
    // colour again.
    MyImage->color = kWhite.WithAlpha(0);
    CompleteInteractable(false, this);
}

}  // namespace Brackwood
