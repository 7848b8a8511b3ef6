/*
 * Fills the information pages with what suits the device and the language. The device decides
 * which store entry shows and the language decides which community links do, while objects that
 * are not assigned are skipped. The version label puts the version into its text once, at
 * creation, and the hints page then fades it in when it shows and out when it hides.
 */
#include "menus/info_panels.h"

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"
#include "engine/ui/text_label.h"
#include "menus/links/localised_links.h"

namespace Brackwood {

namespace {

constexpr float kVersionAlpha = 0.5f;
constexpr float kVersionFadeSeconds = 0.5f;
constexpr std::string_view kVersionMark = "{version}";

void ShowIf(bool shown, const Ref<SceneObject>& object) {
    if (object) object->SetActive(shown);
}

// Only the exact code "zh-cn" counts; another code that starts with "zh" does not.
bool IsChinese() {
    return GetNormalizedCurrentLanguageCode() == "zh-cn";
}

AboutMenuPanel::RuntimeTarget CurrentTarget() {
    using enum AboutMenuPanel::RuntimeTarget;
    // Asked first, so a desktop shows the Steam entry whatever its system is. A device that fits
    // none of the cases gives None, which hides all the store entries.
    if (Device::IsDesktop()) return Steam;
    if (Device::System() == OperatingSystem::IOS) return iOS;
    return Device::System() == OperatingSystem::Android ? Android : None;
}

}  // namespace

void VersionText::Describe(Type<VersionText>& type) {
    using Self = VersionText;
    type.Required("_text", &Self::_text)
        .Operation("FadeInVersionNumber", &Self::FadeInVersionNumber)
        .Operation("UnfadeVersioNumber", &Self::UnfadeVersioNumber);
}

void VersionText::OnCreate() {
    std::string text = _text->Text();
    const size_t mark = text.find(kVersionMark);
    // Replaces the first mark only, and a text without one stays as it is.
    if (mark != std::string::npos) _text->SetText(text.replace(mark, kVersionMark.size(), Application::Version()));
}

void VersionText::FadeInVersionNumber() {
    FadeTo(kVersionAlpha);
}

void VersionText::UnfadeVersioNumber() {
    FadeTo(0);
}

void VersionText::FadeTo(float alpha) {
    // Without this, a fade still under way would pull the alpha towards its old target when the
    // page is shown and hidden quickly.
    fade.Kill();
    fade = Tweens::Fade(_text, alpha, kVersionFadeSeconds);
}

void AboutMenuPanel::Describe(Type<AboutMenuPanel>& type) {
    using Self = AboutMenuPanel;
    type.Base<MenuPanel>()
        .Field("steamOption", &Self::steamOption)
        .Field("iosOption", &Self::iosOption)
        .Field("androidOption", &Self::androidOption)
        .Field("itchOption", &Self::itchOption)
        .Field("socialIcons", &Self::socialIcons)
        .Field("socialIconsCH", &Self::socialIconsCH)
        .Field("facebookIcon", &Self::facebookIcon)
        .Field("vkIcon", &Self::vkIcon);
}

void AboutMenuPanel::OnCreate() {
    // The base is set up before Refresh runs.
    MenuPanel::OnCreate();
    Refresh();
}

void AboutMenuPanel::Refresh() {
    const RuntimeTarget target = CurrentTarget();
    ShowIf(target == RuntimeTarget::Steam, steamOption);
    ShowIf(target == RuntimeTarget::iOS, iosOption);
    ShowIf(target == RuntimeTarget::Android, androidOption);
    ShowIf(false, itchOption);

    ShowIf(IsChinese(), socialIconsCH);
    ShowIf(!IsChinese(), socialIcons);
    // A prefix is enough here, so "ru" and "ru-ru" both count. This choice is made apart from the
    // Chinese one above.
    const bool russian = GetNormalizedCurrentLanguageCode().starts_with("ru");
    ShowIf(russian, vkIcon);
    ShowIf(!russian, facebookIcon);
}

void HintsMenuPanel::Describe(Type<HintsMenuPanel>& type) {
    using Self = HintsMenuPanel;
    type.Base<MenuPanel>()
        .Field("versionText", &Self::versionText)
        .Field("rednote", &Self::rednote)
        .Field("discord", &Self::discord);
}

void HintsMenuPanel::OnShow() {
    // Chosen again at each showing, so a language changed while the page was hidden is taken into
    // account.
    ShowIf(IsChinese(), rednote);
    ShowIf(!IsChinese(), discord);
    if (versionText) versionText->FadeInVersionNumber();
}

void HintsMenuPanel::OnHide() {
    if (versionText) versionText->UnfadeVersioNumber();
}

}  // namespace Brackwood
