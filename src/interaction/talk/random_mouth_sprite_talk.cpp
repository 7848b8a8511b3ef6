/*
 * Makes a mouth talk by showing a random sprite at a fixed interval until it is stopped. Starting
 * runs the first tick, and each tick books the next through tickTween, which stopping kills. The
 * sprites found at first use are kept as the rest pose, which stopping puts back.
 */
#include "interaction/talk/random_mouth_sprite_talk.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {

void RandomMouthSpriteTalk::Describe(Type<RandomMouthSpriteTalk>& type) {
    using Self = RandomMouthSpriteTalk;
    type.Field("mouth", &Self::mouth)
        .Field("mouthShadow", &Self::mouthShadow)
        .Field("playOnStart", &Self::playOnStart)
        .Field("changeInterval", &Self::changeInterval)
        .Field("sprites", &Self::sprites)
        .Field("mouthShadowSprites", &Self::mouthShadowSprites)
        .Operation("StartTalking", &Self::StartTalking)
        .Operation("StopTalking", &Self::StopTalking)
        .Operation("StartTalkingFor", &Self::StartTalkingFor);
}

void RandomMouthSpriteTalk::OnStart() {
    RememberRest();
    if (playOnStart) StartTalking();
}

// Also called on first use: a character may be shown and made to talk in one frame.
void RandomMouthSpriteTalk::RememberRest() {
    // The rest pose is taken once only; taken again in mid-talk, it would be an open mouth.
    if (std::exchange(knowsRest, true)) return;
    if (!mouth) mouth = GetComponent<SpriteRenderer>();
    if (mouth) defaultSprite = mouth->sprite;
    if (mouthShadow) defaultShadowSprite = mouthShadow->sprite;
}

void RandomMouthSpriteTalk::StartTalking() {
    RememberRest();
    if (isTalking || !mouth || sprites.empty()) return;
    isTalking = true;
    Tick();
}

void RandomMouthSpriteTalk::StopTalking() {
    // Without this, a stop before first use would replace the mouth's sprite with an empty
    // default.
    RememberRest();
    isTalking = false;
    tickTween.Kill();
    if (mouth) mouth->sprite = defaultSprite;
    if (mouthShadow) mouthShadow->sprite = defaultShadowSprite;
}

void RandomMouthSpriteTalk::StartTalkingFor(float duration) {
    StartTalking();
    Tweens::DelayedCall(this, duration, [this] { StopTalking(); }).SetRealTime();
}

void RandomMouthSpriteTalk::Tick() {
    if (!isTalking || !mouth || sprites.empty()) return;
    const int count = static_cast<int>(sprites.size());
    const int drawn = Random::Range(0, count);
    // A repeated draw moves on to the next sprite, so the mouth visibly changes: with 4 sprites,
    // drawing 3 after 3 gives (3 + 1) % 4 = 0. A single sprite just repeats.
    lastIndex = drawn == lastIndex ? (drawn + 1) % count : drawn;

    mouth->sprite = sprites[lastIndex];
    // Where the shadow list is shorter, the shadow keeps the sprite it had.
    if (mouthShadow && lastIndex < std::ssize(mouthShadowSprites)) mouthShadow->sprite = mouthShadowSprites[lastIndex];
    tickTween = Tweens::DelayedCall(this, changeInterval, [this] { Tick(); }).SetRealTime();
}

}  // namespace Brackwood
