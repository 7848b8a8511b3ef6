/*
 * Takes a running game through the scenes of the build list, to find which are worth measuring and
 * how long their frames get. FindBusiest and FindLargestScene survey the scenes and name the
 * winners, which Open then brings up again for the real measurement. WalkThrough instead changes
 * views through the game's own camera manager and keeps the longest frames. All of them run frames
 * on the caller's Yardstick and replace its scene, so a survey has to come before the Open it
 * serves.
 */
#include "shipped_views.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager_2d.h"

namespace Brackwood::ShippedViews {
namespace {

/// Long enough for a scene's opening fade, and for what showing a view sets off.
constexpr double kSettleSeconds = 3;
/// Frames drawn before the survey times any, so that the view's pictures are decoded.
constexpr int kSurveyWarmUpFrames = 5;
// Odd, so that the median is one middle frame with four on either side.
constexpr int kSurveyFrames = 9;
/// How long a walk watches the frames after a load and after the start of a view change.
constexpr double kLoadWatchSeconds = 3;
constexpr double kViewChangeWatchSeconds = 1.2;
constexpr DayPhase kPhases[] = {DayPhase::Morning, DayPhase::Afternoon, DayPhase::Evening, DayPhase::Night};
// Indexed by the numeric value of a DayPhase, so the order must follow the enum.
constexpr const char* kPhaseNames[] = {"morning", "afternoon", "evening", "night"};

/// Runs frames without drawing them, as fast as they go.
void Settle(Yardstick& yardstick, double seconds = kSettleSeconds) {
    yardstick.platform.SetWantsPicture(false);
    // Counts the time the platform gives a frame, not the clock's: at 60 frames a second, three
    // seconds are about 180 frames, however quickly they run.
    for (double passed = 0; passed < seconds; passed += yardstick.platform.FrameSeconds()) {
        yardstick.application.RunFrame();
    }
    // Drawing is on afterwards, whatever it was before. A caller that wants none must switch it
    // off after Open, as OpenLargestSceneUndrawn does.
    yardstick.platform.SetWantsPicture(true);
}

void Load(Yardstick& yardstick, const std::string& scene, std::optional<DayPhase> phase) {
    const auto load = Scenes::Load(scene);
    while (load && !load->IsDone()) yardstick.application.RunFrame();
    // A load that never began ends the loop above at once and is caught here along with one that
    // failed.
    if (!load || load->HasFailed()) throw std::runtime_error(fmt::format("The scene {} does not load.", scene));
    // As the testers' level select does it.
    if (phase) {
        // The phase is set before settling, so that whatever it sets off has run its course by the
        // time Load returns.
        for (const auto& manager : World::FindAll<DayPhaseManager>(Include::Inactive)) {
            manager->SetDayPhase(DayPhaseManager::kFirstDay, *phase);
        }
    }
    Settle(yardstick);
}

/// Shows what hides the view, as the story would when it leads there, and puts the camera on it.
void LookAt(Yardstick& yardstick, const Ref<SceneObject>& view) {
    bool shown = false;
    // Climbs from the view to its root, since a hidden parent would hide the view as well.
    for (Ref<SceneObject> object = view; object; object = object->Parent()) {
        if (object->IsActive()) continue;
        object->SetActive(true);
        shown = true;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("The scene has no main camera.");
    Vec3 position = view->Position();
    // A view that lies in the plane of its own drawing would see nothing.
    if (position.z > -camera->nearPlane) position.z = camera->Owner()->Position().z;
    camera->Owner()->SetPosition(position);
    if (shown) Settle(yardstick);
    // Placed a second time, because the frames run by Settle give the game's own code a chance to
    // move the camera.
    camera->Owner()->SetPosition(position);
}

double SurveyMilliseconds(Yardstick& yardstick) {
    for (int frame = 0; frame < kSurveyWarmUpFrames; ++frame) yardstick.application.RunFrame();
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kSurveyFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        yardstick.application.RunFrame();
        Pixel pixel;
        // Waits for the picture; without it only the issuing of the draw calls would be timed.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorts only as far as needed to put the median at index 4.
    std::ranges::nth_element(milliseconds, milliseconds.begin() + kSurveyFrames / 2);
    return milliseconds[kSurveyFrames / 2];
}

// Answers paths, not objects, because FindBusiest loads the scene anew before each view and has to
// find the view again in the new objects.
std::vector<std::string> ViewPaths(Include include) {
    std::vector<std::string> paths;
    for (const auto& view : World::FindAll<Camera2DView>(include)) paths.push_back(view->Owner()->Path());
    return paths;
}

std::size_t CountAll(const std::vector<Ref<SceneObject>>& objects) {
    std::size_t count = objects.size();
    for (const Ref<SceneObject>& object : objects) count += CountAll(object->Children());
    return count;
}

bool HasPhases() {
    return !World::FindAll<DayPhaseManager>(Include::Inactive).empty();
}

}  // namespace

std::vector<View> FindBusiest(Yardstick& yardstick, std::size_t count) {
    std::vector<View> views;
    for (int index = 0; index < Scenes::BuildCount(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        // This first load only serves to learn whether the scene has phases; the timed loads
        // follow below.
        Load(yardstick, scene, std::nullopt);
        std::vector<std::optional<DayPhase>> phases{std::nullopt};
        if (HasPhases()) phases.assign(std::begin(kPhases), std::end(kPhases));
        for (const std::optional<DayPhase> phase : phases) {
            // A scene of phases shows each view in each phase as the day has it; another shows every view.
            std::vector<std::string> paths = ViewPaths(phase ? Include::Active : Include::Inactive);
            // An empty path stands for the scene as its camera opens on it, so that a scene
            // without views is surveyed too.
            if (paths.empty()) paths.emplace_back();
            for (const std::string& path : paths) {
                // Loaded afresh for each view, so that objects LookAt switched on for the last one
                // do not add to the time of this one.
                Load(yardstick, scene, phase);
                View view{scene, path, phase};
                if (!path.empty()) LookAt(yardstick, World::Find(path));
                view.surveyedMilliseconds = SurveyMilliseconds(yardstick);
                fmt::print(stderr, "{:>7.2f} ms  {} {} {}\n", view.surveyedMilliseconds, scene,
                           phase ? kPhaseNames[static_cast<int>(*phase)] : "", path);
                views.push_back(view);
            }
        }
    }
    std::ranges::sort(views, std::ranges::greater{}, &View::surveyedMilliseconds);
    // Never grows the list: with fewer views than asked for, the answer is shorter, which
    // OpenBusyView checks for.
    views.resize(std::min(count, views.size()));
    return views;
}

std::size_t CountObjects() {
    return CountAll(World::Roots());
}

std::string FindLargestScene(Yardstick& yardstick) {
    std::string largest;
    std::size_t most = 0;
    for (int index = 0; index < Scenes::BuildCount(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        Load(yardstick, scene, std::nullopt);
        const std::size_t count = CountObjects();
        // Only a larger count replaces the leader, so the first of equal scenes wins; an empty
        // build list answers an empty name.
        if (count > most) std::tie(largest, most) = std::tie(scene, count);
    }
    return largest;
}

Walk WalkThrough(Yardstick& yardstick) {
    Walk walk;
    // The callback refers to the local `walk`, so the diversion has to be lifted before this
    // method returns.
    Log::Divert([&](Log::Level level, const std::string& line) {
        if (level != Log::Level::Info) walk.complaints.push_back(line);
    });
    // Runs frames for a span of the game's time, but compares what each took by the clock. The
    // caller picks which record is updated, so loads and view changes share this code. Frames run
    // during the load itself are neither timed nor counted.
    const auto watch = [&](double seconds, double& longest, std::string& where, const std::string& what) {
        for (double passed = 0; passed < seconds; passed += yardstick.platform.FrameSeconds()) {
            const double frame = yardstick.FrameSeconds();
            ++walk.frames;
            if (frame > longest) std::tie(longest, where) = std::tie(frame, what);
        }
    };
    for (int index = 0; index < Scenes::BuildCount(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        const auto load = Scenes::Load(scene);
        while (load && !load->IsDone()) yardstick.application.RunFrame();
        watch(kLoadWatchSeconds, walk.longestLoadSeconds, walk.longestLoad, scene);
        // Without a manager there is no view change to watch, so such a scene counts only with its
        // load.
        if (!CameraManager2D::instance) continue;
        for (const std::string& path : ViewPaths(Include::Active)) {
            const Ref<SceneObject> view = World::Find(path);
            CameraManager2D::instance->SetCameraNode(view->GetComponent<Camera2DView>(), E_ViewDirection::Left, true);
            watch(kViewChangeWatchSeconds, walk.longestViewChangeSeconds, walk.longestViewChange, scene + " " + path);
        }
    }
    Log::Divert({});
    return walk;
}

// Takes the same steps as the survey, so that a view is measured in the state in which it was
// chosen. An empty path leaves the camera where the scene put it.
void Open(Yardstick& yardstick, const View& view) {
    Load(yardstick, view.scene, view.phase);
    if (!view.path.empty()) LookAt(yardstick, World::Find(view.path));
}

}  // namespace Brackwood::ShippedViews
