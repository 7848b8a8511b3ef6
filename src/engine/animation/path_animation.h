#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Carries its object along a smooth curve through other objects' places, at its own depth.
class PathAnimation : public Component {
public:
    static void Describe(Type<PathAnimation>& type);

    void Play();

    std::vector<Ref<SceneObject>> waypoints;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Event<> onComplete;

private:
    Tween travel;
};

}  // namespace Brackwood
