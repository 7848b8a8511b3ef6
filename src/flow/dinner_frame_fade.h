#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/localisation/localised_string.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class TextLabel;
class UIGroup;

/// The card that announces each course of the dinner. Behind it, the hotspot on its object moves the camera.
///
/// A negative duration stands for `defaultFadeDuration`.
class DinnerFrameFade : public Component {
public:
    static void Describe(Type<DinnerFrameFade>& type);

    void TriggerSoupFrame() { Announce(soupText); }
    void TriggerIntermezzoFrame() { Announce(intermezzoText); }
    void TriggerMainFrame() { Announce(mainText); }
    void TriggerHarpFrame() { Announce(harpText); }
    void TriggerDessertFrame() { Announce(dessertText); }
    void TriggerThanksFrame() { Announce(thanksText); }

    /// Ignored while anything of the last card is left.
    void ShowThenHide(std::string text, float holdSeconds, float fadeInDuration, float fadeOutDuration);
    void Show(std::string text, float fadeDuration);
    void Hide(float fadeDuration) { FadeOut(fadeDuration); }
    void FadeIn(float fadeDuration);
    void FadeOut(float fadeDuration);
    void SetText(std::string text);
    bool IsFrameActiveOrVisible() const;
    float ResolveDuration(float duration) const;

    std::string FindFault() const override;

    /// Its own object when empty.
    Ref<SceneObject> root;
    /// The background, which may be missing. It comes before the contents and goes after them.
    Ref<UIGroup> mainGrp;
    Ref<UIGroup> contentsGrp;
    Ref<TextLabel> lbl;
    float defaultFadeDuration = 1;
    bool deactivateRootOnHidden = false;
    LocalisedString dessertText;
    LocalisedString mainText;
    LocalisedString soupText;
    LocalisedString intermezzoText;
    LocalisedString harpText;
    LocalisedString thanksText;
    /// Raised when the card covers the room.
    Event<> OverlayFaded;

private:
    void OnDisable() override;

    void Announce(const LocalisedString& course);
    Routine PlayCard(std::string text, float hold, float in, float out);
    Ref<SceneObject> Root() const { return root ? root : Ref<SceneObject>(Owner()); }
    void KillFades();
    void SetAlpha(float alpha) const;
    void FadedOut() const;

    Sequence activeTween;
    RoutineHandle activeRoutine;
    bool frameSequenceActive = false;
};

}  // namespace Brackwood
