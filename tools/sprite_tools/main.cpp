/*
 * A command line tool that either bakes the frames of a clip into sprites or cleans up one sprite.
 * Run() checks the words, starts the engine on a simulated platform, and hands a bench object to
 * Bake() or Clean(), which do their work through components added to it. Every failure is thrown
 * as an exception, which main() logs and turns into a failing exit code.
 */
#include <cstdlib>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_platform.h"
#include "engine/platform/simulated_platform.h"
#include "engine/scene/type_registry.h"
#include "game_types.h"
#include "presentation/sprite_tools/mesh_loader.h"
#include "presentation/sprite_tools/mesh_to_sprite.h"
#include "presentation/sprite_tools/resource_path.h"
#include "presentation/sprite_tools/sprite_artifact_remover.h"

namespace Brackwood {
namespace {

constexpr const char* kUsage =
    "Usage: sprite_tools bake <folder> <clip> <name>\n"
    "       sprite_tools clean <folder> <sprite>";

void Bake(SceneObject& bench, const std::string& clipName, const std::string& name) {
    const auto clip = Assets::Load<BakedClip>(clipName);
    if (!clip) throw std::runtime_error("there is no usable clip '" + clipName + "'");

    bench.AddComponent<MeshFilter>();
    bench.AddComponent<MeshRenderer>();
    const auto loader = bench.AddComponent<ClipRuntime::MeshLoader>();
    const auto baker = bench.AddComponent<MeshToSprite>();
    loader->SetClip(clip);
    if (clip->sprite) baker->BigTexture = clip->sprite->GetTexture();
    // Without this check the loop below would end at once, and a clip without frames would pass
    // for a success.
    if (!loader->GetCurrentBakedFrame()) throw std::runtime_error("the clip '" + clipName + "' has no frames");

    // Moves on until the loader has no frame at the current number.
    for (; loader->GetCurrentBakedFrame(); loader->SetFrame(loader->Frame() + 1)) {
        loader->LoadMesh();
        const auto file = baker->CreateSprite(name);
        if (!file.empty()) fmt::print("{}\n", file.string());
    }
}

void Clean(SceneObject& bench, const std::string& sprite) {
    const auto remover = bench.AddComponent<SpriteArtifactRemover>();
    remover->spritePath = sprite;
    remover->RemoveArtifact();
}

void Run(const std::vector<std::string>& words) {
    // The count must match exactly, so a surplus word is refused as well.
    const bool bakes = words.size() == 4 && words[0] == "bake";
    const bool cleans = words.size() == 3 && words[0] == "clean";
    if (!bakes && !cleans) throw std::invalid_argument(kUsage);

    // Locals are destroyed in reverse order: the bench reference goes first, then the application,
    // and last the platform it runs on.
    SimulatedPlatform platform({}, words[1]);
    const Application application(platform, {});
    Assets::SetRoots({ResourcesFolder(), SdlPlatform::ProgramFolder() / "assets"});
    RegisterGameTypes(Service<TypeRegistry>());

    const Ref<SceneObject> bench = World::Create("Bench");
    if (bakes) return Bake(*bench, words[2], words[3]);
    Clean(*bench, words[2]);
}

}  // namespace
}  // namespace Brackwood

int main(int count, char** arguments) {
    try {
        // Leaves out the first argument, the name of the program.
        Brackwood::Run({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Brackwood::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
