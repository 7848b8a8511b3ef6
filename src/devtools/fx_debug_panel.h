#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class Camera;
class Light2D;
class Material;
class PostVolume;
class RenderTexture;
class UIToggle;

/// The testers' panel that switches a room's effects off and on, or shows the room with and without them at once.
class FXDebugPanel : public Component {
public:
    static void Describe(Type<FXDebugPanel>& type);

    Ref<UIToggle> postProcessToggle;
    Ref<UIToggle> lights2DToggle;
    Ref<UIToggle> compareModeToggle;
    Ref<UIToggle> flipCompareToggle;
    /// Left empty, it stands for all of the running scene's: a panel that outlives scenes cannot name them.
    std::vector<Ref<PostVolume>> postProcessVolumes;
    bool findAll2DLightsInScene = true;
    std::vector<Ref<Light2D>> lights2DOverrides;
    /// Compare mode is on while this is shown.
    Ref<SceneObject> compareCanvasRoot;
    Ref<Camera> compareCameraA;
    Ref<Camera> compareCameraB;
    /// That of the first image under `compareCanvasRoot`, unless set.
    Ref<Material> compareMaterialOverride;

private:
    void OnCreate() override;
    /// Always switches the effects back on.
    void OnEnable() override;
    void OnLateUpdate() override;

    std::vector<Ref<PostVolume>> Volumes() const;
    std::vector<Ref<Light2D>> Lights() const;
    /// Empty unless it can swap its halves.
    Ref<Material> FlippableMaterial() const;
    bool IsComparing() const;

    void SetPostProcessing(bool on);
    void SetLights(bool on);
    void SetCompareMode(bool on);
    void SetFlipped(bool on);
    static void ToggleEffectSystems(bool on);
};

/// Hands the two compare cameras' pictures to the material that shows them side by side.
class DebugSplitView : public Component {
public:
    static void Describe(Type<DebugSplitView>& type);

    Ref<Material> material;
    Ref<RenderTexture> noFx;
    Ref<RenderTexture> withFx;

private:
    void OnStart() override;
};

}  // namespace Brackwood
