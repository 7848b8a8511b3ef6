#pragma once

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"
#include "engine/tween/tween.h"
#include "state/day_phase.h"

namespace Brackwood {

class AudioClip;
class AudioMixerSettingsApplier;
class Camera2DView;
class SceneLoad;
class SpriteRenderer;
class TextLabel;
class TweenAction;
class UICanvas;
class UIGroup;
class UIImage;
struct SceneInfo;

/// The overlay behind which the game changes scenes, as a plain fade or as a title card. It outlives scenes.
class TitleFrameUIManager : public Component {
public:
    /// The phase part of a card: one above the game's own `DayPhase`.
    enum class DayPhase { None, Morning, Afternoon, Evening, Night };
    friend constexpr const char* EnumNames(DayPhase) { return "None Morning Afternoon Evening Night"; }

    /// The day index of a card without a day part. The first day is 0.
    static constexpr int kNoDay = -1;

    static void Describe(Type<TitleFrameUIManager>& type);
    static inline Ref<TitleFrameUIManager> instance;

    /// A continue is under way: what would animate by itself should jump to its end.
    static bool IsSingleSlotSaveTransitionActive() { return instance && instance->continuing; }

    // Scene changes. One may be pending at a time; a second is refused with a warning.

    /// With `applySingleSlotSaveAfterLoad` it is a continue.
    void LoadSceneWithFadeOnly(const std::string& sceneName, bool applySingleSlotSaveAfterLoad);
    void DisplayTitleFrameAndLoadScene(const LocalisedString& title, const std::string& sceneName,
                                       DayPhase dayPhase = DayPhase::None, int dayIndex = kNoDay);
    void DisplayTitleFrameAndLoadScene(const LocalisedString& title, int sceneBuildIndex,
                                       DayPhase dayPhase = DayPhase::None, int dayIndex = kNoDay);
    bool HasPendingSceneLoad() const;
    bool IsSceneLoadPending() const { return HasPendingSceneLoad(); }

    /// For that scene's `DayPhaseManager`, whenever it is next loaded. A later call replaces the earlier.
    void QueuePostLoadDayPhase(const std::string& sceneName, int day, Brackwood::DayPhase phase);
    void QueuePostLoadDayPhase(int sceneBuildIndex, int day, Brackwood::DayPhase phase);
    /// The view that the overlay opens on. It is looked for by the next scene load or scripted card.
    void SetTargetCameraViewPath(const std::string& cameraViewPath) { pendingTargetCameraPath = cameraViewPath; }
    void SetPendingTitleFrameFadeInSound(Ref<AudioClip> soundEvent) { pendingTitleFrameFadeInSound = soundEvent; }

    // Cards and fades over the running scene.

    void DisplayTitleFrame(const LocalisedString& title, DayPhase dayPhase, int dayIndex);
    /// For a scripted moment: a cutscene that fades in, and moves the camera to the target path behind the black.
    void DisplayTitleFrameDemo(const LocalisedString& title, DayPhase dayPhase, int dayIndex,
                               Ref<AudioClip> fadeInSound);
    RoutineHandle FadeToBlack(float fadeDuration);
    RoutineHandle FadeFromBlack(float fadeDuration);
    /// Starts the skip lock afresh. It always lasts `extraSkipLockSeconds`.
    void ArmSkipAfterDelay(float baseDelaySeconds);
    /// Lets a held load in and fades the overlay out.
    void DisableTitleFrame();

    void SetTitle(const LocalisedString& title);
    LocalisedString GetLocalizedDayIndex(int dayIndex) const;
    LocalisedString GetLocalizedDayPhase(int dayPhaseInt) const;

    Ref<SceneObject> titleFrameUI;
    Ref<TextLabel> titleText;
    /// The black layer.
    Ref<UIGroup> mainGrp;
    Ref<UIGroup> contentsGrp;
    Ref<UIImage> loadingIcon;
    /// How long a title holds.
    float duration = 2;
    /// Real seconds from a card's start until a press may skip it.
    float extraSkipLockSeconds = 3;
    Ref<Camera2DView> targetCameraView;
    std::string pendingTargetCameraPath;

