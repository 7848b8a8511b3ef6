#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Brackwood {

class ButtonInteractable;
class PlaceInteractable;
class TalkInteractable;

/// Rosalind's tea. She asks for what is missing, drops the first cup, and takes the second.
class D1ERosalindTeaPuzzle : public Component {
public:
    static void Describe(Type<D1ERosalindTeaPuzzle>& type);

    // Nothing here is saved, so the scene brings a loaded game up to date through these.
    void SetDroppedTea(bool value) { droppedTea = value; }
    void CupPlaced();
    void ServeTea();

    Ref<ButtonInteractable> rosalindButton;
    Ref<TalkInteractable> rosalindTalk;
    Ref<PlaceInteractable> waterPlace;
    Ref<PlaceInteractable> teaPlace;
    Ref<PlaceInteractable> sugarPlace;
    Ref<PlaceInteractable> milkPlace;
    Ref<PlaceInteractable> cupPlace;
    Ref<SceneObject> brokenTeaView;
    Ref<SceneObject> closedDoor;
    Ref<SceneObject> openDoor;
    Ref<SceneObject> dropTeaTween;
    Ref<SceneObject> normalArm;

private:
    /// The indices of her lines.
    enum class Wish { Cup, Water, Tea, Sugar, Milk };

    void OnStart() override;

    void WaterPlaced();
    void TeaPlaced();
    void SugarPlaced();
    void MilkPlaced();
    void ClickedRosalind();
    std::optional<Wish> NextWish() const;
    void DroppedTea();

    bool cupPlaced = false;
    bool waterPlaced = false;
    bool teaPlaced = false;
    bool milkPlaced = false;
    bool droppedTea = false;
    int sugarPlacedCount = 0;
};

}  // namespace Brackwood
