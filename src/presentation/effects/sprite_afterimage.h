#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class SpriteRenderer;

/// Leaves a trail of fading copies behind a sprite.
class SpriteAfterimage : public Component {
public:
    static void Describe(Type<SpriteAfterimage>& type);

    void PlayAfterimage();

    std::string FindFault() const override;

    /// The one on its own object when empty.
    Ref<SpriteRenderer> sourceRenderer;
    /// An object with a sprite renderer, of which each afterimage is a copy. It may be hidden.
    Ref<SceneObject> afterimageTemplate;
    float duration = 1;
    float spawnInterval = 0.05f;
    float fadeDuration = 0.35f;
    float alpha = 0.45f;
    float scaleMultiplier = 1.02f;

private:
    void OnCreate() override;

    Routine LeaveTrail();
    void SpawnAfterimage() const;

    RoutineHandle trail;
};

}  // namespace Brackwood
