#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class InventoryVisualiser;
class Prefab;
class UICanvas;
class UIInteractable;
class UIRect;

/// Fills both columns of the inventory with as many slots as fit, sized for the device, and then freezes them.
///
/// A slot is three objects, one inside the other: the frame, the `UIInteractable`, and the icon on a canvas of its own.
class InventorySlotAutoBuilder : public Component {
public:
    static constexpr int FirstSlotSortingOrder = 1;

    static void Describe(Type<InventorySlotAutoBuilder>& type);
    static int ComputeSlotsThatFit(float availableHeight, float slotHeight, float spacing, int min);
    static int CountAssignedItems(const std::vector<Ref<UIInteractable>>& slots);
    static Ref<UICanvas> GetSlotContentCanvas(const Ref<UIInteractable>& slot);

    float GetEffectiveSlotSize() const;
    float EffectiveSlotSizeForCurrentDevice() const { return GetEffectiveSlotSize(); }
    float DesktopSlotSize() const { return desktopSlotSize; }
    float GetEffectiveSpacing() const;
    bool IsTabletDevice() const;
    bool IsMobileHandheld() const;

    void Rebuild();

    /// Left empty, it is the first one below this object.
    Ref<InventoryVisualiser> visualiser;
    Ref<UIRect> primaryColumnRoot;
    Ref<UIRect> extraColumnRoot;
    Ref<Prefab> slotTemplate;
    float desktopSlotSize = 100;
    float tabletSlotSize = 120;
    float mobileSlotSize = 140;
    float verticalSpacing = 8;
    int minSlots = 1;
    float tabletMinInches = 7.4f;
    bool rebuildOnStart = true;
    bool clearExistingChildren = true;
    int maxLayoutWaitFrames = 5;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine BuildOnceLaidOut();
    int SlotsPerColumn() const;
    void ResizeColumn(SceneObject& root, int count) const;
    void HandOverSlots(int count) const;
};

}  // namespace Brackwood
