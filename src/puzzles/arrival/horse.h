#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class Sprite;
class SpriteRenderer;
class TweenAction;

/// A jaw that grinds a carrot for a while.
class HorseMouthChew : public Component {
public:
    static void Describe(Type<HorseMouthChew>& type);

    void StartChewing();
    bool IsChewing() const { return isChewing; }

    /// Each may be left empty, but it is the mouth that keeps the chewing going.
    Ref<SceneObject> mouth;
    Ref<SceneObject> mouthInner;
    Ref<SceneObject> carrot;
    /// Opening and closing count as one each.
    int chewCycles = 12;
    /// Seconds.
    Vec2 speedRange{0.2f, 0.5f};
    // Degrees.
    Vec2 mouthOpenRange{3, 5};
    Vec2 mouthInnerOpenRange{6, 10};
    Vec2 carrotWiggleRange{5, 10};
    Ease chewEase = Ease::Linear;
    bool playOnStart = false;
    /// Played as the chewing starts.
    Ref<TweenAction> carronTween;

private:
    void OnStart() override;
    void Chew();

    float mouthRest = 0;
    float mouthInnerRest = 0;
    float carrotRest = 0;
    int step = 0;
    bool isChewing = false;
};

/// An eye that closes for a moment.
class HorseEye : public Component {
public:
    static void Describe(Type<HorseEye>& type);

    /// `delay` is how long it stays closed.
    void PlayEyeTween(float delay);

    Ref<SpriteRenderer> eyeSprite;
    Ref<SpriteRenderer> eyeshadowsprite;
    Ref<Sprite> eyeClosedSprite;
    Ref<Sprite> eyeClosedShadowSprite;

private:
    void OnStart() override;
    Routine Blink(float delay);

    Ref<Sprite> openSprite;
    Ref<Sprite> openShadowSprite;
};

}  // namespace Brackwood
