#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

class AudioMixer;
class AudioSource;
class LinkSettings;
class SceneLoad;
class SettingBaseMenu;
class SimpleAudioEvent;
class UIImage;
class UISlider;

/// The head of the older menus: it opens their panel, keeps two volumes, reloads scenes and opens outside pages.
class MainMenu : public Component {
public:
    static void Describe(Type<MainMenu>& type);

    void ToggleSettings();
    void ToggleSettings(bool usedEscapeKey);
    void OpenAchievements();

    void MusicVolumeChanged(Ref<UISlider> slider);
    void SoundVolumeChanged(Ref<UISlider> slider);
    /// Only stores the choice: the language on screen stays.
    void SetLanguage(const std::string& language);

    void ResetAutoSaveData();
    void ResetChapter();
    void LoadLevel(int index);
    void Fade(float alpha, float duration);
    void QuitApplication();
    void ClearAchievementsToggle() { clearAchievements = !clearAchievements; }
    /// Has no effect.
    void PlayCogSoundEffect() {}

    void OpenFacebook() const;
    void OpenTwitter() const;
    void OpenDiscord() const;
    void OpenInstagram() const;
    void OpenTikTok() const;
    void OpenStorePage() const;
    void LeaveReview() const;

    /// Covers everything between scenes.
    Ref<UIImage> fadeBlackImageOveral;
    /// Dims the scene behind the panel.
    Ref<UIImage> fadeBlackImage;
    Ref<SettingBaseMenu> settingsBaseMenu;
    Ref<AudioMixer> mixer;
    Ref<UISlider> musicSlider;
    Ref<UISlider> soundSlider;
    LocalisedString facebookURL;
    LocalisedString twitterURL;
    LocalisedString discordURL;
    /// The addresses that are the same in every language.
    Ref<LinkSettings> links;
    /// Handhelds only. Elsewhere the three below move up into the gap.
    Ref<SceneObject> reviewBtn;
    Ref<SceneObject> reviewText;
    Ref<SceneObject> creditsBtn;
    Ref<SceneObject> creditsText;
    Ref<SceneObject> socialContainer;

    bool settingsShowing = false;
    bool loadingLevel = false;

    // These have no effect.
    Ref<SimpleAudioEvent> selectSound;
    Ref<SimpleAudioEvent> soundEffectTestSound;
    Ref<SimpleAudioEvent> cogSoundEffect;
    Ref<SimpleAudioEvent> instructionSoundEffect;
    Ref<SimpleAudioEvent> forestSoundEffect;
    Ref<SimpleAudioEvent> menuSwitchSoundEffect;
    Ref<SimpleAudioEvent> introSoundEffect;
    Ref<AudioSource> myAudio;
    bool clearAchievements = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void RemoveReviewButton();
    void OpenSettings(int menuIndex);
    void CloseSettings();
    Routine MoveSettingsUp();
    Routine MoveSettingsDown();
    Routine LoadLevelEnum();

    RoutineHandle movingSettings;
    std::shared_ptr<SceneLoad> levelLoading;
    /// Seconds until Escape is heard again.
    float delay = 0;
};

}  // namespace Brackwood
