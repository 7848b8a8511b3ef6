#pragma once

#include "engine/core/component.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class InventoryVisualiser;
class TweenAction;
class UIGroup;
class UIImage;

/// The title sequence of a new game, and the way on to the prologue. Its object is the view that the title opens on,
/// and has the title's sound.
class IntroManager : public Component {
public:
    static void Describe(Type<IntroManager>& type);

    void TriggerIntro() { ShowIntro(); }
    void StartZoomIn();
    void ZoomInFinished();
    void SkipIntro();

    Ref<UIGroup> introText;
    Ref<UIImage> titleImage;
    Ref<SceneObject> introPanel;
    /// The panel's black.
    Ref<UIGroup> backgroundImg;
    std::vector<Ref<TweenAction>> tweenActions;
    GameScene prologueScene = GameScene::Prologue;
    /// Hidden once the screen is black.
    Ref<SceneObject> carriageView;
    Ref<InventoryVisualiser> inventoryVisualiser;

private:
    void ShowIntro();
    void LeaveCarriage() const;
    void LoadPrologueScene() const;
};

}  // namespace Brackwood
