#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

class Animator;
class InventoryVisualiser;
class PathAnimation;
class TextLabel;
class TweenAction;
class UIGroup;

/// A closing scene: a carriage drives off, and then either the story goes on or the demo's end screen fades in.
class EndViewPuzzle : public Component {
public:
    static void Describe(Type<EndViewPuzzle>& type);

    void StartEndSequence();
    /// Leaves the demo's end screen for the main menu.
    void RestartLevel();

    std::string FindFault() const override;

    std::vector<Ref<TweenAction>> parallaxTweens;
    Ref<Animator> horseAnimator;
    Ref<PathAnimation> carriagePath;
    Ref<UIGroup> BGImage;
    Ref<TextLabel> continuedText;
    Ref<UIGroup> wishlistContainerDefault;
    /// The "Mobile" variants are for phones; a tablet takes the desktop's.
    Ref<UIGroup> wishlistContainerMobile;
    float tabletMinInches = 7.4f;
    /// Not raised at the demo's end.
    Event<> onEndSequenceComplete;
    bool isDemo = false;
    /// Shown at the demo's end alone.
    Ref<SceneObject> tutorialCanvas;
    GameScene mainMenuScene = GameScene::MainMenu;
    Ref<SceneObject> socialIconsDefault;
    Ref<SceneObject> socialIconsMobile;
    Ref<SceneObject> socialIconsCHDefault;
    Ref<SceneObject> socialIconsCHMobile;
    Ref<SceneObject> facebookIconDefault;
    Ref<SceneObject> facebookIconMobile;
    Ref<SceneObject> vkIconDefault;
    Ref<SceneObject> vkIconMobile;
    /// Left empty, it is the scene's own.
    Ref<InventoryVisualiser> inventoryVisualiser;

private:
    void EndDemo();
    void FadeInEndScreen();
    void ConfigureWishlistContainerForPlatform();
    void ConfigureSocialIconVariantsForPlatform();
    void ApplySocialIconVisibility() const;
    void ApplyRussianSocialVisibility() const;
    bool IsWishlistMobileMode() const;
    bool IsTabletDevice() const;

    Ref<UIGroup> activeWishlistContainer;
    Ref<SceneObject> activeSocialIcons;
    Ref<SceneObject> activeSocialIconsCH;
    Ref<SceneObject> activeFacebookIcon;
    Ref<SceneObject> activeVkIcon;
};

}  // namespace Brackwood
