/*
 * Runs the closing scene: StartEndSequence changes the music, fades the inventory, picks the
 * layout and icons for the device and language, and sets the carriage moving. In the full game,
 * onEndSequenceComplete is raised after the drive. In the demo, EndDemo deletes the save and
 * schedules the text and FadeInEndScreen, and RestartLevel later leads to the menu. The Configure
 * methods fill the active members that the Apply methods and the demo's end screen read, so they
 * must run first.
 */
#include "flow/end_view_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/animation/path_animation.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "menus/links/localised_links.h"
#include "presentation/audio/music_manager.h"
#include "presentation/tweens/tween_action.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr int kEndingTrack = 1;
constexpr float kFadeSeconds = 1;
constexpr float kTextAfterSeconds = 4;
constexpr float kDriveSeconds = 10;
constexpr float kBackgroundFadeSeconds = 4;
constexpr float kButtonsAfterSeconds = 1;

// Takes the wanted variant if there is one and the other if not, so the result is empty when both
// are missing. With useMobile set and no mobile variant, standard is returned.
template <class T>
Ref<T> SelectVariant(const Ref<T>& standard, const Ref<T>& mobile, bool useMobile) {
    return (useMobile && mobile) || !standard ? mobile : standard;
}

void SetOptionActive(const Ref<SceneObject>& option, bool active) {
    if (option) option->SetActive(active);
}

void SetCanvasGroupVariantActive(const Ref<UIGroup>& group, bool active) {
    if (group) group->Owner()->SetActive(active);
}

/// Hides the other one of the pair.
Ref<SceneObject> KeepVariant(const Ref<SceneObject>& standard, const Ref<SceneObject>& mobile, bool useMobile) {
    Ref<SceneObject> kept = SelectVariant(standard, mobile, useMobile);
    // The kept variant is not switched on here; the Apply methods decide that by language. If one
    // of the pair is missing, SetOptionActive skips the empty reference.
    SetOptionActive(kept == standard ? mobile : standard, false);
    return kept;
}

bool IsSimplifiedChineseLanguageSelected() {
    // The whole code must match, so "zh-tw" doesn't count, whereas for Russian the prefix is
    // enough and "ru-ru" does.
    return GetNormalizedCurrentLanguageCode() == "zh-cn";
}

bool IsRussianLanguageSelected() {
    return GetNormalizedCurrentLanguageCode().starts_with("ru");
}

}  // namespace

void EndViewPuzzle::Describe(Type<EndViewPuzzle>& type) {
    using Self = EndViewPuzzle;
    type.Field("parallaxTweens", &Self::parallaxTweens)
        .Required("horseAnimator", &Self::horseAnimator)
        .Required("carriagePath", &Self::carriagePath)
        .Field("BGImage", &Self::BGImage)
        .Field("continuedText", &Self::continuedText)
        .Field("wishlistContainerDefault", &Self::wishlistContainerDefault)
        .Field("wishlistContainerMobile", &Self::wishlistContainerMobile)
        .Field("tabletMinInches", &Self::tabletMinInches)
        .Bindable("onEndSequenceComplete", &Self::onEndSequenceComplete)
        .Field("isDemo", &Self::isDemo)
        .Field("tutorialCanvas", &Self::tutorialCanvas)
        .Field("mainMenuScene", &Self::mainMenuScene)
        .Field("socialIconsDefault", &Self::socialIconsDefault)
        .Field("socialIconsMobile", &Self::socialIconsMobile)
        .Field("socialIconsCHDefault", &Self::socialIconsCHDefault)
        .Field("socialIconsCHMobile", &Self::socialIconsCHMobile)
        .Field("facebookIconDefault", &Self::facebookIconDefault)
        .Field("facebookIconMobile", &Self::facebookIconMobile)
        .Field("vkIconDefault", &Self::vkIconDefault)
        .Field("vkIconMobile", &Self::vkIconMobile)
        .Field("inventoryVisualiser", &Self::inventoryVisualiser)
        .Operation("StartEndSequence", &Self::StartEndSequence)
        .Operation("RestartLevel", &Self::RestartLevel);
}

// Both are used at the demo's end alone, so the full game may leave them empty.
std::string EndViewPuzzle::FindFault() const {
    return isDemo && !(BGImage && continuedText) ? "the demo's end needs BGImage and continuedText" : "";
}

void EndViewPuzzle::StartEndSequence() {
    if (MusicManager::instance) MusicManager::instance->SetMusic(kEndingTrack);
    // A visualiser set in the scene takes precedence over the one from InventorySystem.
    if (!inventoryVisualiser) inventoryVisualiser = InventorySystem::instance->GetVisualiser();
    inventoryVisualiser->FadeInventory(0, kFadeSeconds);

    // This comes before EndDemo, which hides activeWishlistContainer and would otherwise find it
    // empty.
    ConfigureWishlistContainerForPlatform();
    ConfigureSocialIconVariantsForPlatform();
    ApplySocialIconVisibility();
    ApplyRussianSocialVisibility();
    SetOptionActive(tutorialCanvas, isDemo);

    if (isDemo) {
        EndDemo();
    } else {
        // The event is timed by kDriveSeconds and doesn't wait for carriagePath to finish, so a
        // longer path would still be playing when it is raised.
        Tweens::DelayedCall(this, kDriveSeconds, [this] { onEndSequenceComplete.Raise(); }).SetRealTime();
    }

    // Both endings get this far, so the carriage drives off in the demo as well.
    for (const auto& layer : parallaxTweens) layer->PlayTween();
    horseAnimator->SetEnabled(true);
    carriagePath->Play();
}

