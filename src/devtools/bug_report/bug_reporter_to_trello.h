#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/http.h"

namespace Brackwood {

class BugDrawingMode;
class LineRenderer;
class TextLabel;
class UIButton;
class UIDropdown;
class UITextField;
struct BugCard;
struct CardService;

/// The testers' report form: it files what was typed as a card, with a picture of the game attached.
/// Its own object must stay shown while a report is sent, so it belongs outside `uiRootToHide` and `reportScreen`.
class BugReporterToTrello : public Component {
public:
    static void Describe(Type<BugReporterToTrello>& type);

    void SubmitReport();
    /// Shows or hides the form. With `forceDeactivate` it always ends hidden.
    void ToggleBugReporter(bool forceDeactivate);
    /// The choice of reporter stays.
    void ClearInputs();
    void ClearAllBugDrawings();

    Ref<SceneObject> uiRootToHide;
    /// Hidden while the picture is taken.
    Ref<SceneObject> reportScreen;
    Ref<UITextField> titleInput;
    Ref<UITextField> descriptionInput;
    Ref<UIDropdown> frequencyDropdown;
    Ref<UIDropdown> reporterDropDown;
    /// Cleared where there is no drawing overlay at all.
    Ref<LineRenderer> lineRenderer;
    Ref<BugDrawingMode> drawingMode;
    Ref<UIButton> submitButton;
    Ref<SceneObject> thanksPopup;
    Ref<TextLabel> popupLbl;
    float thanksHideDelaySeconds = 1.5f;
    float requestTimeoutSeconds = HttpRequest::kDefaultTimeoutSeconds;
    float shakeDuration = 0.35f;
    float shakeStrength = 18;
    int shakeVibrato = 18;
    float shakeRandomness = 90;

    /// With the card's id.
    Event<std::string> onSubmitSuccess;
    /// With what went wrong.
    Event<std::string> onSubmitFailure;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine Submit();
    Routine Send(CardService service, BugCard card, std::string png);
    Routine Thank(std::string cardId);

    /// Both report the failure themselves.
    bool CheckSettings(const CardService& service);
    /// `failure` is filled with the status and the error.
    bool CheckAnswer(const HttpResponse& answer, const std::string& logLine,
                     fmt::format_string<const int&, const std::string&> failure);
    void Fail(const std::string& logLine, const std::string& failure);

    BugCard ReadForm() const;
    std::vector<Ref<BugDrawingMode>> FindOverlays() const;
    void ShakeTitle() const;
    void SetStatus(const std::string& status) const;
    void AllowSubmit(bool allowed) const;

    bool _lastBugUiActive = false;
};

}  // namespace Brackwood
