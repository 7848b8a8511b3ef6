/*
 * Checks, reads, writes and prunes saved files on top of Files. Write and Prune catch
 * std::system_error and turn it into a log line, while Read lets what Files::ReadText throws pass
 * to its caller. Prune first rules out a missing folder and one reached through a link, and then
 * lets a predicate choose what is deleted.
 */
#include "state/stored_files.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace Brackwood::StoredFiles {
namespace {

namespace fs = std::filesystem;

/// Whether the folder, or one on the way to it from the data folder, is a link: then it may hold anyone's files.
bool IsReachedThroughALink(const fs::path& folder) {
    // The climb ends at the data folder without testing it, so the data folder itself may be a
    // link.
    const fs::path data = Files::DataFolder().lexically_normal();
    std::error_code ignored;
    for (fs::path step = folder.lexically_normal(); step.has_relative_path() && step != data;
         step = step.parent_path()) {
        if (fs::is_symlink(step, ignored)) return true;
        if (step.parent_path() == step) break;
    }
    return false;
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    // The status is that of the link itself, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(file, ignored));
}

std::string Read(const fs::path& file, std::uintmax_t mostBytes) {
    return Files::ReadText(file, mostBytes);
}

bool Write(const fs::path& file, const std::string& text) {
    try {
        Files::WriteText(file, text);
        return true;
    } catch (const std::system_error& failure) {
        Log::Error("[Serializer] Failed writing {}: {}", file.filename().string(), failure.what());
        return false;
    }
}

void Prune(const fs::path& saveFile, std::string_view keptName, bool& warned) {
    const fs::path folder = saveFile.parent_path();
    if (!Exists(folder)) return;
    if (IsReachedThroughALink(folder)) {
        if (!std::exchange(warned, true)) {
            Log::Warning("[Serializer] The save folder {} is reached through a link, so no old saves are pruned in it.",
                         folder.string());
        }
        return;
    }
    try {
        const auto stale = [&](const fs::path& path) {
            // Just the file name is compared with `keptName`, so with "a.json" kept, "sub/A.json"
            // stays too, while `saveFile` is compared by its whole path.
            return path.extension() == ".json" && !EqualsIgnoringCase(path.filename().string(), keptName) &&
                   !EqualsIgnoringCase(path.string(), saveFile.string());
        };
        for (const fs::path& path : Files::DeleteFilesBelow(folder, stale)) {
            Log::Info("[Serializer] Pruned the old save {}", path.lexically_relative(folder).string());
        }
    } catch (const std::system_error& failure) {
        Log::Warning("[Serializer] Failed pruning old level saves: {}", failure.what());
    }
}

}  // namespace Brackwood::StoredFiles
