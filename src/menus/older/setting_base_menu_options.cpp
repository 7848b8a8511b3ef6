/*
 * Applies the display options of the older menus: full screen or a half-size window, and high or
 * low quality. Each toggle flips its flag, and one apply step then brings the screen and the label
 * into line with it. Only the quality choice is written to the settings.
 */
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "interaction/camera/display_scaling.h"
#include "menus/older/auto_save_folders.h"
#include "menus/older/setting_base_menu.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

constexpr float kRowHeight = 36.4f;

constexpr const char* kQualityKey = "HighQuality";
constexpr int kSmallMemoryMegabytes = 1500;
constexpr int kLowFrameRate = 30;
constexpr int kHighFrameRate = 45;

/// The file holds this setting as a text.
SettingValue QualityValue(bool high) {
    return std::string(high ? "true" : "false");
}

std::optional<SettingValue> StoredQuality() {
    return Serializer::instance ? Serializer::instance->GetSetting(kQualityKey) : std::nullopt;
}

void StoreQuality(bool high) {
    if (Serializer::instance) Serializer::instance->ChangeSetting(kQualityKey, QualityValue(high));
}

}  // namespace

void SettingBaseMenu::CheckIfHandheld() {
    if (!Device::IsHandheld()) return;
    exitButton->SetActive(false);
    for (const auto& row : handheldMenuButtons) {
        // Rows are told apart by comparing them with the first, so the order of the list decides
        // which one is hidden.
        if (row == handheldMenuButtons.front()) {
            row->Owner()->SetActive(false);
        } else {
            // The shift adds to the current position, so a second call would raise the rows by
            // another 36.4.
            row->SetAnchoredPosition(row->AnchoredPosition() + Vec2(0, kRowHeight));
        }
    }
}

void SettingBaseMenu::ToggleFullScreen() {
    isFullscreen = !isFullscreen;
    ApplyScreenMode();
    if (const auto vignette = World::FindFirst<VignetteBehaviour>()) vignette->RescaleVignette();
}

void SettingBaseMenu::ApplyScreenMode() {
    const PixelSize display = Screen::DisplaySize();
    if (isFullscreen) {
        Screen::SetMode(WindowMode::FullScreen, display);
    } else {
        // Half of each side: a 1920 by 1080 display gives a 960 by 540 window.
        Screen::SetMode(WindowMode::Windowed, {display.width / 2, display.height / 2});
    }
    fullscreenText->SetText((isFullscreen ? onText : offText).Text());
}

void SettingBaseMenu::SetQuality() {
    // A stored choice wins over the memory check. Anything stored other than the text "true"
    // counts as low.
    if (const auto stored = StoredQuality()) return ApplyQuality(*stored == QualityValue(true));
    // Exactly 1500 megabytes still gives low quality, and 1501 gives high.
    ApplyQuality(Device::MemoryMegabytes() > kSmallMemoryMegabytes);
    StoreQuality(isHighQuality);
}

void SettingBaseMenu::ToggleQuality() {
    ApplyQuality(!isHighQuality);
    // Writes only over a value that is already stored. Without one, the change lasts only as long
    // as this object.
    if (StoredQuality()) StoreQuality(isHighQuality);
}

void SettingBaseMenu::ApplyQuality(bool high) {
    isHighQuality = high;
    Screen::SetQualityLevel(high ? Screen::kHighestQualityLevel : 0);
    Screen::SetTargetFrameRate(high ? kHighFrameRate : kLowFrameRate);
    qualityText->SetText((high ? highText : lowText).Text());
}

void SettingBaseMenu::DeleteData() {
    AutoSaveFolders::Delete();
}

}  // namespace Brackwood
