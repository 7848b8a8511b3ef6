/*
 * Connects the sliders and buttons of the settings page to the game settings, and shows the
 * current values in labels and mute icons. A control writes to the settings, and Refresh reads
 * them back to redraw the page, so the labels follow what the settings report and not what was
 * clicked. The effects and voices sliders also play a sample, which a pending flag holds back
 * until the pointer is released. The language is chosen in a popup, whose events are subscribed to
 * on opening and dropped on closing.
 */
#include "menus/settings_menu_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/enum_name.h"
#include "engine/scene/type.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "menus/game_settings.h"
#include "menus/language_select_popup_panel.h"
#include "menus/menu_controller.h"
#include "presentation/audio/audio_event.h"

namespace Brackwood {

namespace {

// Mouse and touch count alike, so a drag ends only when neither is held.
bool IsPointerDown() {
    return Input::MouseHeld() || Input::TouchCount() > 0;
}

void ShowVolume(const Ref<UISlider>& slider, float volume) {
    // Set without a notification, or a mere redraw would look like the player moving the slider
    // and be written back to the settings.
    if (slider) slider->SetValueWithoutNotify(volume);
}

void ShowValue(const Ref<TextLabel>& label, const LocalisedString& value, const char* fallback) {
    // The fallback keeps the label filled when the translated text is empty.
    if (label) label->SetText(value.Text().empty() ? fallback : value.Text());
}

/// Hides `gone`, and moves `next` up into the gap.
void TakePlace(const Ref<Component>& next, const Ref<Component>& gone) {
    // With nothing to hide, `next` stays where it is. With no `next`, `gone` is still hidden.
    if (!gone) return;
    gone->Owner()->SetActive(false);
    if (!next) return;
    UIRect& rect = UIRect::Of(*next->Owner());
    // Only the height is taken over: `next` at (40, -120) and `gone` at (0, -60) leave `next` at
    // (40, -60). Both need the same anchors and parent for this to line up.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, UIRect::Of(*gone->Owner()).AnchoredPosition().y});
}

}  // namespace

void SettingsMenuPanel::SliderMuteIconBinding::Describe(Type<SliderMuteIconBinding>& type) {
    using Self = SliderMuteIconBinding;
    type.Field("slider", &Self::slider)
        .Field("iconImage", &Self::iconImage)
        .Field("unmutedIcon", &Self::unmutedIcon)
        .Field("mutedIcon", &Self::mutedIcon);
}

void SettingsMenuPanel::Describe(Type<SettingsMenuPanel>& type) {
    using Self = SettingsMenuPanel;
    type.Base<MenuPanel>()
        .Field("settings", &Self::settings)
        .Field("masterSlider", &Self::masterSlider)
        .Field("musicSlider", &Self::musicSlider)
        .Field("sfxSlider", &Self::sfxSlider)
        .Field("voicesSlider", &Self::voicesSlider)
        .Field("sliderMuteIcons", &Self::sliderMuteIcons)
        .Field("mutedThreshold", &Self::mutedThreshold)
        .Field("sfxPreviewAudioSource", &Self::sfxPreviewAudioSource)
        .Field("voicesPreviewAudioSource", &Self::voicesPreviewAudioSource)
        .Field("sfxPreviewEvent", &Self::sfxPreviewEvent)
        .Field("voicesPreviewEvent", &Self::voicesPreviewEvent)
        .Field("previewMinIntervalSeconds", &Self::previewMinIntervalSeconds)
        .Field("languageButton", &Self::languageButton)
        .Field("graphicsButton", &Self::graphicsButton)
        .Field("fullscreenButton", &Self::fullscreenButton)
        .Field("languageValueText", &Self::languageValueText)
        .Field("graphicsValueText", &Self::graphicsValueText)
        .Field("fullscreenValueText", &Self::fullscreenValueText)
        .Field("languageValueLocalize", &Self::languageValueLocalize)
        .Field("windowedLabel", &Self::windowedLabel)
        .Field("fullscreenLabel", &Self::fullscreenLabel)
        .Field("lowGraphicsLabel", &Self::lowGraphicsLabel)
        .Field("highGraphicsLabel", &Self::highGraphicsLabel)
        .Field("languageSelectPopup", &Self::languageSelectPopup)
        .Field("skipDisabledLingoLanguages", &Self::skipDisabledLingoLanguages)
        .Field("enableLanguageDebugLogs", &Self::enableLanguageDebugLogs)
        .Operation("OnMasterChanged", &Self::OnMasterChanged)
        .Operation("OnMusicChanged", &Self::OnMusicChanged)
        .Operation("OnSfxChanged", &Self::OnSfxChanged)
        .Operation("OnVoicesChanged", &Self::OnVoicesChanged)
        .Operation("HandleSfxReleased", &Self::HandleSfxReleased)
        .Operation("HandleVoicesReleased", &Self::HandleVoicesReleased);
}

void SettingsMenuPanel::OnCreate() {
    MenuPanel::OnCreate();
    // A component assigned in the scene wins over the one found beside the label. Both may be
    // missing, and OwnNameOf then uses its default term.
    if (!languageValueLocalize && languageValueText) {
        languageValueLocalize = languageValueText->GetComponent<LocalisedText>();
    }
    ConfigureForPlatform();
    if (languageButton) languageButton->onClick.Add(this, &SettingsMenuPanel::HandleLanguageClicked);
    if (fullscreenButton) fullscreenButton->onClick.Add(this, &SettingsMenuPanel::HandleFullscreenClicked);
    if (graphicsButton) graphicsButton->onClick.Add(this, &SettingsMenuPanel::HandleGraphicsClicked);
    UpdateAllMuteIcons();
}

void SettingsMenuPanel::ConfigureForPlatform() {
    if (Device::IsDesktop()) return;
    // The buttons and their value labels are handled as separate pairs, so a missing button does
    // not keep the labels from moving.
    TakePlace(graphicsButton, fullscreenButton);
    TakePlace(graphicsValueText, fullscreenValueText);
}

void SettingsMenuPanel::OnUpdate() {
    if (IsPointerDown()) return;
    // The exchange clears the flag as it reads it, so a drag that sent many changes asks for one
    // preview. If TryPreview turns it down, the preview is dropped, not postponed.
    if (std::exchange(sfxPreviewPending, false)) HandleSfxReleased();
    if (std::exchange(voicesPreviewPending, false)) HandleVoicesReleased();
}

void SettingsMenuPanel::OnDisable() {
    // A drag cut short by hiding the page would otherwise be heard when the page is shown again.
    sfxPreviewPending = voicesPreviewPending = false;
}

void SettingsMenuPanel::Refresh() {
    if (!settings) return;
    ShowVolume(masterSlider, settings->MasterVolume());
    ShowVolume(musicSlider, settings->MusicVolume());
    ShowVolume(sfxSlider, settings->SfxVolume());
    ShowVolume(voicesSlider, settings->VoicesVolume());
    // The sliders were set silently, so no change event has updated the icons.
    UpdateAllMuteIcons();

    const bool full = settings->Fullscreen();
    ShowValue(fullscreenValueText, full ? fullscreenLabel : windowedLabel, full ? "Fullscreen" : "Windowed");
    const bool high = settings->CurrentGraphicsQuality() == GameSettings::GraphicsQuality::High;
    ShowValue(graphicsValueText, high ? highGraphicsLabel : lowGraphicsLabel, high ? "High" : "Low");
    if (languageValueText) languageValueText->SetText(OwnNameOf(CurrentLanguage()));
}

void SettingsMenuPanel::OnMasterChanged(float value) {
    if (settings) settings->SetMasterVolume(value);
    // The icon follows the slider even when there are no settings to write to.
    UpdateMuteIcon(masterSlider, value);
}

void SettingsMenuPanel::OnMusicChanged(float value) {
    if (settings) settings->SetMusicVolume(value);
    UpdateMuteIcon(musicSlider, value);
}

void SettingsMenuPanel::OnSfxChanged(float value) {
    if (settings) settings->SetSfxVolume(value);
    UpdateMuteIcon(sfxSlider, value);
    // A change made without the pointer, as from a keyboard, sets no flag and so plays nothing on
    // the next update.
    if (IsPointerDown()) sfxPreviewPending = true;
}

void SettingsMenuPanel::OnVoicesChanged(float value) {
    if (settings) settings->SetVoicesVolume(value);
    UpdateMuteIcon(voicesSlider, value);
    if (IsPointerDown()) voicesPreviewPending = true;
}

void SettingsMenuPanel::UpdateMuteIcon(const Ref<UISlider>& slider, float value) {
    for (const SliderMuteIconBinding& binding : sliderMuteIcons) {
        // Bindings without an image are passed over, and the first match ends the search. A second
        // icon for the same slider would stay unchanged.
        if (binding.slider != slider || !binding.iconImage) continue;
        // The threshold itself counts as muted: with 0.01, a value of 0.01 shows the muted icon
        // and 0.02 the other one.
        const Ref<Sprite>& icon = value <= mutedThreshold ? binding.mutedIcon : binding.unmutedIcon;
        if (icon) binding.iconImage->sprite = icon;
        return;
    }
}

void SettingsMenuPanel::UpdateAllMuteIcons() {
    for (const SliderMuteIconBinding& binding : sliderMuteIcons) {
        // Values come from the sliders and not from the settings, so OnCreate can call this before
        // any settings are assigned.
        if (binding.slider) UpdateMuteIcon(binding.slider, binding.slider->Value());
    }
}

void SettingsMenuPanel::HandleSfxReleased() {
    TryPreview(sfxPreviewEvent, sfxPreviewAudioSource, lastSfxPreviewTime);
}

void SettingsMenuPanel::HandleVoicesReleased() {
    TryPreview(voicesPreviewEvent, voicesPreviewAudioSource, lastVoicesPreviewTime);
}

void SettingsMenuPanel::TryPreview(const Ref<AudioEvent>& event, Ref<AudioSource> source, double& lastTime) {
    // `source` is a copy, so the component found here is not kept in the field and is looked up
    // again next time.
    if (!source) source = GetComponent<AudioSource>();
    // Each kind of preview has its own last time, so effects do not delay voices. With an interval
    // of 0.2, a release 0.1 seconds after the last preview is dropped, and one after 0.3 plays. A
    // dropped attempt leaves the last time alone and does not lengthen the wait.
    if (!event || !source || Time::RealNow() - lastTime < previewMinIntervalSeconds) return;
    lastTime = Time::RealNow();
    event->Play(source, 0);
}

void SettingsMenuPanel::HandleFullscreenClicked() {
    if (settings) settings->SetFullscreen(!settings->Fullscreen());
    Refresh();
}

void SettingsMenuPanel::HandleGraphicsClicked() {
    if (settings) settings->ToggleGraphicsQuality();
    Refresh();
}

void SettingsMenuPanel::HandleLanguageClicked() {
    // Everything needed is checked before subscribing, so no handlers are left on a popup that
    // cannot be opened.
    if (!settings || !languageSelectPopup || !Controller()) return;
    const std::string current = CurrentLanguage();
    if (enableLanguageDebugLogs) {
        Log::Info("[SettingsMenuPanel] Opening language popup. Current Lingo='{}', settings='{}', resolved='{}'",
                  Localisation::CurrentLanguage(), settings->Language(), current);
    }

    languageSelectPopup->Setup(current, skipDisabledLingoLanguages);
    // Removing before adding keeps one subscription each, even if the popup is opened again before
    // its closing was reported.
    languageSelectPopup->LanguageSelected.RemoveAll(this);
    languageSelectPopup->LanguageSelected.Add(this, &SettingsMenuPanel::HandleLanguageSelected);
    languageSelectPopup->Closed.RemoveAll(this);
    languageSelectPopup->Closed.Add(this, &SettingsMenuPanel::HandleLanguagePopupClosed);
    Controller()->OpenPopup(languageSelectPopup);
}

void SettingsMenuPanel::HandleLanguageSelected(const std::string& languageName) {
    if (enableLanguageDebugLogs) {
        Log::Info("[SettingsMenuPanel] Language selection received: '{}'. Previous Lingo='{}', settings='{}'",
                  languageName, Localisation::CurrentLanguage(), settings->Language());
    }
    // There is no null check here because HandleLanguageClicked subscribes this handler only after
    // checking the settings.
    settings->SetLanguage(languageName);
    if (enableLanguageDebugLogs) {
        Log::Info("[SettingsMenuPanel] SetLanguage called. Current Lingo='{}', settings='{}'",
                  Localisation::CurrentLanguage(), settings->Language());
    }
    // Redraws at the selection itself, without waiting for the popup to report that it has closed.
    Refresh();
}

void SettingsMenuPanel::HandleLanguagePopupClosed(PopupResult result) {
    if (enableLanguageDebugLogs) Log::Info("[SettingsMenuPanel] Language popup closed with result: {}", NameOf(result));
    languageSelectPopup->LanguageSelected.RemoveAll(this);
    languageSelectPopup->Closed.RemoveAll(this);
    Refresh();
    // Only a cancelled popup replays the page's opening. The other two results just refresh it.
    if (result == PopupResult::Cancelled) ReplayOpenAnimation();
}

// The language in use wins, and the settings answer only while there is none. Callers must have
// checked `settings` first, as Refresh and HandleLanguageClicked do.
std::string SettingsMenuPanel::CurrentLanguage() const {
    return Localisation::CurrentLanguage().empty() ? settings->Language() : Localisation::CurrentLanguage();
}

std::string SettingsMenuPanel::OwnNameOf(const std::string& language) const {
    if (language.empty()) return {};
    const bool hasTerm = languageValueLocalize && !languageValueLocalize->Term().empty();
    const std::string term = hasTerm ? languageValueLocalize->Term() : "LanguageName";
    // Translates into the given language, not the current one, so a table that holds each
    // language's own name gives "Deutsch" for German.
    const std::string& name = Localisation::Translate(term, language);
    // An empty result or the bare term means that no name was found. The label then shows the
    // language as it was passed in, and not the term.
    return name.empty() || name == term ? language : name;
}

}  // namespace Brackwood
