#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brackwood {

class ButtonInteractable;
class Camera2DView;
class InteractableBase;
class TalkInteractable;
class TweenAction;

/// The maid's watching game: look at the hall, then ring if something is wrong with it, or put out a candle if not.
class D1NMaidPuzzle : public Component {
public:
    static void Describe(Type<D1NMaidPuzzle>& type);

    /// Edmund takes her place.
    void RemoveMaid();

    std::string FindFault() const override;

    Ref<TalkInteractable> maidTalk;
    /// One for each glitch, as are the zoomed twins. Both may have empty entries.
    std::vector<Ref<SceneObject>> normalItems;
    std::vector<Ref<SceneObject>> glitchItems;
    std::vector<Ref<SceneObject>> glitchItemsZoomed;
    std::vector<Ref<ButtonInteractable>> candles;
    Ref<ButtonInteractable> bell;
    Ref<TweenAction> bellRingTween;
    Ref<Camera2DView> hallwayView;
    std::vector<Ref<SceneObject>> flames;
    std::vector<Ref<SceneObject>> smallFlames;
    Ref<SceneObject> maid;
    Ref<SceneObject> edmund;
    /// For the scene's fright.
    Event<> onWrongAnswer;

private:
    static constexpr int kNoGlitch = -1;

    void OnStart() override;

    void DoneExplanation();
    void CheckIfCheckedHallway(Ref<Camera2DView> view);
    void GeneratePossibleGlitch();
    void TryRingBell();
    void TryDimCandle(Ref<InteractableBase> interactable);
    void Reset();
    void CheckComplete();

    /// Sends a player who has not looked back to the hall.
    bool TakesAnswer();
    void ShowGlitch(bool shown) const;
    void SetLit(size_t candle, bool lit) const;

    /// The hall has been looked at since the last answer.
    bool zoomedOut = false;
    bool isShowingGlitch = false;
    int glitchIndex = kNoGlitch;
    bool isComplete = false;
    int correct = 0;
};

}  // namespace Brackwood
