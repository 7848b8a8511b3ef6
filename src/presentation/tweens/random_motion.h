#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "presentation/tweens/remembered.h"

namespace Brackwood {

/// Lets objects drift about their places for as long as it is enabled.
class RandomMoveMultipleTween : public Component {
public:
    static void Describe(Type<RandomMoveMultipleTween>& type);

    void StartAll();
    void StopAll();
    /// Also puts the object back in its place.
    void StopSpecific(Ref<SceneObject> object);

    std::vector<Ref<SceneObject>> objectsToMove;
    float minDuration = 0.3f;
    float durationRange = 0.6f;
    float xOffset = 0.3f;
    float yOffset = 0.5f;
    Ease ease = Ease::OutQuad;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Drift(const Ref<SceneObject>& object);

    Remembered<Vec3> baseLocalPos;
};

/// Rocks objects to either side of upright.
class RandomRotateMultipleTween : public Component {
public:
    enum class Mode { Random, Alternating };
    friend constexpr const char* EnumNames(Mode) { return "Random Alternating"; }

    static void Describe(Type<RandomRotateMultipleTween>& type);

    void StartAll();
    void StopAll();

    std::vector<Ref<SceneObject>> objectsToRotate;
    bool playOnStart = true;
    float minDuration = 0.3f;
    float durationRange = 0.6f;
    float minAngle = 0;
    float maxAngle = 5;
    Mode mode = Mode::Alternating;
    Ease ease = Ease::OutQuad;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Rock(const Ref<SceneObject>& object);
};

}  // namespace Brackwood
