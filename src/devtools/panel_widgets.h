#pragma once

#include <string>

#include "engine/scene/instantiate.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_toggle.h"

/// What the testers' panels do alike. A panel may be laid out without any of its controls, so each of these passes
/// over an empty reference.
namespace Brackwood::Widgets {

void Show(const Ref<SceneObject>& object, bool shown);
void SetText(const Ref<TextLabel>& label, std::string text);
/// Without raising the toggle's event.
void SetQuietly(const Ref<UIToggle>& toggle, bool on);
/// The first text in a control, shown or not.
Ref<TextLabel> CaptionOf(const Component& control);
void ClearRows(const Ref<SceneObject>& list);

template <class Owner, class Handler>
void OnClick(const Ref<UIButton>& button, Owner* owner, Handler handler) {
    if (button) button->onClick.Add(owner, handler);
}

template <class Owner, class Handler>
void OnSwitch(const Ref<UIToggle>& toggle, Owner* owner, Handler handler) {
    if (toggle) toggle->onValueChanged.Add(owner, handler);
}

/// A shown copy of `rowTemplate` at the end of `list`, named as it is captioned.
template <class Control>
Ref<Control> AddRow(const Ref<Control>& rowTemplate, const Ref<SceneObject>& list, const std::string& caption) {
    const Ref<SceneObject> row = Instantiate(Ref<SceneObject>(rowTemplate->Owner()), list);
    const Ref<Control> control = row->GetComponent<Control>();
    row->SetName(caption);
    SetText(CaptionOf(*control), caption);
    row->SetActive(true);
    return control;
}

}  // namespace Brackwood::Widgets
