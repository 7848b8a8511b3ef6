/*
 * Starts the game: sets up the platform, log, application and types, loads scene 0, tries one
 * frame and then hands over to the application's own run. Failures end in a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "devtools/devtool_types.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/sdl_platform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "game_types.h"

namespace Brackwood {
namespace {

int Play() {
    // Declared before the application, so that it is destroyed after it.
    SdlPlatform platform;
    Log::AlsoWriteTo(platform.DataFolder() / "Brackwood.log");
    Log::Info("Brackwood {}", Application::Version());

    Application application(platform, {SdlPlatform::ProgramFolder() / "assets"});
    RegisterGameTypes(Service<TypeRegistry>());
    RegisterDevtoolTypes(Service<TypeRegistry>());

    const auto firstScene = Scenes::Load(0);
    if (!firstScene) return EXIT_FAILURE;
    // One frame runs before the scene is asked whether it has failed.
    application.RunFrame();
    if (firstScene->HasFailed()) return EXIT_FAILURE;

    application.Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Brackwood

int main() {
    try {
        return Brackwood::Play();
    } catch (const std::exception& failure) {
        Brackwood::Log::Error("Brackwood cannot run: {}", failure.what());
        return EXIT_FAILURE;
    }
}
