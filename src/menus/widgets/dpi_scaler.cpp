/*
 * Works out one multiplier for the device and applies it to lists of canvases and rectangles.
 * Handhelds take a fixed phone or tablet value, while a desktop value grows with the window's
 * diagonal. ApplyScaling first records the original sizes, and later calls start from those, so
 * the scaling never builds up.
 */
#include "menus/widgets/dpi_scaler.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {

namespace {

// Keeps the division finite when a multiplier is zero or negative.
constexpr float kLeastDivisor = 0.0001f;
constexpr float kLeastBaseline = 0.01f;
constexpr Vec2 kOverlayCorner{12, 12};
constexpr Vec2 kOverlaySize{520, 104};
constexpr UI::TextBoxStyle kOverlayStyle{.fontSize = 32, .padding = {12, 10}};

}  // namespace

void DPIScaler::Describe(Type<DPIScaler>& type) {
    using Self = DPIScaler;
    type.Field("dpiCanvasScalers", &Self::dpiCanvasScalers)
        .Field("dpiRectScalers", &Self::dpiRectScalers)
        .Field("phoneMultiplier", &Self::phoneMultiplier)
        .Field("tabletMultiplier", &Self::tabletMultiplier)
        .Field("tabletMinInches", &Self::tabletMinInches)
        .Field("desktopBaselineResolution", &Self::desktopBaselineResolution)
        .Field("desktopScaleStrength", &Self::desktopScaleStrength)
        .Field("desktopMinScale", &Self::desktopMinScale)
        .Field("desktopSizeTweak", &Self::desktopSizeTweak)
        .Field("maxScale", &Self::maxScale)
        .Field("multiplyRectScale", &Self::multiplyRectScale)
        .Field("invertCanvasReferenceScaling", &Self::invertCanvasReferenceScaling)
        .Field("showDebugOverlay", &Self::showDebugOverlay)
        .Operation("ApplyScaling", &Self::ApplyScaling);
}

void DPIScaler::OnStart() {
    ApplyScaling();
}

void DPIScaler::OnUpdate() {
    if (!showDebugOverlay) return;
    // Rounds to three decimals for display alone: 1.4504 shows as 1.45.
    const float rounded = std::round(currentMultiplier * 1000) / 1000;
    UI::DrawTextBox({kOverlayCorner, kOverlayCorner + kOverlaySize},
                    fmt::format("DPI Mode: {}\nMultiplier: {:g}", GetCurrentModeLabel(), rounded), kOverlayStyle);
}

void DPIScaler::ApplyScaling() {
    CacheStartValues();
    currentMultiplier = GetScaleForCurrentDevice();
    const float divisor = std::max(currentMultiplier, kLeastDivisor);

    // The shorter length is the limit, so entries added to the list after the start values were
    // recorded are passed over.
    for (size_t index = 0; index < std::min(dpiCanvasScalers.size(), startResoltion.size()); ++index) {
        if (!dpiCanvasScalers[index]) continue;
        const Vec2 start = startResoltion[index];
        // Dividing makes the UI larger, since a smaller reference fills the same screen: 1920 x
        // 1080 at 1.5 becomes 1280 x 720.
        dpiCanvasScalers[index]->referenceResolution =
            invertCanvasReferenceScaling ? start / divisor : start * currentMultiplier;
    }
    for (size_t index = 0; index < std::min(dpiRectScalers.size(), startResoltionRect.size()); ++index) {
        if (!dpiRectScalers[index]) continue;
        const Vec3 start = startResoltionRect[index];
        dpiRectScalers[index]->Owner()->SetLocalScale(multiplyRectScale ? start * currentMultiplier : start / divisor);
    }
}

void DPIScaler::CacheStartValues() {
    // The flag is set by the first call, and every later call returns here, before already scaled
    // sizes could be taken for originals.
    if (std::exchange(hasCachedStartValues, true)) return;
    for (const Ref<UIScaler>& scaler : dpiCanvasScalers) {
        // An empty entry still gets a placeholder, because the two lists are matched by index.
        startResoltion.push_back(scaler ? scaler->referenceResolution : Vec2(0));
    }
    for (const Ref<UIRect>& rect : dpiRectScalers) {
        startResoltionRect.push_back(rect ? rect->Owner()->LocalScale() : Vec3(1));
    }
}

bool DPIScaler::IsDeviceTablet() const {
    return Device::IsTablet(tabletMinInches);
}

float DPIScaler::GetScaleForCurrentDevice() const {
    return Device::IsHandheld() ? GetHandheldScale() : GetDesktopScale();
}

float DPIScaler::GetHandheldScale() const {
    return IsDeviceTablet() ? tabletMultiplier : phoneMultiplier;
}

// For a 1920 x 1080 window against the 1280 x 720 baseline, the diagonal is 1.5 times as long. The
// excess is 0.5, and with strength 0.9 and tweak 1 the scale is 0.5 * 0.9 + 1 = 1.45. At 3840 x
// 2160 the excess is 2, and the result of 2.8 is cut to the maximum of 2.
float DPIScaler::GetDesktopScale() const {
    const float baseline = glm::length(desktopBaselineResolution);
    const float diagonal = glm::length(Screen::Size());
    // A window no larger than the baseline has no excess, and so has a near-zero baseline, which
    // would otherwise blow up the ratio.
    const float excess = baseline > kLeastBaseline && diagonal > baseline ? diagonal / baseline - 1 : 0;
    const float scale = (excess * desktopScaleStrength + 1) * desktopSizeTweak;
    // std::clamp needs its lower bound to be no higher than the upper, so a maximum set below the
    // minimum wins: 0.8 and 0.5 give 0.5.
    return std::clamp(scale, std::min(desktopMinScale, maxScale), maxScale);
}

std::string_view DPIScaler::GetCurrentModeLabel() const {
    if (!Device::IsHandheld()) return "Desktop";
    return IsDeviceTablet() ? "Tablet" : "Mobile";
}

}  // namespace Brackwood
