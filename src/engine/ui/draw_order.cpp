/*
 * Flattens the hierarchies of the root canvases into one sorted list of graphics, which Draw walks
 * from back to front and Raycast from front to back. Both call Refresh first, which rebuilds the
 * list only if it is stale. Items refer to their groups and clips by index, so these lists are
 * cleared and filled together. Alpha, pointer flags and clip areas are read at each use, so
 * changing them needs no rebuild.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_graphic.h"

namespace Brackwood {

const std::vector<UICanvas*>& DrawOrder::RootCanvases() {
    Refresh();
    return roots;
}

void DrawOrder::Refresh() {
    // Taken and reset before the stamp is compared, so one rebuild answers both kinds of change.
    const bool resorted = std::exchange(Service<UIChanges>().sorting, false);
    if (!resorted && stamp == World::HierarchyStamp()) return;
    stamp = World::HierarchyStamp();
    roots.clear();
    items.clear();
    groups.clear();
    clips.clear();
    for (UICanvas* canvas : canvases.Get()) {
        // Nested canvases are reached from their root by Collect.
        if (!canvas->IsRoot()) continue;
        roots.push_back(canvas);
        Collect(*canvas->Owner(), {canvas, canvas, canvas->SortingOrder()});
    }
    // Not a stable sort, which would borrow memory each time.
    std::ranges::sort(items, {}, [](const Item& item) { return std::pair(item.sortingOrder, item.sequence); });
}

// Surroundings come by value, so what one object changes reaches its descendants but not its
// siblings. An inactive object or a disabled canvas drops its whole subtree, while a disabled
// group or clip merely has no effect.
void DrawOrder::Collect(SceneObject& object, Surroundings around) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto canvas = object.GetComponent<UICanvas>()) {
        if (!canvas->IsEnabled()) return;
        around.canvas = canvas.Get();
        if (canvas->OverrideSorting()) {
            around.sortingOrder = canvas->SortingOrder();
            // A canvas with its own sorting escapes the clips above it but stays in its groups.
            around.clip = kNone;
        }
    }
    if (const auto group = object.GetComponent<UIGroup>(); group && group->IsEnabled()) {
        groups.push_back({group.Get(), around.group});
        // An index stays valid when the vector grows, which a pointer would not.
        around.group = static_cast<int>(groups.size()) - 1;
    }
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<UIGraphic*>(component.get());
        if (graphic && graphic->IsEnabled()) items.push_back({around, graphic, static_cast<int>(items.size())});
    }
    // Comes after the object's own graphics, so a clip cuts only its descendants, whereas a group
    // also covers the graphics beside it.
    if (const auto clip = object.GetComponent<UIClip>(); clip && clip->IsEnabled()) {
        clips.push_back({&UIRect::Of(object), around.clip});
        around.clip = static_cast<int>(clips.size()) - 1;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), around);
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25.
float DrawOrder::AlphaOf(const Item& item) const {
    float alpha = 1;
    for (int at = item.group; at != kNone; at = groups[at].above) alpha *= Clamp01(groups[at].target->alpha);
    return alpha;
}

bool DrawOrder::TakesPointer(const Item& item) const {
    for (int at = item.group; at != kNone; at = groups[at].above) {
        if (!groups[at].target->blocksRaycasts) return false;
    }
    return item.graphic->raycastTarget && item.canvas->takesPointer && item.root->takesPointer;
}

// No value means unclipped, which differs from an empty area, where nothing shows.
std::optional<Rect> DrawOrder::ClipOf(const Item& item) const {
    std::optional<Rect> visible;
    for (int at = item.clip; at != kNone; at = clips[at].above) {
        Rect area = clips[at].target->WorldRect();
        if (visible) area = {glm::max(area.min, visible->min), glm::min(area.max, visible->max)};
        // Areas that do not overlap would give a maximum below the minimum. Spans 0 to 10 and 20
        // to 30 become 20 to 20, which is empty rather than inverted.
        visible = Rect{area.min, glm::max(area.min, area.max)};
    }
    return visible;
}

void DrawOrder::Draw(DrawList& list) {
    Refresh();
    for (const Item& item : items) {
        const float alpha = AlphaOf(item);
        if (alpha <= 0) continue;
        list.SetTransform(item.graphic->Owner()->WorldMatrix());
        list.SetClip(ClipOf(item));
        list.SetTint(item.graphic->materialColor);
        Guard(item.graphic, [&] { item.graphic->DrawFaded(list, alpha); });
    }
    // Puts the list back to a neutral state, so that whatever is drawn next does not inherit the
    // last item's settings.
    list.SetTransform(Mat4(1));
    list.SetClip({});
    list.SetTint(kWhite);
}

void DrawOrder::Raycast(Vec2 screenPoint, std::vector<UIHit>& hits) {
    Refresh();
    hits.clear();
    // The topmost hit comes first. Alpha plays no part here, so a fully faded graphic can still be
    // hit unless a flag rules it out.
    for (int depth = static_cast<int>(items.size()) - 1; depth >= 0; --depth) {
        const Item& item = items[depth];
        if (!TakesPointer(item) || !item.graphic->GetRect().ContainsScreenPoint(screenPoint)) continue;
        if (const auto clip = ClipOf(item); clip && !clip->Contains(screenPoint)) continue;
        hits.push_back({item.graphic->Owner(), item.canvas, depth, item.sortingOrder});
    }
}

}  // namespace Brackwood
