/*
 * Holds the panels' shared helpers, which forward to the engine after checking for an empty
 * reference.
 */
#include "devtools/panel_widgets.h"

#include "engine/core/world.h"

namespace Brackwood::Widgets {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetQuietly(const Ref<UIToggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

Ref<TextLabel> CaptionOf(const Component& control) {
    return control.Owner()->GetComponentInChildren<TextLabel>(Include::Inactive);
}

// Removes from the end until no child is left, which relies on Destroy lowering the child count at
// once.
void ClearRows(const Ref<SceneObject>& list) {
    while (list && list->ChildCount() > 0) Destroy(list->Child(list->ChildCount() - 1));
}

}  // namespace Brackwood::Widgets
