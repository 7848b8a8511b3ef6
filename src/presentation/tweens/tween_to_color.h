#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace Brackwood {

class SpriteRenderer;

/// Gives a sprite one colour when it starts, and tweens it to another on request.
class TweenToColor : public Component {
public:
    static void Describe(Type<TweenToColor>& type);

    void PlayTween();

private:
    void OnStart() override;

    Ref<SpriteRenderer> targetSpriteRenderer;
    Color targetColor = kWhite;
    Color startColor = kClear;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutBack;
    bool playOnStart = false;
};

}  // namespace Brackwood
