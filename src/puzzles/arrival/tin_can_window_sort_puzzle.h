#pragma once

#include "puzzles/arrival/window_mirror_puzzle.h"

namespace Brackwood {

class ButtonInteractable;
class Camera2DView;
class ItemDefinitionSO;
class LinearIndexDragInteractable;
class PlaceInteractable;
class TweenSequence;

/// A row of tins (the cups), seen in three views, that gives a coin once the two missing ones are in and all are
/// sorted.
class TinCanWindowSortPuzzle : public WindowMirrorPuzzle {
public:
    static constexpr int kNoCup = -1;

    struct CupLocation {
        static void Describe(Type<CupLocation>& type);

        int location = 0;
        int cup = kNoCup;
    };

    static void Describe(Type<TinCanWindowSortPuzzle>& type);

    void Initialize() override { DoPuzzleSteps(); }
    std::string FindFault() const override;

    // By location: the local positions in the closest view, the window's view and the widest.
    std::vector<Vec3> zoomedInteractionPositions;
    std::vector<Vec3> zoomedInPositions;
    std::vector<Vec3> zoomedOutPositions;
    // By cup. In the closest view the picture is the first child.
    std::vector<Ref<SceneObject>> zoomedInteractionCupTransforms;
    std::vector<Ref<SceneObject>> zoomedInCupTransforms;
    std::vector<Ref<SceneObject>> zoomedOutCupTransforms;
    /// The arrangement, in the order of the locations. It is not saved.
    std::vector<CupLocation> cupIndexLocations;
    Ref<PlaceInteractable> tinCan2Place;
    Ref<PlaceInteractable> tinCan4Place;
    /// By cup. Those of the missing cups start disabled.
    std::vector<Ref<LinearIndexDragInteractable>> cupDragInteractables;
    Ref<TweenSequence> coinSequence;
    /// The lid in each view. The first has a `TweenAction`.
    Ref<SceneObject> lidPivot1Transform;
    Ref<SceneObject> lidPivot2Transform;
    Ref<SceneObject> lidPivot3Transform;
    Ref<ButtonInteractable> cupButtonInteractable;
    Ref<ItemDefinitionSO> cupTwoItem;
    Ref<ItemDefinitionSO> cupFourItem;
    Ref<Camera2DView> thisView;
    Ref<LinearDragInteractable> windowInteractable;

private:
    using Self = TinCanWindowSortPuzzle;

    void OnStart() override;
    Routine DelayMoceCups();
    void CheckView(Ref<Camera2DView> view);

    void CheckCupState();
    void PlaceCup2();
    void PlaceCup4();
    void PlaceCup(int cup, bool& placed, PlaceInteractable& place, void (Self::*risen)());
    void SetValueAfterEnable1();
    void SetValueAfterEnable3();
    void ReleaseCup(int cup);
    void WatchCup(LinearIndexDragInteractable& slider);

    void CupDragged(Ref<InteractableBase> dragged);
    int LocationOf(int cup) const;
    void MoveCups(bool instant);
    void SlideDistantCups(int location, int cup) const;

    bool CheckWin();
    void PlayEndAnimation(bool skip);
    void StartCoinAnimation();
    void LoadStep1();

    bool cup2Placed = false;
    bool cup4Placed = false;
    bool done = false;
};

}  // namespace Brackwood
