#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class Sprite;
class SpriteRenderer;

/// Swaps a mouth's sprite at random while its character talks.
class RandomMouthSpriteTalk : public Component {
public:
    static void Describe(Type<RandomMouthSpriteTalk>& type);

    void StartTalking();
    void StopTalking();
    /// In real seconds.
    void StartTalkingFor(float duration);
    bool IsTalking() const { return isTalking; }

    /// Left empty, it is the one on this object.
    Ref<SpriteRenderer> mouth;
    Ref<SpriteRenderer> mouthShadow;
    bool playOnStart = false;
    float changeInterval = 0.12f;
    std::vector<Ref<Sprite>> sprites;
    /// One for each of `sprites`.
    std::vector<Ref<Sprite>> mouthShadowSprites;

private:
    void OnStart() override;

    void RememberRest();
    void Tick();

    bool isTalking = false;
    bool knowsRest = false;
    Tween tickTween;
    Ref<Sprite> defaultSprite;
    Ref<Sprite> defaultShadowSprite;
    int lastIndex = -1;
};

}  // namespace Brackwood
