#pragma once

#include "engine/core/component.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class UIGroup;

/// Shows the splash for a while, and then lets the start screen in behind a fade.
class IntroSceneLoad : public Component {
public:
    static void Describe(Type<IntroSceneLoad>& type);

    GameScene mainMenuScene = GameScene::MainMenu;
    /// The black layer.
    Ref<UIGroup> fadeCanvasGroup;

private:
    void OnStart() override;
    Routine Boot();
    Routine FadeOut();
};

}  // namespace Brackwood
