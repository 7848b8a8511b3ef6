/*
 * Registers the UI's component types and runs all canvases through a frame, with the shared lists
 * and helpers held in one State service. ProcessInput comes first and empties the text boxes;
 * PrepareDrawing then refreshes controls, advances fades and lays out; Draw adds the canvases and
 * the text boxes to the draw list. Layout work is skipped while neither the hierarchy stamps nor
 * the size flag in UIChanges report a change.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/platform/input.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text_boxes.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll_list.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"

namespace Brackwood {

void RegisterUITypes(TypeRegistry& registry) {
    registry.Add<UIRect>("UIRect")
        .Add<UICanvas>("UICanvas")
        .Add<UIScaler>("UIScaler")
        .Add<UIGroup>("UIGroup")
        .Add<UIClip>("UIClip")
        .Add<UIStack>("UIStack")
        .Add<UILayoutItem>("UILayoutItem")
        .Add<UIImage>("UIImage")
        .Add<TextLabel>("TextLabel")
        .Add<LocalisedText>("LocalisedText")
        .Add<UIButton>("UIButton")
        .Add<UIToggle>("UIToggle")
        .Add<UIToggleGroup>("UIToggleGroup")
        .Add<UISlider>("UISlider")
        .Add<UIScrollList>("UIScrollList")
        .Add<UIDropdown>("UIDropdown")
        .Add<UITextField>("UITextField");
}

namespace UI {
namespace {

// `hits` is a scratch list that IsOverUI reuses from call to call. `laidOutStamp` is the hierarchy
// stamp read at the end of the last layout.
struct State {
    PointerRouter pointer;
    TextBoxes textBoxes;
    LiveList<UIGraphic> graphics;
    LiveList<UIControl> controls;
    LiveList<UITextField> textFields;
    LiveList<UILayoutRule> rules;
    LiveList<UIStack> stacks;
    std::vector<UIHit> hits;
    std::uint64_t laidOutStamp = 0;
};

}  // namespace

void Raycast(Vec2 screenPoint, std::vector<UIHit>& hits) {
    Service<DrawOrder>().Raycast(screenPoint, hits);
}

bool IsOverUI(Vec2 screenPoint) {
    std::vector<UIHit>& hits = Service<State>().hits;
    Raycast(screenPoint, hits);
    return !hits.empty();
}

bool IsTyping() {
    return std::ranges::any_of(Service<State>().textFields.Get(), &UITextField::IsFocused);
}

void UpdateLayout() {
    State& state = Service<State>();
    UIChanges& changes = Service<UIChanges>();
    // Only a change in a canvas's own branch, or under a stack, moves anything: a flame that flickers elsewhere
    // in the world leaves the UI alone.
    const auto changedBelow = [&state](const Component* component) {
        return component->Owner()->ChangeStampBelow() > state.laidOutStamp;
    };
    bool rebuilt = false;
    for (UICanvas* canvas : Service<DrawOrder>().RootCanvases()) {
        // Fitting comes before the check, so that a change it makes to the canvas can count in the
        // stamp compared next.
        canvas->FitScreen();
        if (!changedBelow(canvas)) continue;
        UIRect::Of(*canvas->Owner()).Place();
        rebuilt = true;
    }
    rebuilt = rebuilt || std::ranges::any_of(state.stacks.Get(), changedBelow);
    // `|=` does not short-circuit, so TakeChange runs on each rule even when a size change is
    // already known.
    for (UILayoutRule* rule : state.rules.Get()) changes.sizes |= rule->TakeChange();
    if (!rebuilt && !changes.sizes) return;

    // The widths of all stacks are arranged before any height, since a height, such as that of
    // wrapped text, can depend on the width.
    for (const int axis : {0, 1}) {
        for (UIStack* stack : state.stacks.Get()) stack->Arrange(axis);
    }
    ++changes.layoutWork;
    changes.sizes = false;
    // Read after arranging, so that the layout's own moves do not count as new changes. If
    // arranging lifts the stamp from 40 to 43, 43 is kept, and the next call reacts only to stamps
    // above it.
    state.laidOutStamp = World::HierarchyStamp();
}

void DrawTextBox(const Rect& box, std::string_view text, const TextBoxStyle& style) {
    Service<State>().textBoxes.Add(box, text, style);
}

// Clearing must come before the pointer is processed: a box added by a pointer handler then lasts
// until Draw.
void ProcessInput() {
    Service<State>().textBoxes.Clear();
    Service<State>().pointer.Process();
}

// Refresh can set texts and start fades, so it runs before the fades advance and before the layout
// that measures the result.
void PrepareDrawing() {
    State& state = Service<State>();
    for (UIControl* control : state.controls.Get()) {
        if (control->IsActiveAndEnabled()) Guard(control, [control] { control->Refresh(); });
    }
    if (IsTyping() != Input::IsTextEntryActive()) Input::SetTextEntry(IsTyping());
    for (UIGraphic* graphic : state.graphics.Get()) graphic->AdvanceFades(Time::RealDelta());
    UpdateLayout();
    Service<GlyphAtlas>().Trim();
}

void Draw(DrawList& list) {
    Service<DrawOrder>().Draw(list);
    Service<State>().textBoxes.Draw(list);
}

}  // namespace UI
}  // namespace Brackwood
