#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class UIRect;
class UIScaler;

/// Sizes canvases and rectangles for a phone, a tablet or a desktop window, once, on its first frame.
class DPIScaler : public Component {
public:
    static void Describe(Type<DPIScaler>& type);

    /// Always scales from the sizes that it first saw, so it may be called again.
    void ApplyScaling();
    float CurrentMultiplier() const { return currentMultiplier; }

    std::vector<Ref<UIScaler>> dpiCanvasScalers;
    std::vector<Ref<UIRect>> dpiRectScalers;
    float phoneMultiplier = 1.5f;
    float tabletMultiplier = 1;
    float tabletMinInches = 7.4f;
    /// Only windows with a longer diagonal than this grow the UI.
    Vec2 desktopBaselineResolution{1280, 720};
    float desktopScaleStrength = 0.9f;
    float desktopMinScale = 0.8f;
    float desktopSizeTweak = 1;
    float maxScale = 2;
    /// With either off, a larger multiplier shrinks instead.
    bool multiplyRectScale = true;
    bool invertCanvasReferenceScaling = true;
    bool showDebugOverlay = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void CacheStartValues();
    bool IsDeviceTablet() const;
    float GetScaleForCurrentDevice() const;
    float GetHandheldScale() const;
    float GetDesktopScale() const;
    std::string_view GetCurrentModeLabel() const;

    std::vector<Vec2> startResoltion;
    std::vector<Vec3> startResoltionRect;
    bool hasCachedStartValues = false;
    float currentMultiplier = 1;
};

}  // namespace Brackwood
