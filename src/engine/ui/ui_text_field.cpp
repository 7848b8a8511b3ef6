/*
 * Edits a UTF-8 text at a caret counted in decoded characters. `Refresh` settles the focus, then
 * reads the keys, then draws the caret and slides the label to keep it in view. Edits by key go
 * through `Replace` into `SetText`, which updates label and caret before it raises the event.
 */
#include "engine/ui/ui_text_field.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/scene/type.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_image.h"

namespace Brackwood {
namespace {

// The caret is lit for this long and then dark for as long.
constexpr double kBlinkSeconds = 0.53;
constexpr float kCaretEms = 0.07f;

}  // namespace

void UITextField::Describe(Type<UITextField>& type) {
    using Self = UITextField;
    type.Base<UIControl>()
        .Required("label", &Self::label)
        .Field("placeholder", &Self::placeholder)
        .Field("text", &Self::text)
        .Field("multiline", &Self::multiline)
        .Bindable("onValueChanged", &Self::onValueChanged)
        .Operation("SetText", &Self::SetText);
}

void UITextField::OnCreate() {
    UIControl::OnCreate();
    // The caret indexes both the text and the label's layout, which agree only while the label
    // shows the text as it stands.
    label->SetMarkup(false);
    label->SetWrap(multiline);
    label->SetAlign(multiline ? UIAlign::TopLeft : UIAlign::Left);
    label->SetText(text);
    // As a child of the label, the bar slides along with the text.
    const auto bar = World::Create("Caret", label->Owner());
    bar->AddComponent<UIRect>();
    caretBar = bar->AddComponent<UIImage>();
    caretBar->raycastTarget = false;
}

void UITextField::OnDisable() {
    UIControl::OnDisable();
    focused = false;
}

void UITextField::SetText(const std::string& newText) {
    if (text == newText) return;
    text = newText;
    label->SetText(text);
    // Brings the caret back inside a text that has become shorter.
    MoveCaret(caret);
    onValueChanged.Raise(text);
}

void UITextField::SetFocused(bool focus) {
    focused = focus && IsInteractable();
    // The press that gives the focus is still reported by `Input` in this frame; the stamp keeps
    // `Refresh` from taking it as a press elsewhere.
    pressedInFrame = Time::Frame();
    MoveCaret(caret);
}

void UITextField::OnPointerDown(const PointerEvent& event) {
    UIControl::OnPointerDown(event);
    SetFocused(true);
    MoveCaret(label->Layout().CharacterNearest(label->GetRect().ScreenToLocal(event.position)));
}

void UITextField::Refresh() {
    UIControl::Refresh();
    const bool pressedElsewhere = Input::MousePressed() && pressedInFrame != Time::Frame();
    if (focused && (pressedElsewhere || !IsInteractable())) focused = false;
    if (focused) ReadKeyboard();
    // A listener of `onValueChanged` may have destroyed the field while the keys were read.
    if (IsDestroyed()) return;
    if (placeholder) placeholder->SetDrawnAlpha(text.empty() ? 1 : 0);
    ShowCaret();
}

void UITextField::ReadKeyboard() {
    MoveCaretByKeys();
    // At 0 there is nothing to the left, and a begin of -1 would be out of range for the string.
    if (Input::KeyRepeated(Key::Backspace) && caret > 0) Replace(caret - 1, caret, "");
    // At the end of the text the string cuts the range to nothing, so the text stays equal and no
    // event is raised.
    if (Input::KeyRepeated(Key::Delete)) Replace(caret, caret + 1, "");
    if (Input::KeyRepeated(Key::Return) && multiline) Replace(caret, caret, "\n");
    if (!Input::TypedText().empty()) Replace(caret, caret, Input::TypedText());
    if (Input::KeyPressed(Key::Escape) || (Input::KeyPressed(Key::Return) && !multiline)) focused = false;
}

void UITextField::MoveCaretByKeys() {
    const auto moveBy = [this](float across, float lines) {
        const Rect here = label->Layout().CaretAt(caret);
        // Aims one caret height up or down and takes the character nearest to that point, so lines
        // of different lengths need no special case.
        MoveCaret(label->Layout().CharacterNearest(here.Centre() + Vec2(across, lines * here.Size().y)));
    };
    if (Input::KeyRepeated(Key::LeftArrow)) MoveCaret(caret - 1);
    if (Input::KeyRepeated(Key::RightArrow)) MoveCaret(caret + 1);
    if (Input::KeyRepeated(Key::UpArrow)) moveBy(0, 1);
    if (Input::KeyRepeated(Key::DownArrow)) moveBy(0, -1);
    if (Input::KeyRepeated(Key::Home)) moveBy(-label->RenderedSize().x, 0);
    if (Input::KeyRepeated(Key::End)) moveBy(label->RenderedSize().x + label->FontSize(), 0);
}

void UITextField::MoveCaret(int character) {
    // The position after the last character is allowed. Decoding matters: "é" may take two bytes
    // but is one step.
    caret = std::clamp(character, 0, static_cast<int>(DecodeUtf8(text).size()));
    // Restarts the blinking, so a caret that moves is lit.
    caretMovedAt = Time::RealNow();
}

void UITextField::Replace(int begin, int end, const std::string& inserted) {
    const std::u32string characters = DecodeUtf8(inserted);
    const std::u32string edited = DecodeUtf8(text).replace(begin, end - begin, characters);
    // Set before `SetText`, so that listeners already see the new caret. Replacing 1 to 3 of
    // "abcd" by "X" gives "aXd" and caret 2.
    caret = begin + static_cast<int>(characters.size());
    SetText(EncodeUtf8(edited));
}

void UITextField::ShowCaret() {
    const bool lit = std::fmod(Time::RealNow() - caretMovedAt, 2 * kBlinkSeconds) < kBlinkSeconds;
    caretBar->color = focused && lit ? label->color : kClear;

    UIRect& frame = label->GetRect();
    const Rect view = frame.LocalRect();
    // Without the focus, the view goes back to the start of the text.
    const Rect place = label->Layout().CaretAt(focused ? caret : 0);
    caretBar->GetRect().SetSize({label->FontSize() * kCaretEms, place.Size().y});
    // The bar keeps its default centre anchors, so its position counts from the middle of the
    // label.
    caretBar->GetRect().SetAnchoredPosition(place.Centre() - view.Centre());

    // Slide no further than the text is long, and then just far enough to show the caret.
    const Rect& block = label->Layout().Block();
    // Takes back slide that a shortened text no longer needs: in a view ending at 100, text ending
    // at 160 allows -60, so a slide of -80 becomes -60.
    Vec2 wanted{std::max(slide.x, std::min(0.f, view.max.x - block.max.x)),
                std::min(slide.y, std::max(0.f, view.min.y - block.min.y))};
    // A caret ending at 131 in a view ending at 100 forces a slide of -31 or less. The far edge is
    // applied last and wins if both cannot hold.
    wanted = glm::min(glm::max(wanted, view.min - place.min), view.max - place.max);
    if (!multiline) wanted.y = 0;
    // Only the difference is added, so the label keeps the position it had apart from the slide.
    if (wanted != slide) frame.SetAnchoredPosition(frame.AnchoredPosition() + wanted - slide);
    slide = wanted;
}

}  // namespace Brackwood
