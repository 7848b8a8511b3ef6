/*
 * Runs the report form from typed text to a filed card. SubmitReport starts Submit, which checks
 * the settings, reads the form and takes the picture; Send then creates the card and attaches the
 * picture to it, and Thank closes the form. The submit button is blocked at the start, and each
 * way out, through Fail or Thank, must free it again. Apart from sending, the form clears the
 * drawing overlays whenever it is hidden or disabled.
 */
#include "devtools/bug_report/bug_reporter_to_trello.h"

#include <algorithm>

#include "devtools/bug_report/bug_card.h"
#include "devtools/bug_report/bug_drawing_mode.h"
#include "devtools/bug_report/card_service.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/url.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_text_field.h"

namespace Brackwood {
namespace {

// An unset object counts as hidden.
bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Typed(const Ref<UITextField>& field) {
    return field ? field->Text() : "";
}

std::string Chosen(const Ref<UIDropdown>& list) {
    // The empty list must be ruled out first, because clamp needs an upper bound no lower than 0.
    if (!list || list->options.empty()) return {};
    // With three options, a value of 7 picks the last and -1 picks the first.
    return list->options[std::clamp(list->Value(), 0, static_cast<int>(list->options.size()) - 1)];
}

}  // namespace

void BugReporterToTrello::Describe(Type<BugReporterToTrello>& type) {
    using Self = BugReporterToTrello;
    type.Field("uiRootToHide", &Self::uiRootToHide)
        .Field("reportScreen", &Self::reportScreen)
        .Field("titleInput", &Self::titleInput)
        .Field("descriptionInput", &Self::descriptionInput)
        .Field("frequencyDropdown", &Self::frequencyDropdown)
        .Field("reporterDropDown", &Self::reporterDropDown)
        .Field("lineRenderer", &Self::lineRenderer)
        .Field("drawingMode", &Self::drawingMode)
        .Field("submitButton", &Self::submitButton)
        .Field("thanksPopup", &Self::thanksPopup)
        .Field("popupLbl", &Self::popupLbl)
        .Field("thanksHideDelaySeconds", &Self::thanksHideDelaySeconds)
        .Field("requestTimeoutSeconds", &Self::requestTimeoutSeconds)
        .Field("shakeDuration", &Self::shakeDuration)
        .Field("shakeStrength", &Self::shakeStrength)
        .Field("shakeVibrato", &Self::shakeVibrato)
        .Field("shakeRandomness", &Self::shakeRandomness)
        .Bindable("onSubmitSuccess", &Self::onSubmitSuccess)
        .Bindable("onSubmitFailure", &Self::onSubmitFailure)
        .Operation("SubmitReport", &Self::SubmitReport)
        .Operation("ToggleBugReporter", &Self::ToggleBugReporter)
        .Operation("ClearInputs", &Self::ClearInputs)
        .Operation("ClearAllBugDrawings", &Self::ClearAllBugDrawings);
}

void BugReporterToTrello::SubmitReport() {
    // Returns before the button is blocked, so the tester can type a title and press again.
    if (IsBlank(Typed(titleInput))) return ShakeTitle();
    AllowSubmit(false);
    StartRoutine(Submit());
}

// The earlier state is read before Show changes it. Hiding the form clears only the drawings; the
// typed text stays until the form is next opened, when ClearInputs empties it. A forced call on a
// hidden form leaves it hidden but still clears the inputs.
void BugReporterToTrello::ToggleBugReporter(bool forceDeactivate) {
    const bool wasShown = IsShown(uiRootToHide);
    Show(uiRootToHide, !wasShown && !forceDeactivate);
    if (wasShown) {
        ClearAllBugDrawings();
    } else {
        ClearInputs();
    }
}

void BugReporterToTrello::ClearInputs() {
    ClearAllBugDrawings();
    if (titleInput) titleInput->SetText("");
    if (descriptionInput) descriptionInput->SetText("");
    if (frequencyDropdown) frequencyDropdown->SetValue(0);
}

void BugReporterToTrello::ClearAllBugDrawings() {
    const auto overlays = FindOverlays();
    for (const auto& overlay : overlays) overlay->ClearAndDisable();
    // The plain line renderer is the fallback, touched only when FindOverlays comes back empty.
    if (overlays.empty() && lineRenderer) lineRenderer->positions.clear();
}

void BugReporterToTrello::OnCreate() {
    // Starting from the real state keeps the first OnUpdate from working with a made-up one.
    _lastBugUiActive = IsShown(uiRootToHide);
}

void BugReporterToTrello::OnUpdate() {
    const bool shown = IsShown(uiRootToHide);
    // The exchange stores the new state and yields the old one, so this clears just once, on the
    // frame where the form is first seen hidden. It covers code that hides uiRootToHide without
    // going through ToggleBugReporter.
    if (std::exchange(_lastBugUiActive, shown) && !shown) ClearAllBugDrawings();
}

void BugReporterToTrello::OnDisable() {
    ClearAllBugDrawings();
}

// Every early exit here has gone through Fail, either directly or inside CheckSettings, so the
// button is free again.
Routine BugReporterToTrello::Submit() {
    SetStatus("Submitting report");
    Show(thanksPopup, true);
    // Read afresh for each report, so that mending the file costs no restart and no retyping.
    const CardService service = CardService::Load();
    if (!CheckSettings(service)) co_return;

    // Read before the first wait, so the card holds the text and the place as they were when the
    // report was sent.
    const BugCard card = ReadForm();
    const bool wasShown = IsShown(reportScreen);
    Show(reportScreen, false);
    // Waiting for the end of the frame lets a frame be drawn without the report screen before the
    // capture.
    co_await EndOfFrame();
    std::optional<Picture> screenshot = Service<Graphics>().CaptureScreen();
    // Comes before the failure check so that the screen returns on both paths. A screen that was
    // hidden beforehand stays hidden.
    if (wasShown) Show(reportScreen, true);
    if (!screenshot) {
        Fail("[BugReporter] Failed to capture screenshot.", "Failed to capture screenshot.");
        co_return;
    }
    const std::string png = screenshot->EncodePng();
    // Lets go of the uncompressed picture before the long wait for the network.
    screenshot.reset();
    co_await Send(service, card, png);
}

// Two requests run in turn, since the second needs the card id from the first answer. A failure
// after the first leaves the card in place without its picture.
Routine BugReporterToTrello::Send(CardService service, BugCard card, std::string png) {
    HttpRequest request = service.CreateCard(card.Title(), card.Description(), requestTimeoutSeconds);
    while (!request.IsDone()) co_await NextFrame();
    // This copy is for logs and messages; the raw answer stays in the request.
    HttpResponse answer = service.WithoutSecrets(request.Response());
    if (!CheckAnswer(answer, "[BugReporter] Failed to create Trello card",
                     "Failed to create Trello card (status {0}): {1}")) {
        co_return;
    }
    Log::Info("[BugReporter] Create card success (status {0}): {1}", answer.status, PrintablePrefix(answer.text));
    SetStatus("Card created");

    // Reads the raw answer, because blotting could replace part of the id and make it unusable.
    const std::string cardId = CardService::CardResponse::Read(request.Response().text).id;
    if (cardId.empty()) {
        Fail("[BugReporter] Created card response had no id.", "Created card response had no id.");
        co_return;
    }

    request = service.AttachScreenshot(cardId, png, requestTimeoutSeconds);
    while (!request.IsDone()) co_await NextFrame();
    answer = service.WithoutSecrets(request.Response());
    if (!CheckAnswer(answer, "[BugReporter] Failed to upload screenshot",
                     "Failed to upload screenshot (status {0}): {1}")) {
        co_return;
    }
    Log::Info("[BugReporter] Attachment upload success (status {0}): {1}", answer.status, PrintablePrefix(answer.text));
    SetStatus("Screenshot uploaded");
    StartRoutine(Thank(cardId));
}

// The id is taken by value because Send ends right after starting this routine, and its own cardId
// goes with it.
Routine BugReporterToTrello::Thank(std::string cardId) {
    SetStatus("Report Success");
    Show(thanksPopup, true);
    onSubmitSuccess.Raise(cardId);
    // Listeners have been told already; only the closing of the form waits. The button stays
    // blocked meanwhile, so the same report cannot be submitted from it twice.
    co_await Seconds(thanksHideDelaySeconds);

    Show(thanksPopup, false);
    Show(uiRootToHide, false);
    ClearInputs();
    // Comes after ClearInputs, so the button returns to an empty form.
    AllowSubmit(true);
    Log::Info("[BugReporter] Bug report submitted successfully.");
}

// Reports only the first problem found, in the order credentials, list, address. It must pass
// before any request is made, since each one carries the key and the token.
bool BugReporterToTrello::CheckSettings(const CardService& service) {
    if (service.TRELLO_KEY.empty() || service.TRELLO_TOKEN.empty()) {
        Fail("[BugReporter] Missing TRELLO_KEY or TRELLO_TOKEN.", "Missing Trello credentials (key/token).");
    } else if (service.LIST_ID.empty()) {
        Fail("[BugReporter] Missing LIST_ID.", "Missing Trello LIST_ID.");
    } else if (!Url::IsConfidential(service.API_HOST)) {
        Fail("[BugReporter] API_HOST must be an https address.", "API_HOST must be an https address.");
    } else {
        return true;
    }
    return false;
}

// Expects an answer that has been through WithoutSecrets, because its text and error go to the log
// and to listeners. A status of 404 with the error "Not Found" fills the upload message as "Failed
// to upload screenshot (status 404): Not Found".
bool BugReporterToTrello::CheckAnswer(const HttpResponse& answer, const std::string& logLine,
                                      fmt::format_string<const int&, const std::string&> failure) {
    if (answer.Succeeded()) return true;
    Fail(fmt::format("{}\nStatus: {}\nError: {}\nResponse: {}", logLine, answer.status, answer.error,
                     PrintablePrefix(answer.text)),
         fmt::format(failure, answer.status, answer.error));
    return false;
}

void BugReporterToTrello::Fail(const std::string& logLine, const std::string& failure) {
    // The line is passed as an argument, not as the format, because a service's answer may contain
    // braces.
    Log::Error("{}", logLine);
    SetStatus("Report Failed");
    // The popup is not hidden again here, so the failure stays readable.
    Show(thanksPopup, true);
    onSubmitFailure.Raise(failure);
    AllowSubmit(true);
}

BugCard BugReporterToTrello::ReadForm() const {
    // The order must match the fields of BugCard. All but the last are strings, so a swap would
    // still compile.
    return {Typed(titleInput), Typed(descriptionInput), Chosen(frequencyDropdown), Chosen(reporterDropDown),
            BugPlace::Current()};
}

// Looks from the narrowest place to the widest: the assigned overlay, then those under the form,
// then those anywhere in the world. Inactive ones count because ToggleBugReporter hides the form
// before it clears the drawings.
std::vector<Ref<BugDrawingMode>> BugReporterToTrello::FindOverlays() const {
    if (drawingMode) return {drawingMode};
    if (const Ref<SceneObject> root = reportScreen ? reportScreen : uiRootToHide) {
        auto overlays = root->GetComponentsInChildren<BugDrawingMode>(Include::Inactive);
        if (!overlays.empty()) return overlays;
    }
    return World::FindAll<BugDrawingMode>(Include::Inactive);
}

void BugReporterToTrello::ShakeTitle() const {
    if (!titleInput) return;
    const Ref<SceneObject> field = titleInput->Owner();
    // A shake that is cut short would leave the field out of its place.
    Tweens::Kill(field, /*complete=*/true);
    Tweens::ShakePosition(field, shakeDuration, shakeStrength, shakeVibrato, shakeRandomness);
}

void BugReporterToTrello::SetStatus(const std::string& status) const {
    if (popupLbl) popupLbl->SetText(status);
}

void BugReporterToTrello::AllowSubmit(bool allowed) const {
    if (submitButton) submitButton->SetInteractable(allowed);
}

}  // namespace Brackwood
