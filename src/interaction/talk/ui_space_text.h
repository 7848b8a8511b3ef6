#pragma once

#include "engine/core/component.h"
#include "interaction/talk/talk_line.h"

namespace Brackwood {

class LocalisedText;
class Sprite;
class TextLabel;
class UIGroup;
class UIImage;
class UIRect;

/// The scene's one speech bubble, for spoken lines and for hints.
class UISpaceText : public Component {
public:
    static void Describe(Type<UISpaceText>& type);
    static inline Ref<UISpaceText> instance;

    /// False while it is busy, whatever `overrideActive` says.
    bool ShowText(const TalkStruct& instruction, bool overrideActive);
    /// A hint. The pointer keeps its last look.
    void ShowText(const LocalisedString& text, float duration, bool fasterText);
    /// Closes it early. The code's listeners of `ShowingTextCompleted` are dropped, and never hear of the end.
    void StopShowing();
    void ResetView();
    bool IsShowing() const { return textShowing.IsRunning(); }

    Ref<TextLabel> talkText;
    Ref<LocalisedText> talkLocalize;
    Ref<UIRect> background;
    Ref<UIImage> directionImage;
    Ref<Sprite> directionImageDefault;
    Ref<Sprite> directionImageLeft;
    Ref<Sprite> directionImageRight;
    Ref<UIGroup> totalGroup;

    RoutineHandle textShowing;
    /// Keeps the present text up through a view change.
    bool ViewOverride = false;
    Event<> ShowingTextCompleted;

private:
    void OnCreate() override;
    void OnStart() override;

    void CheckView();
    void SetText(const LocalisedString& text) const;
    void FitBox() const;
    void Point(E_TalkDirection direction) const;
    Routine Reveal(float duration);
    void FadeOut();
};

}  // namespace Brackwood
