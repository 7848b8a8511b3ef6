#pragma once

#include "engine/ui/ui_canvas.h"

namespace Brackwood {

/// The object's group; one is added when it has none.
Ref<UIGroup> GroupOf(SceneObject& object);

/// Whether the layer both stops the pointer and lets its controls answer. Does nothing without a layer.
void SetTakesInput(const Ref<UIGroup>& layer, bool takesInput);

/// Ends the layer's fades and sets it at once. Does nothing without a layer.
void SetLayer(const Ref<UIGroup>& layer, float alpha, bool takesInput);

}  // namespace Brackwood
