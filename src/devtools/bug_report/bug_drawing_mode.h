#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

class LineRenderer;

/// Lets a tester draw freehand marks over the game, in the style of the line renderer on its own object.
class BugDrawingMode : public Component {
public:
    static void Describe(Type<BugDrawingMode>& type);

    void Begin();
    /// The strokes stay.
    void StopDrawing();
    void ClearAllDrawings();
    /// Raises no event.
    void ClearAndDisable();

    /// World units between a stroke's points.
    float minDistance = 0.1f;
    float width = 0.1f;
    /// A stroke with no more points than this goes away when the press ends.
    int positionsBeforeDone = 20;
    Color lineColor = kWhite;
    int maxPoints = 40;

    Event<> onDrawingDone;
    Event<> onDrawingBegin;

private:
    void OnStart() override;
    void OnUpdate() override;

    void BeginStroke(Vec3 point);
    void ExtendStroke(Vec3 point);
    void EndStroke();
    void LeaveDrawingMode();
    void HideTemplate() const;

    Ref<LineRenderer> templateLineRenderer;
    std::vector<Ref<LineRenderer>> strokes;
    Ref<LineRenderer> activeStroke;
    Vec3 previousPos{0};
    bool drawingActive = false;
    bool mouseIsDown = false;
};

}  // namespace Brackwood
