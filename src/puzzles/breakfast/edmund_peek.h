#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class TalkInteractable;

/// Edmund at his hatch: he waves a few times, rests and waves again, and speaks on his first wave.
class EdmundPeek : public Component {
public:
    static void Describe(Type<EdmundPeek>& type);

    void StartTween();

    Ref<SceneObject> body;
    Ref<SceneObject> arm;
    Ref<SceneObject> innerArm;
    Ref<TalkInteractable> talkInteractable;
    int talkIndex = 0;
    float minShakeDuration = 0.1f;
    float maxShakeDuration = 0.2f;
    // Degrees clockwise, from the least to the most.
    Vec2 armUpRange{20, 25};
    Vec2 innerArmUpRange{15, 20};
    Vec2 bodyUpRange{5, 7};
    int cyclesBeforePause = 5;
    /// Real seconds.
    float pauseSeconds = 2;

private:
    void OnDisable() override;
    bool IsArmUp() const;
    void Speak();
    void TurnTo(float armAngle, float innerArmAngle, float bodyAngle);

    int step = 0;
    bool hasSpoken = false;
    Tween _activeTween;
};

}  // namespace Brackwood
