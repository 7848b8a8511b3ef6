#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class AudioSource;

/// A coin that spins through the air to where the scene has put it.
class CoinToss : public Component {
public:
    static void Describe(Type<CoinToss>& type);

    void PlayToss();
    void ResetCoin();

    /// The local position that it is thrown from.
    Vec2 fromOffset{330, 60};
    float rotationDegrees = 600;
    float duration = 0.7f;
    Ease xEase = Ease::Linear;
    Ease yEase = Ease::InBack;
    Ease rotationEase = Ease::Linear;
    Ref<AudioSource> coinSound;
    Event<> onCatch;
    Event<> onStart;
    Event<> onDelayedCatch;
    float delayedCatchDelay = 0.5f;

private:
    void OnCreate() override;
    void Caught();

    Vec3 startPos{0};
    float startRotZ = 0;
    Sequence currentTween;
};

}  // namespace Brackwood
