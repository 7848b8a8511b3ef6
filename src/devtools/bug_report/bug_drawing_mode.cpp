/*
 * Turns mouse presses into strokes, each a child object with its own LineRenderer styled after the
 * template on the owner. OnStart must find that template before Begin has any effect. While
 * drawing is active, OnUpdate drives each stroke through begin, extend and end, with activeStroke
 * as the one being drawn and strokes as the list that clearing goes through.
 */
#include "devtools/bug_report/bug_drawing_mode.h"

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

// Also the mark by which ClearAllDrawings knows stroke children from the owner's other children.
constexpr const char* kStrokeName = "BugDrawStroke";

// The depth is the camera's distance to the plane z = 0, so a camera at z = -10 gives 10. The z is
// then set to 0 to keep all points flat.
Vec3 PointerInWorld(const Camera& camera) {
    return {Vec2(camera.ScreenToWorld(Input::MousePosition(), -camera.Owner()->Position().z)), 0};
}

}  // namespace

// The names are strings, so renaming a member leaves its described name as it was until the string
// is changed too.
void BugDrawingMode::Describe(Type<BugDrawingMode>& type) {
    using Self = BugDrawingMode;
    type.Field("minDistance", &Self::minDistance)
        .Field("width", &Self::width)
        .Field("positionsBeforeDone", &Self::positionsBeforeDone)
        .Field("lineColor", &Self::lineColor)
        .Field("maxPoints", &Self::maxPoints)
        .Bindable("onDrawingDone", &Self::onDrawingDone)
        .Bindable("onDrawingBegin", &Self::onDrawingBegin)
        .Operation("Begin", &Self::Begin)
        .Operation("StopDrawing", &Self::StopDrawing)
        .Operation("ClearAllDrawings", &Self::ClearAllDrawings)
        .Operation("ClearAndDisable", &Self::ClearAndDisable);
}

void BugDrawingMode::Begin() {
    if (!templateLineRenderer) return;
    drawingActive = true;
    onDrawingBegin.Raise();
}

void BugDrawingMode::StopDrawing() {
    // The press on a button that calls this has begun a stroke too.
    EndStroke();
    LeaveDrawingMode();
    onDrawingDone.Raise();
}

void BugDrawingMode::ClearAllDrawings() {
    for (const auto& stroke : std::exchange(strokes, {})) {
        if (stroke) Destroy(Ref<SceneObject>(stroke->Owner()));
    }
    // Catches stroke children that the list does not hold.
    for (const auto& child : Owner()->Children()) {
        if (child->Name() == kStrokeName) Destroy(child);
    }
    if (templateLineRenderer) HideTemplate();
}

void BugDrawingMode::ClearAndDisable() {
    if (!templateLineRenderer) return;
    ClearAllDrawings();
    LeaveDrawingMode();
}

void BugDrawingMode::OnStart() {
    templateLineRenderer = GetComponent<LineRenderer>();
    if (!templateLineRenderer) {
        Log::Error("[BugDrawingMode] The LineRenderer component is missing.");
        SetEnabled(false);
        return;
    }
    HideTemplate();
    templateLineRenderer->SetWidth(width);
    templateLineRenderer->materialColor = lineColor;
    previousPos = Owner()->Position();
}

void BugDrawingMode::OnUpdate() {
    if (!drawingActive || !templateLineRenderer) return;
    // On the frame of the press both calls may run, but the pointer has not moved from the first
    // point, so no second one is added.
    if (const Ref<Camera> camera = Camera::Main()) {
        if (Input::MousePressed()) BeginStroke(PointerInWorld(*camera));
        if (mouseIsDown && Input::MouseHeld() && activeStroke) ExtendStroke(PointerInWorld(*camera));
    }
    // Stands outside the camera check, so a release ends the stroke even when there is no main
    // camera.
    if (mouseIsDown && Input::MouseReleased()) EndStroke();
}

void BugDrawingMode::BeginStroke(Vec3 point) {
    mouseIsDown = true;
    activeStroke = World::Create(kStrokeName, Owner())->AddComponent<LineRenderer>();
    activeStroke->CopyStyle(*templateLineRenderer);
    activeStroke->SetWidth(width);
    activeStroke->materialColor = lineColor;
    activeStroke->positions = {point};
    strokes.push_back(activeStroke);
    previousPos = point;
}

void BugDrawingMode::ExtendStroke(Vec3 point) {
    // Distance counts from the last point kept, not from the last frame, so slow movement adds up
    // until it passes minDistance. With maxPoints at 40, the stroke stops growing at 40 points and
    // waits for the release.
    if (glm::distance(point, previousPos) <= minDistance || std::ssize(activeStroke->positions) >= maxPoints) return;
    activeStroke->positions.push_back(point);
    previousPos = point;
}

void BugDrawingMode::EndStroke() {
    mouseIsDown = false;
    // Emptying activeStroke first makes a second call, as from StopDrawing after a release, find
    // nothing to end.
    const Ref<LineRenderer> stroke = std::exchange(activeStroke, {});
    // With positionsBeforeDone at 20, a stroke of 20 points is removed and one of 21 stays.
    if (!stroke || std::ssize(stroke->positions) > positionsBeforeDone) return;
    std::erase(strokes, stroke);
    Destroy(Ref<SceneObject>(stroke->Owner()));
}

void BugDrawingMode::LeaveDrawingMode() {
    activeStroke = {};
    drawingActive = false;
    mouseIsDown = false;
}

void BugDrawingMode::HideTemplate() const {
    templateLineRenderer->positions.clear();
    templateLineRenderer->SetEnabled(false);
}

}  // namespace Brackwood
