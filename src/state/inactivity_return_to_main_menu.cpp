/*
 * Counts the real time without a press and loads the main menu when the limit is reached.
 * `OnUpdate` attaches itself to the input processor as soon as there is one, and each press then
 * sets the count back to zero. Each scene load clears the state and detaches, so that the next
 * update attaches to the processor of that time.
 */
#include "state/inactivity_return_to_main_menu.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/input/input_processor.h"
#include "state/bkwd_scenes.h"

namespace Brackwood {

void InactivityReturnToMainMenu::Describe(Type<InactivityReturnToMainMenu>& type) {
    type.Field("inactivityMinutes", &InactivityReturnToMainMenu::inactivityMinutes);
}

std::string InactivityReturnToMainMenu::FindFault() const {
    return inactivityMinutes < 1 ? "inactivityMinutes must be at least 1" : "";
}

void InactivityReturnToMainMenu::OnEnable() {
    Scenes::Loaded().Add(this, &InactivityReturnToMainMenu::OnSceneLoaded);
}

void InactivityReturnToMainMenu::OnDisable() {
    StopListeningToPresses();
    Scenes::Loaded().RemoveAll(this);
}

void InactivityReturnToMainMenu::OnSceneLoaded() {
    RestartCount();
    navigatingToMainMenu = false;
    StopListeningToPresses();
}

void InactivityReturnToMainMenu::StopListeningToPresses() {
    if (input) input->onProcessClick.RemoveAll(this);
    // An empty `input` is what makes `OnUpdate` look for a processor again.
    input = {};
}

void InactivityReturnToMainMenu::OnUpdate() {
    if (!input && InputProcessor::instance) {
        input = InputProcessor::instance;
        input->onProcessClick.Add(this, &InactivityReturnToMainMenu::RestartCount);
    }
    static const std::string mainMenu = BkwdScenes::GetSceneName(GameScene::MainMenu);
    // No time is counted without an input processor, in the main menu, or while the way there is
    // under way.
    if (!input || navigatingToMainMenu || Scenes::Active().name == mainMenu) return;

    inactiveSeconds += Time::RealDelta();
    if (inactiveSeconds < ThresholdSeconds()) return;
    // Restarted before the attempt, so that one that comes to nothing is repeated after a full
    // wait, 600 seconds at the default 10 minutes, and not on every frame.
    RestartCount();
    GoToMainMenu();
}

void InactivityReturnToMainMenu::GoToMainMenu() {
    const int buildIndex = BkwdScenes::IndexOf(GameScene::MainMenu);
    if (buildIndex < 0) return Log::Error("[InactivityReturnToMainMenu] Main menu scene is not in build settings.");
    const auto loader = TitleFrameUIManager::instance;
    // A load already under way is left to finish.
    if (loader && loader->IsSceneLoadPending()) return;

    // Holds the count still until `OnSceneLoaded` clears it.
    navigatingToMainMenu = true;
    if (loader)
        return loader->LoadSceneWithFadeOnly(Scenes::NameAt(buildIndex), /*applySingleSlotSaveAfterLoad=*/false);
    Scenes::Load(buildIndex);
}

}  // namespace Brackwood
