/*
 * Offers quick save and quick load by key, and a continue that other code can ask for. With a
 * working Serializer, loading goes through the title manager's fade if there is one, and otherwise
 * straight to LoadAllData. Without one, the active scene is loaded afresh and the quick load is
 * finished by a listener once the scene is up. A single instance lives on across scene loads,
 * which that listener depends on.
 */
#include "devtools/serialize_debugger.h"

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "flow/title_frame_ui_manager.h"
#include "state/item_definition_registry.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

// A Serializer that is missing and one that is switched off count the same, so callers need only
// this one check.
bool IsWorking(const Ref<Serializer>& serializer) {
    return serializer && !serializer->TurnOffSerialiser;
}

}  // namespace

void SerializeDebugger::Describe(Type<SerializeDebugger>& type) {
    using Self = SerializeDebugger;
    type.Field("debugHotkeysEnabled", &Self::debugHotkeysEnabled)
        .Field("quickSaveKey", &Self::quickSaveKey)
        .Field("quickLoadKey", &Self::quickLoadKey)
        .Operation("QuickSave", &Self::QuickSave)
        .Operation("QuickLoad", &Self::QuickLoad)
        .Operation("RequestSmoothContinue", &Self::RequestSmoothContinue);
}

void SerializeDebugger::OnCreate() {
    // A further copy removes its whole scene object and returns before it can replace the
    // instance.
    if (instance) return Destroy(Ref<SceneObject>(Owner()));
    instance = this;
    World::KeepAcrossLoads(Owner());
}

void SerializeDebugger::OnUpdate() {
    // This gates the keys alone; the operations still work when called directly.
    if (!debugHotkeysEnabled) return;
    if (Input::KeyPressed(quickSaveKey)) QuickSave();
    if (Input::KeyPressed(quickLoadKey)) QuickLoad();
}

void SerializeDebugger::QuickSave() {
    if (IsWorking(Serializer::instance)) return Serializer::instance->SaveGameDataToDisk("QuickSave(F5)");
    // Reached also when the instance exists but is switched off, since the search may turn up
    // another one that works.
    const auto found = World::FindFirst<Serializer>();
    if (IsWorking(found)) found->SaveGameDataToDisk("QuickSave(Deferred)");
}

void SerializeDebugger::QuickLoad() {
    // Without a save there is nothing to continue, and the scene must not be loaded afresh either.
    if (!Serializer::TryGetSavedSceneInfo()) {
        return Log::Warning("[SerializeDebugger] QuickLoad requested but no valid save file was found.");
    }
    if (IsWorking(Serializer::instance)) return RequestSmoothContinue();

    // Loading the scene afresh may bring a save service with it.
    const std::string scene = Scenes::Active().name;
    // With no scene name there is nothing to load afresh, so the quick load is tried at once with
    // what the world holds.
    if (scene.empty()) return ApplyPendingQuickLoad();
    // A second press before the scene has loaded must not leave two listeners, or the save would
    // be applied twice.
    Scenes::Loaded().RemoveAll(this);
    Scenes::Loaded().Add(this, &SerializeDebugger::ApplyPendingQuickLoad);
    // The order matters: with saves held first, the defaults set on the next line cannot be
    // written over the save that is about to be loaded.
    Serializer::HoldSavesUntilNextScene();
    ItemDefinitionResetService::ResetAllToDefault("SerializeDebugger.QuickLoad:" + scene + ":no-serializer");
    Scenes::Load(scene);
}

void SerializeDebugger::ApplyPendingQuickLoad() {
    // The listener serves one load only. Left in place, it would apply the save again after every
    // later scene change.
    Scenes::Loaded().RemoveAll(this);
    const auto serializer = World::FindFirst<Serializer>();
    if (IsWorking(serializer)) return serializer->LoadAllData("", /*forceReloadScene=*/true);
    Log::Warning("[SerializeDebugger] QuickLoad pending but no active Serializer found.");
}

void SerializeDebugger::RequestSmoothContinue() {
    if (!IsWorking(Serializer::instance)) return;
    // A second press while a continue is under way is no new request.
    if (TitleFrameUIManager::instance && TitleFrameUIManager::instance->HasPendingSceneLoad()) return;
    // If no fade load could be started, this falls through to the direct load below.
    if (TitleFrameUIManager::instance && TryStartContinueStyleLoad(*TitleFrameUIManager::instance)) return;
    Serializer::instance->LoadAllData("", /*forceReloadScene=*/true);
}

// Returns false, with the title manager untouched, when there is no valid save. The camera path is
// set before the load is asked for, and an empty one leaves the pending path as it is.
bool SerializeDebugger::TryStartContinueStyleLoad(TitleFrameUIManager& titleManager) {
    const auto saved = Serializer::TryGetSavedSceneInfo();
    if (!saved) {
        Log::Warning("[SerializeDebugger] QuickLoad requested but no valid save file was found.");
        return false;
    }
    if (!saved->cameraViewPath.empty()) titleManager.pendingTargetCameraPath = saved->cameraViewPath;
    titleManager.LoadSceneWithFadeOnly(saved->sceneName, /*applySingleSlotSaveAfterLoad=*/true);
    return true;
}

}  // namespace Brackwood
