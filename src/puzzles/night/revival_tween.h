#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class SpriteRenderer;
class TalkInteractable;

/// The revival in the cellar: eleven lines over five pictures, which are glimpsed through the dark.
class RevivalTween : public Component {
public:
    static void Describe(Type<RevivalTween>& type);

    void PlayFromStart();
    void Stop();
    void PlayHandTween();
    /// With `loop` the black returns to where it was.
    void FlashBlack(float toAlpha, float duration, float delay, bool loop);
    void PlayFlashes();
    void PlayAmbroseEntrance();
    void ShowLightCube();

    Ref<SpriteRenderer> blackOverlay;
    Ref<TalkInteractable> talkInteractable;
    Ref<SceneObject> hand;
    Ref<SceneObject> stream;
    bool playOnEnable = false;
    Ref<SceneObject> maidFrame;
    Ref<SceneObject> elixirFrame;
    Ref<SceneObject> rushFrame;
    Ref<SceneObject> ambroseFrame;
    Ref<SceneObject> cubeFrame;
    /// Streaks of light.
    std::vector<Ref<SpriteRenderer>> flashSprites;

private:
    void OnStart() override;

    Routine Flow();
    void SayNextLine();
    void Streak(const Ref<SpriteRenderer>& streak);

    int progressIndex = 0;
    bool playFlashes = false;
    RoutineHandle flowRoutine;
};

}  // namespace Brackwood
