#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class TextLabel;
class UIGroup;

/// A one-line notice of each save and load, so that testers can see when and why the game saved.
class SerializerRuntimeToast : public Component {
public:
    static void Describe(Type<SerializerRuntimeToast>& type);
    static inline Ref<SerializerRuntimeToast> instance;

    /// As the save service's `ShowSaveLoadLogs`, until it is set.
    static bool ShowToasts();
    static void SetShowToasts(bool shown);

    void ShowSaveToast(const std::string& reason, const std::string& sceneName, const std::string& viewName);
    void ShowLoadToast(const std::string& sceneName, const std::string& viewName);
    /// Replaces the notice on screen.
    void ShowMessage(const std::string& text);

    Ref<UIGroup> canvasGroup;
    Ref<TextLabel> messageText;
    float visibleDuration = 2.5f;
    float fadeOutDuration = 0.4f;

private:
    void OnCreate() override;

    Sequence activeTween;
};

}  // namespace Brackwood
