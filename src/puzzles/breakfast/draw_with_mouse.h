#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brackwood {

class ItemDefinitionSO;
class LineRenderer;
class LoopingAudioEventPlayer;
class SpriteRenderer;

/// Lets the player sign a paper with the quill: each press is a stroke of ink, and enough ink is a signature.
class DrawWithMouse : public Component {
public:
    static void Describe(Type<DrawWithMouse>& type);

    /// The uniform spline from `p1` (t = 0) to `p2` (t = 1).
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    std::string FindFault() const override;

    /// How far the pointer travels, in world units, before another point is stored.
    float minDistance = 0.1f;
    float width = 0.1f;
    /// The share of the way to the pointer that the nib moves in a frame.
    float inputSmoothing = 0.35f;
    int lineCornerVertices = 6;
    int lineCapVertices = 6;
    bool useCatmullRom = true;
    int catmullSubdivisions = 4;
    float widthVariation = 0.2f;
    float widthVariationSmoothing = 0.2f;
    float minWidthMultiplier = 0.65f;
    float maxWidthMultiplier = 1.35f;
    // The points of ink on the paper beyond which each event is raised.
    float positionsBeforeDone = 20;
    float positionsBeforeRemoving = 20;

    Ref<ItemDefinitionSO> pen;
    /// The paper.
    Ref<SpriteRenderer> drawRenderer;
    Ref<LoopingAudioEventPlayer> loopingAudio;
    Ref<ItemDefinitionSO> inkedFeather;
    /// Stands in for strokes that were drawn before the game was loaded.
    Ref<SceneObject> signature;

    Event<> onSigningDone;
    Event<> removeFeather;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void NewLine();
    void BeginStroke();
    bool IsWriting() const;
    void Write();
    void MoveNib();
    void Scratch();
    void CheckInk();

    void AddRawPoint(Vec3 point);
    void RebuildRenderedLine();
    Curve BuildWidthCurve(const std::vector<float>& multipliers) const;
    bool IsOnPaper(Vec3 point) const;
    int CountStrokeOnPaper() const;

    /// The first child, of which every stroke is a copy.
    Ref<SceneObject> lineRendererObject;
    Ref<SceneObject> lineRendererCopy;
    Ref<LineRenderer> lineRenderer;
    std::vector<Vec3> rawPoints;
    std::vector<float> rawWidthMultipliers;
    float lastWidthMultiplier = 1;
    Vec3 previousPos{0};
    Vec3 smoothedPos{0};
    bool hasSmoothedPos = false;

    /// The ink of the finished strokes.
    int totalPositionCount = 0;
    bool signingDone = false;
    bool featherDone = false;
};

}  // namespace Brackwood
