#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class InputProcessor;

/// Takes a game that has been left alone back to the start screen.
class InactivityReturnToMainMenu : public Component {
public:
    static void Describe(Type<InactivityReturnToMainMenu>& type);

    float ThresholdSeconds() const { return inactivityMinutes * 60; }

    std::string FindFault() const override;

    /// Real time since the last press.
    float inactivityMinutes = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnSceneLoaded();
    void RestartCount() { inactiveSeconds = 0; }
    void StopListeningToPresses();
    void GoToMainMenu();

    double inactiveSeconds = 0;
    bool navigatingToMainMenu = false;
    /// The one whose presses it hears.
    Ref<InputProcessor> input;
};

}  // namespace Brackwood
