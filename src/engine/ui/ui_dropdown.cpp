/*
 * Shows the chosen option in a caption and builds a popup list of options on a click. Open creates
 * a nested canvas with a backdrop under a scrolling list, one button for each option. A click on a
 * row closes the popup and sets the value, and a click on the backdrop only closes it. Refresh
 * copies the chosen text into the caption, so SetValue need not touch the label.
 */
#include "engine/ui/ui_dropdown.h"

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll_list.h"

namespace Brackwood {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kRowInset = 8;
// Tints multiply the colour, so values above 1 brighten a dark row: 0.16 becomes 0.24.
constexpr Color kRowHoverTint{1.5f, 1.5f, 1.5f, 1};

SceneObject& AddPanel(const char* name, SceneObject& parent, Color color) {
    SceneObject& panel = *World::Create(name, &parent);
    panel.AddComponent<UIImage>()->color = color;
    return panel;
}

}  // namespace

void UIDropdown::Describe(Type<UIDropdown>& type) {
    using Self = UIDropdown;
    type.Base<UIControl>()
        .Field("options", &Self::options)
        .Field("value", &Self::value)
        .Field("caption", &Self::caption)
        .Field("listColor", &Self::listColor)
        .Field("chosenColor", &Self::chosenColor)
        .Field("visibleRows", &Self::visibleRows)
        .Bindable("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", &Self::SetValue);
}

void UIDropdown::OnCreate() {
    UIControl::OnCreate();
    if (!caption) caption = Owner()->GetComponentInChildren<TextLabel>(Include::Inactive);
}

void UIDropdown::OnDisable() {
    UIControl::OnDisable();
    Close();
}

void UIDropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -4 becomes 0. Without options the upper limit is -1, and
    // taking the maximum last still gives 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == value) return;
    value = index;
    onValueChanged.Raise(value);
}

void UIDropdown::Refresh() {
    UIControl::Refresh();
    if (!caption) return;
    // The value can lie outside `options`, for instance when the list was shortened; the caption
    // is then empty.
    const std::string_view chosen = value >= 0 && value < std::ssize(options) ? options[value].c_str() : "";
    // The comparison keeps an unchanged caption from being set anew at each refresh.
    if (caption->Text() != chosen) caption->SetText(std::string(chosen));
}

void UIDropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !IsOpen() && !options.empty()) Open();
}

void UIDropdown::Open() {
    popup = World::Create("Options", Owner());
    const auto canvas = popup->AddComponent<UICanvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kListSortingOrder);

    // A click beside the list, anywhere on the screen, only closes it.
    SceneObject& backdrop = AddPanel("Backdrop", *popup, kClear);
    // Twice the screen, so that the backdrop still reaches the edges when the dropdown sits off
    // centre. Dividing by the world scale turns pixels into local units.
    UIRect::Of(backdrop).SetSize(2.f * Screen::Size() / Vec2(Owner()->WorldScale()));
    backdrop.AddComponent<UIButton>()->onClick.Add(this, &UIDropdown::Close);

    const float rowHeight = UIRect::Of(*Owner()).ActualSize().y;
    SceneObject& rows = AddList(rowHeight);
    for (int index = 0; index < std::ssize(options); ++index) AddRow(rows, index, rowHeight);
}

SceneObject& UIDropdown::AddList(float rowHeight) {
    const float count = static_cast<float>(options.size());
    const float height = rowHeight * std::min(count, static_cast<float>(visibleRows));
    const Rect box = UIRect::Of(*Owner()).WorldRect();
    const float roomBelow = box.min.y;
    // Opens downwards if the list fits below, or if there is at least as much room below as above.
    // On a 480 pixel high screen, a box from 100 to 140 with a list of 240 has 100 below and 340
    // above, so it opens upwards.
    const bool dropsDown = roomBelow >= std::min(height * Owner()->WorldScale().y, Screen::Size().y - box.max.y);

    SceneObject& list = AddPanel("List", *popup, listColor);
    UIRect& window = UIRect::Of(list);
    window.SetAnchor(dropsDown ? UIAnchor::BottomEdge : UIAnchor::TopEdge);
    // The pivot is on the side facing the dropdown, so the list grows away from it.
    window.SetPivot({0.5f, dropsDown ? 1 : 0});
    window.SetSize({0, height});

    SceneObject& rows = *World::Create("Rows", &list);
    UIRect::Of(rows).SetAnchor(UIAnchor::TopEdge);
    UIRect::Of(rows).SetSize({0, rowHeight * count});
    // Puts the middle of the chosen row at the middle of the window. For row 9, 40 high, in a
    // window of 240, the offset is 40 * 9.5 - 120 = 260.
    list.AddComponent<UIScrollList>()->SetOffset(rowHeight * (static_cast<float>(value) + 0.5f) - height / 2);
    return rows;
}

void UIDropdown::AddRow(SceneObject& rows, int index, float rowHeight) {
    SceneObject& row = AddPanel("Row", rows, index == value ? chosenColor : listColor);
    UIRect& rect = UIRect::Of(row);
    rect.SetAnchor(UIAnchor::TopEdge);
    rect.SetSize({0, rowHeight});
    rect.SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});

    const auto button = row.AddComponent<UIButton>();
    button->hoverColor = kRowHoverTint;
    // The index is captured by value because the loop in Open moves on. Closing comes first, so
    // the popup is already given up when onValueChanged is raised.
    button->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });

    const auto label = World::Create("Label", &row)->AddComponent<TextLabel>();
    label->GetRect().SetSize({-2 * kRowInset, 0});
    label->SetText(options[index]);
    label->SetAlign(UIAlign::Left);
    label->SetWrap(false);
    if (!caption) return;
    label->SetFont(caption->GetFont());
    label->SetFontSize(caption->FontSize());
    label->color = caption->color;
}

// `popup` is not reset here: IsOpen relies on the Ref turning empty once its object is destroyed.
void UIDropdown::Close() {
    if (popup) Destroy(popup);
}

}  // namespace Brackwood
