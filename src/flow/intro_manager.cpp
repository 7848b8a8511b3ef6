/*
 * Plays the title sequence and then moves on to the prologue. ShowIntro fades to black, swaps the
 * carriage for the title's view, shows the text and the title in turn, and starts the zoom as the
 * black lifts. ZoomInFinished, an operation that the sequence itself doesn't call, waits and then
 * takes the same way out as SkipIntro: back to black, load the scene, lift the black.
 */
#include "flow/intro_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 1;
constexpr float kRevealSeconds = 0.3f;
constexpr float kLingerSeconds = 4;
constexpr float kLeaveSeconds = 1;
constexpr float kVignetteSeconds = 0.01f;
constexpr float kInventorySeconds = 0.1f;

}  // namespace

void IntroManager::Describe(Type<IntroManager>& type) {
    using Self = IntroManager;
    type.Required("introText", &Self::introText)
        .Required("titleImage", &Self::titleImage)
        .Required("introPanel", &Self::introPanel)
        .Required("backgroundImg", &Self::backgroundImg)
        .Field("tweenActions", &Self::tweenActions)
        .Field("prologueScene", &Self::prologueScene)
        .Required("carriageView", &Self::carriageView)
        .Required("inventoryVisualiser", &Self::inventoryVisualiser)
        .Operation("TriggerIntro", &Self::TriggerIntro)
        .Operation("StartZoomIn", &Self::StartZoomIn)
        .Operation("ZoomInFinished", &Self::ZoomInFinished)
        .Operation("SkipIntro", &Self::SkipIntro);
}

void IntroManager::ShowIntro() {
    GetComponent<AudioSource>()->Play();
    introPanel->SetActive(true);
    // The zoom starts 6.5 seconds in: five fades of 0.5 and four holds of 1. The black then lifts
    // in 0.3, and the panel goes at 6.8.
    Sequence(this)
        .Append(Tweens::Fade(backgroundImg, 1, kFadeSeconds))
        .AppendCallback([this] { LeaveCarriage(); })
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(introText, 1, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(introText, 0, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(titleImage, 1, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(titleImage, 0, kFadeSeconds))
        .AppendCallback([this] { StartZoomIn(); })
        .Append(Tweens::Fade(backgroundImg, 0, kRevealSeconds))
        .AppendCallback([this] { introPanel->SetActive(false); });
}

// Called once the black is up, so that neither the jump of the camera nor the vanishing carriage
// is seen.
void IntroManager::LeaveCarriage() const {
    CameraManager::instance->SetCameraNode(GetComponent<Camera2DView>(), E_ViewDirection::Forward, true);
    carriageView->SetActive(false);
}

void IntroManager::StartZoomIn() {
    for (const auto& action : tweenActions) action->PlayTween();
}

void IntroManager::ZoomInFinished() {
    Tweens::DelayedCall(this, kLingerSeconds, [this] { SkipIntro(); }).SetRealTime();
}

// The loader's own fade runs over this black, so the change of scene is never seen.
void IntroManager::SkipIntro() {
    // Both are switched on again, since ShowIntro ends by hiding the panel and an earlier run of
    // this method hides the background's object too.
    introPanel->SetActive(true);
    backgroundImg->Owner()->SetActive(true);
    Sequence(this)
        .Append(Tweens::Fade(backgroundImg, 1, kLeaveSeconds))
        .AppendCallback([this] {
            // The vignette and the inventory are put back behind the full black, before the load
            // is asked for.
            inventoryVisualiser->ResetVignettePosition(kVignetteSeconds);
            inventoryVisualiser->FadeInventory(1, kInventorySeconds);
            LoadPrologueScene();
        })
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(backgroundImg, 0, kLeaveSeconds))
        .AppendCallback([this] {
            // The black has gone by now; the objects are hidden so that they don't linger as an
            // invisible layer.
            backgroundImg->Owner()->SetActive(false);
            introPanel->SetActive(false);
        });
}

void IntroManager::LoadPrologueScene() const {
    const std::string name = BkwdScenes::GetSceneName(prologueScene);
    // Without a scene name nothing is loaded, and SkipIntro's sequence still goes on to lift the
    // black.
    if (name.empty()) return;
    if (TitleFrameUIManager::instance) return TitleFrameUIManager::instance->LoadSceneWithFadeOnly(name, false);
    Scenes::Load(name);
}

}  // namespace Brackwood
