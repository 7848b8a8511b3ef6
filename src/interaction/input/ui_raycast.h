#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/ui_canvas.h"

namespace Brackwood {

class InteractableBase;
class UIInteractable;

/// Finds the arrow or inventory slot under a press, on the canvas that shares its object.
class UIRaycast : public Component {
public:
    static void Describe(Type<UIRaycast>& type);
    static inline Ref<UIRaycast> instance;

    /// Moves the item of the slot `currentInteractable` to an empty slot under the point, if there is one.
    bool CheckItemSwitch(Vec2 screenPoint, Ref<UIInteractable> currentInteractable);

    bool logAllRaycastHits = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void ProcessClick(Vec2 screenPoint);
    Ref<InteractableBase> FindInteractable(std::string_view context, Vec2 screenPoint) const;
    void LogHits(std::string_view context, Vec2 screenPoint, const std::vector<UIHit>& results) const;
};

}  // namespace Brackwood
