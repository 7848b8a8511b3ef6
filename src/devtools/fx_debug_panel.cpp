/*
 * Switches post-processing volumes, 2D lights and effect systems from four toggles, and steers two
 * extra cameras for a comparison view. The toggles' events lead to the Set methods, which look up
 * the volumes, lights and material afresh on each call instead of caching them. Whether a
 * comparison is running is read from the canvas root's visibility, not from a flag. Where one
 * switch changes another, the toggle is set without its event and the matching Set method is
 * called directly.
 */
#include "devtools/fx_debug_panel.h"

#include <algorithm>

#include "devtools/panel_widgets.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "presentation/effects/lightning_flash_sprite.h"
#include "presentation/effects/mood_enhancer.h"

namespace Brackwood {
namespace {

constexpr const char* kInvert = "_Invert";

// False for an empty list too, so a scene without volumes or lights counts the same as one where
// all are off.
template <class T>
bool IsAnyOn(const std::vector<Ref<T>>& components) {
    return std::ranges::any_of(components, [](const Ref<T>& each) { return each && each->IsActiveAndEnabled(); });
}

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool on) {
    for (const Ref<T>& each : components) {
        if (each) each->SetEnabled(on);
    }
}

// Acts on the whole object rather than the component alone, so a toggle disappears along with its
// children.
void ShowObjectOf(const Ref<Component>& component, bool shown) {
    if (component) component->Owner()->SetActive(shown);
}

void Follow(Camera& camera, const Camera& main) {
    camera.Owner()->SetPosition(main.Owner()->Position());
    camera.Owner()->SetRotation(main.Owner()->Rotation());
    // The scare's wobble widens the view by its scale.
    const Ref<SceneObject> parent = camera.Owner()->Parent();
    // Dividing by the parent's scale makes the resulting world scale equal the main camera's: a
    // main scale of 1.2 under a parent of scale 2 gives a local scale of 0.6.
    camera.Owner()->SetLocalScale(main.Owner()->WorldScale() / (parent ? parent->WorldScale() : Vec3(1)));
    if (camera.orthographic && main.orthographic) camera.orthographicSize = main.orthographicSize;
}

}  // namespace

void FXDebugPanel::Describe(Type<FXDebugPanel>& type) {
    using Self = FXDebugPanel;
    type.Field("postProcessToggle", &Self::postProcessToggle)
        .Field("lights2DToggle", &Self::lights2DToggle)
        .Field("compareModeToggle", &Self::compareModeToggle)
        .Field("flipCompareToggle", &Self::flipCompareToggle)
        .Field("postProcessVolumes", &Self::postProcessVolumes)
        .Field("findAll2DLightsInScene", &Self::findAll2DLightsInScene)
        .Field("lights2DOverrides", &Self::lights2DOverrides)
        .Field("compareCanvasRoot", &Self::compareCanvasRoot)
        .Field("compareCameraA", &Self::compareCameraA)
        .Field("compareCameraB", &Self::compareCameraB)
        .Field("compareMaterialOverride", &Self::compareMaterialOverride);
}

void FXDebugPanel::OnCreate() {
    Widgets::OnSwitch(postProcessToggle, this, &FXDebugPanel::SetPostProcessing);
    Widgets::OnSwitch(lights2DToggle, this, &FXDebugPanel::SetLights);
    Widgets::OnSwitch(compareModeToggle, this, &FXDebugPanel::SetCompareMode);
    Widgets::OnSwitch(flipCompareToggle, this, &FXDebugPanel::SetFlipped);
}

// Brings the toggles into line before anything is switched. The comparison and flip toggles are
// read from the canvas and the material, while the other two are simply shown as on.
void FXDebugPanel::OnEnable() {
    const auto material = FlippableMaterial();
    Widgets::SetQuietly(compareModeToggle, IsComparing());
    ShowObjectOf(flipCompareToggle, IsComparing());
    Widgets::SetQuietly(flipCompareToggle, material && material->GetFloat(kInvert) > 0.5f);

    Widgets::SetQuietly(postProcessToggle, true);
    // Runs only when no volume at all is on, so a partly enabled set stays as it is. If a
    // comparison is showing at that point, this call also ends it.
    if (postProcessToggle && !IsAnyOn(Volumes())) SetPostProcessing(true);
    Widgets::SetQuietly(lights2DToggle, true);
    if (lights2DToggle && !IsAnyOn(Lights())) SetLights(true);
}

