#pragma once

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"

namespace Brackwood {

class DrawList;
class UIGraphic;
class UIRect;

/// The graphics of all shown canvases from back to front, listed again only when the hierarchy or a sorting order
/// changes. A service.
class DrawOrder {
public:
    const std::vector<UICanvas*>& RootCanvases();
    void Draw(DrawList& list);
    void Raycast(Vec2 screenPoint, std::vector<UIHit>& hits);

private:
    static constexpr int kNone = -1;

    /// One step of a chain that leads from a graphic up through the groups, or the clips, above it.
    template <class T>
    struct Link {
        T* target = nullptr;
        int above = kNone;
    };

    /// What an object takes over from its ancestors.
    struct Surroundings {
        UICanvas* root = nullptr;
        UICanvas* canvas = nullptr;
        int sortingOrder = 0;
        int group = kNone;
        int clip = kNone;
    };

    struct Item : Surroundings {
        UIGraphic* graphic = nullptr;
        /// In hierarchy order, which breaks ties of the sorting order.
        int sequence = 0;
    };

    void Refresh();
    void Collect(SceneObject& object, Surroundings around);
    float AlphaOf(const Item& item) const;
    bool TakesPointer(const Item& item) const;
    std::optional<Rect> ClipOf(const Item& item) const;

    LiveList<UICanvas> canvases;
    std::vector<UICanvas*> roots;
    std::vector<Item> items;
    std::vector<Link<UIGroup>> groups;
    std::vector<Link<UIRect>> clips;
    std::uint64_t stamp = 0;
};

}  // namespace Brackwood
