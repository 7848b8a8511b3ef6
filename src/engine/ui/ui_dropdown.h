#pragma once

#include <string>
#include <vector>

#include "engine/ui/text_label.h"
#include "engine/ui/ui_control.h"

namespace Brackwood {

/// A choice among a few texts. A click opens a list of them, which takes its look from the caption.
class UIDropdown : public UIControl {
public:
    static void Describe(Type<UIDropdown>& type);

    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(popup); }

    void OnPointerClick(const PointerEvent& event) override;
    void Refresh() override;

    std::vector<std::string> options;
    /// The first label on or below its object, unless set.
    Ref<TextLabel> caption;
    Color listColor{0.16f, 0.13f, 0.11f, 1};
    Color chosenColor{0.36f, 0.28f, 0.2f, 1};
    int visibleRows = 6;
    Event<int> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Open();
    void Close();
    SceneObject& AddList(float rowHeight);
    void AddRow(SceneObject& rows, int index, float rowHeight);

    int value = 0;
    Ref<SceneObject> popup;
};

}  // namespace Brackwood