// Late, so that the compare cameras see this frame's turn and zoom.
void FXDebugPanel::OnLateUpdate() {
    const auto main = Camera::Main();
    for (const auto& camera : {compareCameraA, compareCameraB}) {
        // Checked on each late update, so the cameras follow the canvas even when something other
        // than the toggle shows or hides it. Without a canvas root their visibility is left alone.
        if (compareCanvasRoot) ShowObjectOf(camera, IsComparing());
        if (camera && main) Follow(*camera, *main);
    }
}

std::vector<Ref<PostVolume>> FXDebugPanel::Volumes() const {
    return postProcessVolumes.empty() ? World::FindAll<PostVolume>(Include::Inactive) : postProcessVolumes;
}

std::vector<Ref<Light2D>> FXDebugPanel::Lights() const {
    // The overrides count only when the search flag is off and the list has entries; an empty list
    // falls back to the search.
    if (!findAll2DLightsInScene && !lights2DOverrides.empty()) return lights2DOverrides;
    return World::FindAll<Light2D>(Include::Inactive);
}

Ref<Material> FXDebugPanel::FlippableMaterial() const {
    Ref<Material> material = compareMaterialOverride;
    if (!material && compareCanvasRoot) {
        if (const auto image = compareCanvasRoot->GetComponentInChildren<UIImage>(Include::Inactive)) {
            material = image->material;
        }
    }
    // A material without the float is treated as none, so callers need only a null check before
    // reading or writing it.
    return material && material->HasFloat(kInvert) ? material : nullptr;
}

bool FXDebugPanel::IsComparing() const {
    return compareCanvasRoot && compareCanvasRoot->IsActiveInHierarchy();
}

void FXDebugPanel::SetPostProcessing(bool on) {
    SetAllEnabled(Volumes(), on);
    // The coupling goes one way: switching post-processing off takes the lights with it, but
    // switching it on leaves them off until their own toggle is used.
    if (!on) {
        Widgets::SetQuietly(lights2DToggle, false);
        SetLights(false);
    }
    ToggleEffectSystems(on);
    // The volumes must already be enabled here, because SetCompareMode looks at them to decide
    // whether to stop the effect systems that were just started.
    if (on && compareModeToggle && compareModeToggle->IsOn()) {
        compareModeToggle->SetIsOnWithoutNotify(false);
        SetCompareMode(false);
    }
}

void FXDebugPanel::SetLights(bool on) {
    SetAllEnabled(Lights(), on);
}

void FXDebugPanel::SetCompareMode(bool on) {
    Widgets::Show(compareCanvasRoot, on);
    ShowObjectOf(compareCameraA, on);
    ShowObjectOf(compareCameraB, on);
    // While any volume is on, the effect systems are left as they are. With all volumes off,
    // entering the comparison starts them and leaving it stops them.
    if (!IsAnyOn(Volumes())) ToggleEffectSystems(on);
    ShowObjectOf(flipCompareToggle, on);
}

void FXDebugPanel::SetFlipped(bool on) {
    if (const auto material = FlippableMaterial()) material->SetFloat(kInvert, on ? 1 : 0);
}

void FXDebugPanel::ToggleEffectSystems(bool on) {
    Log::Info("ToggleEffectSystems: {}", on ? "True" : "False");
    // Inactive objects are included because an earlier switch-off has hidden the flash, and it
    // must be found again to be shown.
    ShowObjectOf(World::FindFirst<LightningFlashSprite>(Include::Inactive), on);
    if (const auto mood = MoodEnhancer::instance) on ? mood->StartFlickerScene() : mood->StopFlickerScene();
}

void DebugSplitView::Describe(Type<DebugSplitView>& type) {
    using Self = DebugSplitView;
    type.Required("material", &Self::material).Required("noFx", &Self::noFx).Required("withFx", &Self::withFx);
}

// All three references are described as required, and are used here without null checks.
void DebugSplitView::OnStart() {
    material->SetTexture("_TexA", noFx);
    material->SetTexture("_TexB", withFx);
}

}  // namespace Brackwood
