#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class PickUp2DInteractable;
class TalkInteractable;

/// Edmund says his piece, holds out his staff, and is gone from the hall once it is taken.
class D1NEdmundPuzzle : public Component {
public:
    static void Describe(Type<D1NEdmundPuzzle>& type);

    Ref<TalkInteractable> edmund;
    Ref<SceneObject> staffTween;
    Ref<PickUp2DInteractable> staffPickup;
    Ref<SceneObject> edmundZoomedOut;

private:
    void OnStart() override;

    void EdmundDoneTalking();
    void RemoveEdmund();
};

}  // namespace Brackwood
