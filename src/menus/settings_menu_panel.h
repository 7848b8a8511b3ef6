/*
 * Declares a settings page that ties four volume sliders and three option buttons to one shared
 * GameSettings reference. Slider values come in through public methods that take a float, while
 * the button clicks have private handlers. Language takes an extra step through a popup, whose
 * selection and closing come back through two separate handlers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/localisation/localised_string.h"
#include "menus/menu_panel.h"
#include "menus/popup_panel.h"

namespace Brackwood {

// These names are enough for members held as Ref. Code that reaches into one of these types has to
// include its header.
class AudioEvent;
class AudioSource;
class GameSettings;
class LanguageSelectPopupPanel;
class LocalisedText;
class Sprite;
class TextLabel;
class UIButton;
class UIImage;
class UISlider;

/// The page of volumes, language, display mode and quality. It changes the settings; the scene saves them.
class SettingsMenuPanel : public MenuPanel {
public:
    struct SliderMuteIconBinding {
        static void Describe(Type<SliderMuteIconBinding>& type);

        Ref<UISlider> slider;
        Ref<UIImage> iconImage;
        Ref<Sprite> unmutedIcon;
        Ref<Sprite> mutedIcon;
    };

    static void Describe(Type<SettingsMenuPanel>& type);

    void Refresh() override;

    void OnMasterChanged(float value);
    void OnMusicChanged(float value);
    void OnSfxChanged(float value);
    void OnVoicesChanged(float value);
    // Just the two channels with a preview source and event, sound effects and voices, have a
    // release handler.
    void HandleSfxReleased();
    void HandleVoicesReleased();

    Ref<GameSettings> settings;

    Ref<UISlider> masterSlider;
    Ref<UISlider> musicSlider;
    Ref<UISlider> sfxSlider;
    Ref<UISlider> voicesSlider;
    std::vector<SliderMuteIconBinding> sliderMuteIcons;
    float mutedThreshold = 0.0001f;

    /// The source on its object, unless set.
    Ref<AudioSource> sfxPreviewAudioSource;
    Ref<AudioSource> voicesPreviewAudioSource;
    Ref<AudioEvent> sfxPreviewEvent;
    Ref<AudioEvent> voicesPreviewEvent;
    float previewMinIntervalSeconds = 0.15f;

    Ref<UIButton> languageButton;
    Ref<UIButton> graphicsButton;
    Ref<UIButton> fullscreenButton;
    Ref<TextLabel> languageValueText;
    Ref<TextLabel> graphicsValueText;
    Ref<TextLabel> fullscreenValueText;
    /// Its term is the one under which each language names itself.
    Ref<LocalisedText> languageValueLocalize;
    LocalisedString windowedLabel;
    LocalisedString fullscreenLabel;
    LocalisedString lowGraphicsLabel;
    LocalisedString highGraphicsLabel;

    Ref<LanguageSelectPopupPanel> languageSelectPopup;
    bool skipDisabledLingoLanguages = true;
    bool enableLanguageDebugLogs = true;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ConfigureForPlatform();
    void UpdateMuteIcon(const Ref<UISlider>& slider, float value);
    void UpdateAllMuteIcons();
    // The time is passed by reference so that one method can serve both channels while each keeps
    // its own clock.
    void TryPreview(const Ref<AudioEvent>& event, Ref<AudioSource> source, double& lastTime);

    void HandleFullscreenClicked();
    void HandleGraphicsClicked();
    void HandleLanguageClicked();
    void HandleLanguageSelected(const std::string& languageName);
    void HandleLanguagePopupClosed(PopupResult result);
    std::string CurrentLanguage() const;
    std::string OwnNameOf(const std::string& language) const;

    // Lies far in the past, so the first preview is not held back by the interval: at time 0 the
    // gap is 999 seconds, against 0.15.
    double lastSfxPreviewTime = -999;
    double lastVoicesPreviewTime = -999;
    bool sfxPreviewPending = false;
    bool voicesPreviewPending = false;
};

}  // namespace Brackwood
