/*
 * Walks the scenes after the boot scene and clears the AutoSave folder inside each one's save
 * folder, either whole or only its loose files.
 */
#include "menus/older/auto_save_folders.h"

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "state/serializer.h"

namespace Brackwood::AutoSaveFolders {
namespace {

namespace fs = std::filesystem;

/// False for a link to a folder.
bool IsRealFolder(const fs::path& path) {
    // With an error code, a path that cannot be read counts as "not a folder" instead of throwing.
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

void ForEachFolder(void (*clear)(const fs::path&)) {
    for (int index = 1; index < Scenes::BuildCount(); ++index) {
        const fs::path sceneFolder = Serializer::GetSingleSlotSaveDirectory() / Scenes::NameAt(index);
        if (!IsRealFolder(sceneFolder)) continue;
        // The try block sits inside the loop, so a failure in one scene does not stop the rest.
        try {
            clear(sceneFolder / "AutoSave");
        } catch (const fs::filesystem_error& failure) {
            Log::Error("[AutoSaveFolders] {}", failure.what());
        }
    }
}

}  // namespace

void Delete() {
    ForEachFolder([](const fs::path& folder) { fs::remove_all(folder); });
}

void DeleteFiles() {
    ForEachFolder([](const fs::path& folder) {
        // Iterating a missing folder would throw and be logged as an error.
        if (!IsRealFolder(folder)) return;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!IsRealFolder(entry.path())) fs::remove(entry.path());
        }
    });
}

}  // namespace Brackwood::AutoSaveFolders
