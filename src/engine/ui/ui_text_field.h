#pragma once

#include <string>

#include "engine/ui/text_label.h"
#include "engine/ui/ui_control.h"

namespace Brackwood {

/// A box to type in. A press gives it the keyboard and places the caret; a press elsewhere takes the keyboard away.
class UITextField : public UIControl {
public:
    static void Describe(Type<UITextField>& type);

    const std::string& Text() const { return text; }
    void SetText(const std::string& newText);
    bool IsFocused() const { return focused; }
    void SetFocused(bool focus);

    void OnPointerDown(const PointerEvent& event) override;
    void Refresh() override;

    /// Shows the text. It is slid to keep the caret in sight, so it belongs under a `UIClip`.
    Ref<TextLabel> label;
    /// Shown while the field is empty.
    Ref<UIGraphic> placeholder;
    /// Whether Return starts a new line or ends the typing.
    bool multiline = false;
    Event<std::string> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ReadKeyboard();
    void MoveCaretByKeys();
    void MoveCaret(int character);
    void Replace(int begin, int end, const std::string& inserted);
    void ShowCaret();

    std::string text;
    bool focused = false;
    int caret = 0;
    double caretMovedAt = 0;
    std::int64_t pressedInFrame = -1;
    Ref<UIGraphic> caretBar;
    Vec2 slide{0};
};

}  // namespace Brackwood
