#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "contact_sheet.h"
#include "devtools/devtool_types.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_platform.h"
#include "engine/platform/simulated_platform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/enum_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "game_types.h"
#include "state/day_phase.h"

namespace Brackwood {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: scripts/shots [--size 1280x720] [--wait seconds] [--out folder] [--assets folder] [scene...]";

struct Options {
    Simulation simulation{.graphics = true};
    /// How long a scene runs before it is shot, so that its opening fade is over.
    double waitSeconds = 3;
    fs::path folder = SdlPlatform::ProgramFolder().parent_path() / "shots";
    std::vector<fs::path> assetRoots{SdlPlatform::ProgramFolder() / "assets"};
    std::vector<std::string> scenes;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string word = *next;
        if (!word.starts_with("-")) {
            options.scenes.push_back(word);
            continue;
        }
        if (++next == arguments.end()) throw std::invalid_argument(kUsage);
        bool understood = true;
        if (word == "--size") {
            PixelSize& size = options.simulation.device.screen;
            understood =
                std::sscanf(*next, "%dx%d", &size.width, &size.height) == 2 && size.width > 0 && size.height > 0;
        } else if (word == "--wait") {
            understood = std::sscanf(*next, "%lf", &options.waitSeconds) == 1;
        } else if (word == "--out") {
            options.folder = *next;
        } else if (word == "--assets") {
            options.assetRoots.insert(options.assetRoots.begin(), *next);
        } else {
            understood = false;
        }
        if (!understood) throw std::invalid_argument(kUsage);
    }
    return options;
}

/// An empty data folder for as long as it lives, so that no save or setting colours a shot.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "brackwood-shots-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder.");
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

/// A fresh game for one scene.
class Studio {
public:
    explicit Studio(const Options& options)
        : options(options), platform(options.simulation, data.path), application(platform, options.assetRoots) {
        platform.SetWantsPicture(false);
        RegisterGameTypes(Service<TypeRegistry>());
        RegisterDevtoolTypes(Service<TypeRegistry>());
    }

    /// False if the scene does not load.
    bool Shoot(const std::string& scene, ContactSheet& sheet) {
        const auto load = Scenes::Load(scene);
        while (load && !load->IsDone() && !application.HasQuit()) application.RunFrame();
        if (!load || load->HasFailed()) return false;
        Settle();
        if (Scenes::Active().name != scene) Log::Warning("{} has already led on to {}", scene, Scenes::Active().name);

        const Ref<DayPhaseManager> phases = DayPhaseManager::Find();
        if (!phases) {
            ShootViews(scene, "", sheet);
            return true;
        }
        // A house that serves for several phases is shot in each of them, in its own light.
        const int day = phases->CurrentDay();
        for (const DayPhase phase : {DayPhase::Morning, DayPhase::Afternoon, DayPhase::Evening, DayPhase::Night}) {
            phases->SetDayPhase(day, phase);
            Settle();
            ShootViews(scene, std::string(NameOf(phase)), sheet);
        }
        return true;
    }

private:
    void Settle() {
        for (int frame = 0; frame < options.waitSeconds / platform.FrameSeconds(); ++frame) application.RunFrame();
    }

    /// Every view that is there now, each in a file named after its path, and after the phase unless that names it.
    void ShootViews(const std::string& scene, const std::string& phase, ContactSheet& sheet) const {
        const std::vector<Ref<SceneObject>> views = FindViews();
        const Ref<Camera> camera = Camera::Main();
        if (views.empty() || !camera) return Take(scene, {scene}, sheet);
        const float usualDepth = camera->Owner()->Position().z;
        for (const Ref<SceneObject>& view : views) {
            Vec3 position = view->Position();
            // A view that lies in the plane of its own drawing would see nothing.
            if (position.z > -camera->nearPlane) position.z = usualDepth;
            camera->Owner()->SetPosition(position);
            std::string name = view->Path();
            if (!phase.empty() && !name.starts_with(phase + "/")) name = fmt::format("{}/{}", phase, name);
            const std::vector<std::string> label{scene, name};
            std::ranges::replace(name, '/', '.');
            Take(fmt::format("{}/{}", scene, name), label, sheet);
        }
    }

    /// The views that can be seen now: a view of a phase or a state that is not shown would be black.
    static std::vector<Ref<SceneObject>> FindViews() {
        const TypeRegistry& types = Service<TypeRegistry>();
        const TypeInfo* viewType = types.Find("Camera2DView");
        std::vector<Ref<SceneObject>> views;
        if (viewType == nullptr) return views;
        for (const Ref<Component>& component : World::FindAll<Component>()) {
            const Component& found = *component.Get();
            const TypeInfo* type = types.Find(typeid(found));
            if (type != nullptr && type->IsA(viewType->lineage.front())) views.emplace_back(component->Owner());
        }
        return views;
    }

    /// The label is the scene and the view, as the contact sheet shows them.
    void Take(const std::string& name, const std::vector<std::string>& label, ContactSheet& sheet) const {
        const Picture picture = Service<Graphics>().CaptureScreen().value();
        const fs::path file = options.folder / (name + ".png");
        picture.Save(file);
        sheet.Add(picture, label);
        fmt::print("{}\n", file.string());
    }

    const Options& options;
    ScratchFolder data;
    SimulatedPlatform platform;
    Application application;
};

std::vector<std::string> AllScenes(const Options& options) {
    const Studio running(options);
    std::vector<std::string> scenes;
    scenes.reserve(Scenes::BuildCount());
    for (int index = 0; index < Scenes::BuildCount(); ++index) scenes.push_back(Scenes::NameAt(index));
    return scenes;
}

bool ShootAll(const Options& options) {
    ContactSheet sheet;
    bool allLoaded = true;
    for (const std::string& scene : options.scenes.empty() ? AllScenes(options) : options.scenes) {
        if (!Studio(options).Shoot(scene, sheet)) allLoaded = false;
    }
    if (sheet.IsEmpty()) return false;
    const fs::path file = options.folder / "contact-sheet.png";
    sheet.Compose().Save(file);
    fmt::print("{}\n", file.string());
    return allLoaded;
}

}  // namespace
}  // namespace Brackwood

int main(int count, char** arguments) {
    using namespace Brackwood;
    try {
        return ShootAll(ReadOptions(std::span(arguments, count).subspan(1))) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
