/*
 * Loads the menu scene in the background while the splash is showing, and lets it take over once
 * the screen has gone black. OnStart starts Boot, which begins the load and then waits on FadeOut.
 */
#include "menus/start/intro_scene_load.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_tweens.h"

namespace Brackwood {

namespace {

constexpr int kFrameRate = 60;
constexpr float kSplashSeconds = 7;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBlackSeconds = 0.5f;

}  // namespace

void IntroSceneLoad::Describe(Type<IntroSceneLoad>& type) {
    using Self = IntroSceneLoad;
    type.Field("mainMenuScene", &Self::mainMenuScene).Field("fadeCanvasGroup", &Self::fadeCanvasGroup);
}

void IntroSceneLoad::OnStart() {
    Screen::SetTargetFrameRate(kFrameRate);
    StartRoutine(Boot());
}

Routine IntroSceneLoad::Boot() {
    const std::string sceneName = BkwdScenes::GetSceneName(mainMenuScene);
    if (sceneName.empty()) {
        Log::Error("No scene mapping found for {}.", BkwdScenes::GetMemberName(mainMenuScene));
        co_return;
    }
    const auto load = Scenes::Load(sceneName);
    if (!load) {
        Log::Error("Failed to start async load for scene '{}'.", sceneName);
        co_return;
    }
    // Holds a finished load back, or the new scene could cut the splash short. With the fade, the
    // wait is 7 + 0.5 + 0.5 = 8 seconds.
    load->allowActivation = false;
    co_await FadeOut();
    load->allowActivation = true;
}

Routine IntroSceneLoad::FadeOut() {
    co_await Seconds(kSplashSeconds);
    // Without a layer the fade is skipped, but Boot still resumes and releases the scene.
    if (!fadeCanvasGroup) {
        Log::Warning("[IntroSceneLoad] The fade's canvas group reference is missing.");
        co_return;
    }
    const Tween fade = Tweens::Fade(fadeCanvasGroup, 1, kFadeSeconds).SetRealTime();
    co_await fade.Finished();
    co_await Seconds(kBlackSeconds);
}

}  // namespace Brackwood
