#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class ButtonInteractable;
class ItemDefinitionSO;
class SimpleAudioEvent;

/// The mouse that leaves its matchbox for a cookie, and finds its way back through the wall.
class MouseBathingTween : public Component {
public:
    static void Describe(Type<MouseBathingTween>& type);

    void RunToCookie();
    void GoBackToStart();

    Ref<SceneObject> mouseRunningTransform;
    Ref<SceneObject> mouseEatingTransform;
    Ref<SceneObject> mouseIdleTransform;
    Ref<ItemDefinitionSO> cookieItem;
    /// Switched off while the mouse is away.
    Ref<ButtonInteractable> buttonInteractable;
    Ref<SimpleAudioEvent> toCookie;
    Ref<SimpleAudioEvent> fromCookie;
    Ref<SimpleAudioEvent> pokeHead;

private:
    void OnStart() override;
    void EatCookie();
    void ReachedBack();

    Vec3 runningMouseStartPosition{0};
    Vec3 idleMouseStartPosition{0};
};

}  // namespace Brackwood
