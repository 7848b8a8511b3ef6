#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class PostVolume;
class UIImage;

/// Sets a scene's mood: the tint of the whole picture, the colour of its edges, and a short dip of the light.
class MoodEnhancer : public Component {
public:
    static void Describe(Type<MoodEnhancer>& type);
    static inline Ref<MoodEnhancer> instance;

    /// These two change nothing when given no time.
    void LerpVignette(Color colorToLerpTo, float lerpDuration);
    void LerpSceneColor(Color colorToLerpTo, float lerpDuration);
    /// These two go back to how the scene began; at once when given no time.
    void DisableVignette(float duration);
    void DisableColor(float duration);
    void ClearVignetteImmediate();
    void BounceLight();
    /// Has no effect: no scene flickers at present.
    void StartFlickerScene() {}
    /// Clears the image that the light's dips are drawn on.
    void StopFlickerScene();

    Ref<UIImage> vignette;
    Ref<PostVolume> postFXVolume;
    Ref<UIImage> flickerImg;
    Color baseSceneColor = kWhite;

private:
    void OnCreate() override;
    void OnStart() override;

    void StopVignetteFades() const;
    void StopSceneFades() const;
    Routine DipLight();

    float baseVignetteAlpha = 0;
    RoutineHandle lerpSceneRoutine;
    RoutineHandle lerpVignetteRoutine;
    RoutineHandle disableLerpSceneRoutine;
    RoutineHandle disableLerpVignetteRoutine;
};

}  // namespace Brackwood
