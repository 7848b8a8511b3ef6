#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class UIImage;

/// Makes the border of a title card flicker like a silent film's.
class TitleFrameBorder : public Component {
public:
    static void Describe(Type<TitleFrameBorder>& type);

    void PlayFlicker();

    float minDuration = 0.1f;
    float maxDuration = 0.2f;
    float minAlpha = 0.7f;
    float maxAlpha = 0.9f;
    bool playOnStart = true;

private:
    void OnStart() override;

    void AddStrayFade();

    Ref<UIImage> image;
};

/// The unsteady patch of projector light on a title card.
class TitleFrameSpotlight : public Component {
public:
    static void Describe(Type<TitleFrameSpotlight>& type);

    void StartMoving();

    float minDuration = 0.1f;
    float maxDuration = 0.6f;
    float positionRange = 0.1f;
    float scaleMin = 0.9f;
    float scaleMax = 1;
    float alphaMin = 0.1f;
    float alphaMax = 0.2f;
    bool playOnStart = true;

private:
    void OnStart() override;

    void Wander();

    Ref<UIImage> image;
    Vec3 basePos{0};
    Tween activeTween;
};

}  // namespace Brackwood
