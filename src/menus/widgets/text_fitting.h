#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class LocalisedText;
class TextLabel;
class UIRect;

/// Gives a group of labels the largest size at which they all fit.
class FontAutoSizePair : public Component {
public:
    static void Describe(Type<FontAutoSizePair>& type);

    /// Fits them at the end of this frame, however often it is called.
    void AutoSizeList();

    std::vector<Ref<TextLabel>> texts;
    bool autoSizeOnEnable = true;
    bool resyncWhenLocalizedStringUpdates = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FitAtEndOfFrame();

    RoutineHandle autoSizeRoutine;
    std::vector<Ref<LocalisedText>> subscribedLocalizeEvents;
};

/// Keeps an underline as wide as its label's text.
class ResizeToTextWidth : public Component {
public:
    static void Describe(Type<ResizeToTextWidth>& type);

    void RefreshUnderlineWidth();

    Ref<TextLabel> textLabel;
    Ref<UIRect> underline;
    float extraPadding = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace Brackwood
