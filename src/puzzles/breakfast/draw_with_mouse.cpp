/*
 * Turns pointer movement into ink strokes and raises events once enough ink lies on the paper. A
 * press calls NewLine, which prepares a fresh copy of the template line; while the button is held,
 * Write smooths the pointer, stores points, rebuilds the line and checks the ink. A release adds
 * the stroke's count to the running total. The raw points are kept apart from the rendered ones,
 * which may be a denser curve, and the ink is counted on the rendered ones.
 */
#include "puzzles/breakfast/draw_with_mouse.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "interaction/input/input_processor.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/audio/looping_audio_event_player.h"
#include "state/item_definition.h"

namespace Brackwood {

namespace {

constexpr int kFeatherUsedUp = 3;
constexpr std::size_t kFewestPointsToCurve = 4;

}  // namespace

void DrawWithMouse::Describe(Type<DrawWithMouse>& type) {
    using Self = DrawWithMouse;
    type.Field("minDistance", &Self::minDistance)
        .Field("width", &Self::width)
        .Field("inputSmoothing", &Self::inputSmoothing)
        .Field("lineCornerVertices", &Self::lineCornerVertices)
        .Field("lineCapVertices", &Self::lineCapVertices)
        .Field("useCatmullRom", &Self::useCatmullRom)
        .Field("catmullSubdivisions", &Self::catmullSubdivisions)
        .Field("widthVariation", &Self::widthVariation)
        .Field("widthVariationSmoothing", &Self::widthVariationSmoothing)
        .Field("minWidthMultiplier", &Self::minWidthMultiplier)
        .Field("maxWidthMultiplier", &Self::maxWidthMultiplier)
        .Field("positionsBeforeDone", &Self::positionsBeforeDone)
        .Field("positionsBeforeRemoving", &Self::positionsBeforeRemoving)
        .Required("pen", &Self::pen)
        .Required("drawRenderer", &Self::drawRenderer)
        .Required("loopingAudio", &Self::loopingAudio)
        .Required("inkedFeather", &Self::inkedFeather)
        .Field("signature", &Self::signature)
        .Bindable("onSigningDone", &Self::onSigningDone)
        .Bindable("removeFeather", &Self::removeFeather);
}

// The curve passes through the stored points, since p0 and p3 only shape the bend. Halfway, at t =
// 0.5, the result is (9(p1 + p2) - (p0 + p3)) / 16.
Vec3 DrawWithMouse::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

std::string DrawWithMouse::FindFault() const {
    const bool hasTemplate = Owner()->ChildCount() > 0 && Owner()->Child(0)->GetComponent<LineRenderer>();
    return hasTemplate ? "" : "the first child must have a LineRenderer";
}

void DrawWithMouse::OnEnable() {
    if (signature && !signingDone && inkedFeather->CurrentStateIndex() == kFeatherUsedUp) signature->SetActive(true);
}

void DrawWithMouse::OnStart() {
    lineRendererObject = Owner()->Child(0);
    // Must come before the subscription, because NewLine reads lineRenderer.
    BeginStroke();
    InputProcessor::instance->onProcessClick.Add(this, &DrawWithMouse::NewLine);
}

void DrawWithMouse::OnUpdate() {
    if (featherDone) return;
    if (IsWriting()) {
        Write();
    } else if (Input::MouseReleased()) {
        loopingAudio->StopLoopingAudio();
        // The line keeps its points after the release, so NewLine has to replace it before the
        // next count, or the stroke would be counted twice.
        totalPositionCount += CountStrokeOnPaper();
    }
}

void DrawWithMouse::NewLine() {
    // A loop that is started while disabled would find no release to stop it.
    if (IsActiveAndEnabled()) loopingAudio->StartLoopingAudio();
    // A press that drew nothing leaves its empty line to be used again, so such presses don't pile
    // up copies.
    if (!lineRenderer->positions.empty()) BeginStroke();
}

void DrawWithMouse::BeginStroke() {
    lineRendererCopy = Instantiate(lineRendererObject, Owner());
    lineRenderer = lineRendererCopy->GetComponent<LineRenderer>();
    lineRenderer->SetWidth(width);
    lineRenderer->cornerVertices = lineCornerVertices;
    lineRenderer->capVertices = lineCapVertices;
    lineRenderer->positions.clear();

    previousPos = Owner()->Position();
    // Makes the nib start right at the pointer instead of gliding over from the end of the last
    // stroke.
    hasSmoothedPos = false;
    rawPoints.clear();
    rawWidthMultipliers.clear();
    lastWidthMultiplier = 1;
}

bool DrawWithMouse::IsWriting() const {
    if (!Input::MouseHeld()) return false;
    if (InteractionManager::instance->GetInteractionMode() != E_InteractionMode::Interacting) return false;
    const Ref<UIInteractable> slot = InventorySystem::instance->visualiser->currentInteractable;
    return slot && slot->myInteractable && slot->myInteractable->ItemDefinition() == pen;
}

void DrawWithMouse::Write() {
    MoveNib();
    // The first point is stored without a distance check, because previousPos doesn't yet hold a
    // point of this stroke.
    if (rawPoints.empty() || glm::distance(smoothedPos, previousPos) > minDistance) {
        AddRawPoint(smoothedPos);
        RebuildRenderedLine();
        previousPos = smoothedPos;
    }
    Scratch();
    CheckInk();
}

void DrawWithMouse::MoveNib() {
    const Ref<Camera> camera = Camera::Main();
    // The depth is the camera's distance to the plane z = 0, where the ink lies.
    const Vec3 pointer(Vec2(camera->ScreenToWorld(Input::MousePosition(), -camera->Owner()->Position().z)), 0);
    smoothedPos = hasSmoothedPos ? Lerp(smoothedPos, pointer, inputSmoothing) : pointer;
    hasSmoothedPos = true;
}

void DrawWithMouse::Scratch() {
    if (IsOnPaper(smoothedPos)) {
        loopingAudio->UpdateAudioSource({}, glm::distance(smoothedPos, previousPos));
    } else {
        // The loop is muted and not stopped, as only a new press would start it again.
        loopingAudio->myAudioSource->volume = 0;
    }
}

void DrawWithMouse::CheckInk() {
    // Rendered points are counted, so the curve settings affect how soon the ink suffices. By
    // default, six raw points give 5 × 4 + 1 = 21 points, which passes the limit of 20 if all are
    // on the paper.
    const auto ink = static_cast<float>(CountStrokeOnPaper() + totalPositionCount);
    if (!signingDone && ink > positionsBeforeDone) {
        signingDone = true;
        onSigningDone.Raise();
    } else if (ink > positionsBeforeRemoving) {
        InputProcessor::instance->onProcessClick.RemoveAll(this);
        // From here on no release is heard.
        loopingAudio->StopLoopingAudio();
        removeFeather.Raise();
        featherDone = true;
        Owner()->Parent()->GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
    }
}

void DrawWithMouse::AddRawPoint(Vec3 point) {
    const float jittered = 1 + Random::Range(-widthVariation, widthVariation);
    // Easing keeps the width from jumping between points: from 1, a jittered value of 1.2 gives
    // only 1.04 at the default smoothing of 0.2.
    const float eased = Lerp(lastWidthMultiplier, jittered, widthVariationSmoothing);
    lastWidthMultiplier = std::clamp(eased, minWidthMultiplier, maxWidthMultiplier);
    rawPoints.push_back(point);
    rawWidthMultipliers.push_back(lastWidthMultiplier);
}

void DrawWithMouse::RebuildRenderedLine() {
    if (!useCatmullRom || rawPoints.size() < kFewestPointsToCurve) {
        lineRenderer->positions = rawPoints;
        lineRenderer->widthCurve = BuildWidthCurve(rawWidthMultipliers);
        return;
    }

    std::vector<Vec3> points;
    std::vector<float> multipliers;
    const int last = static_cast<int>(rawPoints.size()) - 1;
    // Clamping repeats the end points where a neighbour is lacking: the first segment uses point 0
    // twice, and the last one uses the final point twice.
    const auto at = [&](int i) { return rawPoints[std::clamp(i, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        // Each segment leaves out t = 1, which is the start of the next one. The final point is
        // therefore added after the loops.
        for (int k = 0; k < catmullSubdivisions; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(catmullSubdivisions);
            points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
            multipliers.push_back(Lerp(rawWidthMultipliers[i], rawWidthMultipliers[i + 1], t));
        }
    }
    points.push_back(rawPoints.back());
    multipliers.push_back(rawWidthMultipliers.back());
    lineRenderer->positions = std::move(points);
    lineRenderer->widthCurve = BuildWidthCurve(multipliers);
}

Curve DrawWithMouse::BuildWidthCurve(const std::vector<float>& multipliers) const {
    // Handled apart because the spacing below divides by the size minus one.
    if (multipliers.size() < 2) return Curve::Linear({{.value = width * (multipliers.empty() ? 1 : multipliers[0])}});
    std::vector<Curve::Key> keys;
    for (const float multiplier : multipliers) {
        // Keys are spread evenly by index, not by length along the line: five multipliers sit at
        // 0, 0.25, 0.5, 0.75 and 1.
        const float time = static_cast<float>(keys.size()) / static_cast<float>(multipliers.size() - 1);
        keys.push_back({.time = time, .value = width * multiplier});
    }
    return Curve::Linear(std::move(keys));
}

bool DrawWithMouse::IsOnPaper(Vec3 point) const {
    // The test uses the sprite's bounds, so transparent corners of the paper count as well.
    return drawRenderer->WorldBounds().Flat().Contains(point);
}

int DrawWithMouse::CountStrokeOnPaper() const {
    return static_cast<int>(std::ranges::count_if(lineRenderer->positions, [&](Vec3 p) { return IsOnPaper(p); }));
}

}  // namespace Brackwood
