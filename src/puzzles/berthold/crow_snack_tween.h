#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Brackwood {

class AudioEventPlayer;
class ItemDefinitionSO;
class PickUp2DInteractable;

/// The crow on the ledge: it caws until it is fed, and then flies off and leaves its key.
class CrowSnackTween : public Component {
public:
    static void Describe(Type<CrowSnackTween>& type);

    void FeedCrow();
    void ClickCrow();

    Ref<SceneObject> fleshSnack;
    Ref<SceneObject> sittingCrow;
    Ref<SceneObject> crowingCrow;
    Ref<SceneObject> eatingCrow;
    Ref<SceneObject> flyingCrow;
    /// The same crow in the two wider views.
    Ref<SceneObject> zoomedOutCrow;
    Ref<SceneObject> moreZoomedOutCrow;
    Ref<AudioEventPlayer> crowFlyAudio;
    Ref<PickUp2DInteractable> key;
    Ref<ItemDefinitionSO> earLobe;
    Ref<ItemDefinitionSO> keyitem;

private:
    void OnStart() override;
    void EarLobe_OnStateChanged();
    Routine SkipMealUnlessFed();
    Routine Eat();
    void SnackDone();
    Routine Caw();
    Routine FlyAway();

    /// None until a feeding starts.
    std::optional<RoutineHandle> feedRoutine;
    bool isEating = false;
    bool crowEaten = false;
};

}  // namespace Brackwood