void EndViewPuzzle::EndDemo() {
    if (InteractionManager::instance) InteractionManager::instance->SetUIBlockReason(E_UIBlockReason::EndScreen, true);
    if (activeWishlistContainer) {
        // The layout stays active but unseen and deaf to clicks until the last step of
        // FadeInEndScreen. Otherwise its buttons could be pressed during the drive.
        activeWishlistContainer->alpha = 0;
        activeWishlistContainer->interactable = activeWishlistContainer->blocksRaycasts = false;
    }
    Serializer::DeleteSingleSlotSave();
    // Without the hold, a save made while the end screen is up could bring back the one just
    // deleted.
    Serializer::HoldSavesUntilNextScene();

    const auto fadeInText = [this] { Tweens::Fade(continuedText, 1, kFadeSeconds); };
    // Counted from the start, the text fades in from 4 to 5 seconds and the background from 10 to
    // 14. After a pause of 1 second the buttons fade in from 15 to 16, and then they take clicks.
    Tweens::DelayedCall(this, kTextAfterSeconds, fadeInText).SetRealTime();
    Tweens::DelayedCall(this, kDriveSeconds, [this] { FadeInEndScreen(); }).SetRealTime();
}

void EndViewPuzzle::FadeInEndScreen() {
    const Sequence fades(this);
    fades.Append(Tweens::Fade(BGImage, 1, kBackgroundFadeSeconds));
    // With neither layout set, the end screen is the background and the text.
    if (!activeWishlistContainer) return;
    fades.AppendInterval(kButtonsAfterSeconds)
        .Append(Tweens::Fade(activeWishlistContainer, 1, kFadeSeconds))
        .AppendCallback(
            [buttons = activeWishlistContainer] { buttons->interactable = buttons->blocksRaycasts = true; });
}

// Does nothing in the full game, where deleting the save would lose the player's progress.
void EndViewPuzzle::RestartLevel() {
    if (!isDemo) return;
    Serializer::DeleteSingleSlotSave();
    std::string scene = BkwdScenes::GetSceneName(mainMenuScene);
    // If the scene has no name of its own, the name of the enum member is used.
    if (scene.empty()) scene = BkwdScenes::GetMemberName(mainMenuScene);
    // The title frame covers the load with a fade; without one, the scene is loaded directly.
    if (TitleFrameUIManager::instance) return TitleFrameUIManager::instance->LoadSceneWithFadeOnly(scene, false);
    Scenes::Load(scene);
}

// A layout that stands in for a missing one is shown too, or the end screen would have no buttons.
void EndViewPuzzle::ConfigureWishlistContainerForPlatform() {
    activeWishlistContainer = SelectVariant(wishlistContainerDefault, wishlistContainerMobile, IsWishlistMobileMode());
    for (const auto& layout : {wishlistContainerDefault, wishlistContainerMobile}) {
        // Unlike KeepVariant, this also switches the chosen layout on, as no later step does so.
        // Empty layouts are skipped.
        SetCanvasGroupVariantActive(layout, layout == activeWishlistContainer);
    }
}

void EndViewPuzzle::ConfigureSocialIconVariantsForPlatform() {
    // Icons follow the same device rule as the wishlist layout, so the end screen doesn't mix the
    // two styles unless a variant is missing.
    const bool mobile = IsWishlistMobileMode();
    activeSocialIcons = KeepVariant(socialIconsDefault, socialIconsMobile, mobile);
    activeSocialIconsCH = KeepVariant(socialIconsCHDefault, socialIconsCHMobile, mobile);
    activeFacebookIcon = KeepVariant(facebookIconDefault, facebookIconMobile, mobile);
    activeVkIcon = KeepVariant(vkIconDefault, vkIconMobile, mobile);
}

// Runs after the variants are chosen, since it works on the active pair: one of the two sets is
// shown and the other hidden.
void EndViewPuzzle::ApplySocialIconVisibility() const {
    const bool chinese = IsSimplifiedChineseLanguageSelected();
    SetOptionActive(activeSocialIconsCH, chinese);
    SetOptionActive(activeSocialIcons, !chinese);
}

// A separate choice from the Chinese one: a code that starts with "ru" shows activeVkIcon, and any
// other shows activeFacebookIcon.
void EndViewPuzzle::ApplyRussianSocialVisibility() const {
    const bool russian = IsRussianLanguageSelected();
    SetOptionActive(activeVkIcon, russian);
    SetOptionActive(activeFacebookIcon, !russian);
}

bool EndViewPuzzle::IsWishlistMobileMode() const {
    // Tablets are handheld too, so they must be ruled out by size to get the default layout.
    return Device::IsHandheld() && !IsTabletDevice();
}

bool EndViewPuzzle::IsTabletDevice() const {
    return Device::IsTablet(tabletMinInches);
}

}  // namespace Brackwood