    Ref<TextLabel> dayIndexTxt;
    Ref<UIGroup> dayIndexGrp;
    Ref<Camera2DView> dayTransitionView;
    Ref<TextLabel> dayPhaseLbl;
    Ref<SpriteRenderer> dayPhaseSpriteRenderer;
    std::vector<Ref<TweenAction>> dayPhaseTweenActions;
    /// From morning to night.
    std::vector<Color> dayPhaseColors;
    /// By a card's phase, from `None` to `Night`: what is shown for that phase alone, in the view and over the title.
    std::vector<Ref<SceneObject>> dayPhaseScenery;
    std::vector<Ref<SceneObject>> dayPhaseEmblems;
    LocalisedString dayPhaseMorningLocalized;
    LocalisedString dayPhaseAfternoonLocalized;
    LocalisedString dayPhaseEveningLocalized;
    LocalisedString dayPhaseNightLocalized;
    LocalisedString dayOneLocalized;
    LocalisedString dayTwoLocalized;
    LocalisedString dayThreeLocalized;

private:
    /// Of each layer of the overlay, in or out.
    static constexpr float kFadeSeconds = 1;

    struct PendingPostLoadDayPhase {
        bool matchByBuildIndex = false;
        int sceneBuildIndex = -1;
        std::string sceneName;
        int day = 1;
        Brackwood::DayPhase phase = Brackwood::DayPhase::Morning;
    };

    struct Card {
        DayPhase phase = DayPhase::None;
        int dayIndex = kNoDay;
        bool scripted = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the scene's own controls, such as the inventory, off the picture behind a phase card.
    void OnLateUpdate() override;

    // Loads: title_frame_loads.cpp.
    bool RefuseWhilePending(const std::string& request) const;
    void HoldLoad(std::shared_ptr<SceneLoad> load, std::string resetReason);
    /// Resets the items and lets the scene in, once for each load.
    void ActivatePendingSceneLoad();
    Routine WaitForPendingLoad();
    Routine FadeOnlyRoutine();
    Routine ContinueFromSave();
    void NoteDataLoaded() { saveApplied = true; }
    void MuteSoundEffects();
    void EndContinue();
    void OnSceneLoaded(const SceneInfo& scene);
    void ApplyQueuedDayPhase(const SceneInfo& scene);
    /// Leaves the path queued when it names no view.
    bool ResolvePendingTargetCameraPath();

    // Cards: title_frame_cards.cpp.
    void StartCard(const LocalisedString& title, Card card);
    Routine CardRoutine(Card card);
    Routine ShowDay(int dayIndex);
    Routine ShowPhase(DayPhase phase);
    Routine ShowTitle(bool scripted);
    Sequence FadeInTitle(bool scripted);
    void LookAtDayTransitionView();
    void ApplyPendingTargetCameraViewPathToCamera();
    void OnSkipInput();
    void RequestSkip();
    Routine WaitForPendingLoadThenDisable();

    // The overlay: title_frame_ui_manager.cpp.
    void ShowOverlay();
    void CloseOverlay();
    void HideOverlay();
    Routine DisableTitleFrameAndWaitForFadeOut();
    Routine FadeToBlackRoutine(float fadeDuration);
    Routine FadeFromBlackRoutine(float fadeDuration);
    void StopTitleRoutine();
    void SetOverlayRaycastState(bool isVisible);
    void SetTitleTransitionBlock(bool active);
    void ShowLoadingIcon();
    void HideLoadingIcon();
    void PlayPendingFadeInSound();

    std::shared_ptr<SceneLoad> pendingSceneLoad;
    std::string pendingSceneResetReason;
    bool pendingApplySingleSlotSaveAfterLoad = false;
    std::optional<PendingPostLoadDayPhase> pendingPostLoadDayPhase;
    Ref<AudioClip> pendingTitleFrameFadeInSound;

    bool continuing = false;
    bool saveApplied = false;
    Ref<AudioMixerSettingsApplier> mutedApplier;
    float sfxLevelBeforeMute = 0;

    bool isTitleFrameActive = false;
    bool blockingInput = false;
    bool skipRequested = false;
    double skipAllowedAtTime = 0;
    Ref<Camera2DView> viewBeforeCard;
    std::vector<Ref<UICanvas>> hiddenCanvases;
    RoutineHandle activeTitleRoutine;
    Sequence daySequence;
    Sequence closingSequence;
    Tween loadingIconFadeTween;
    Tween loadingIconRotateTween;
};

}  // namespace Brackwood
