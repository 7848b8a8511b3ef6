/*
 * Finds or adds the group on an object and sets its opacity and input together.
 */
#include "menus/layers.h"

#include "engine/tween/tween.h"

namespace Brackwood {

Ref<UIGroup> GroupOf(SceneObject& object) {
    const auto group = object.GetComponent<UIGroup>();
    return group ? group : object.AddComponent<UIGroup>();
}

void SetTakesInput(const Ref<UIGroup>& layer, bool takesInput) {
    if (layer) layer->interactable = layer->blocksRaycasts = takesInput;
}

void SetLayer(const Ref<UIGroup>& layer, float alpha, bool takesInput) {
    if (!layer) return;
    // A fade still running would go on writing alpha over the value set next.
    Tweens::Kill(layer);
    layer->alpha = alpha;
    SetTakesInput(layer, takesInput);
}

}  // namespace Brackwood
