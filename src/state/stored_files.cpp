#include "state/stored_files.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace Brackwood::StoredFiles {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::string Read(const fs::path& file, std::uintmax_t mostBytes) {
    if (fs::file_size(file) > mostBytes) throw std::runtime_error(file.filename().string() + " is too large");
    return Files::ReadText(file);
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

void Prune(const fs::path& saveFile, std::string_view keptName) {
    if (!Exists(saveFile.parent_path())) return;
    try {
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(saveFile.parent_path())) {
            const fs::path& path = entry.path();
            if (path.extension() != ".json" || fs::is_directory(entry.symlink_status())) continue;
            if (EqualsIgnoringCase(path.filename().string(), keptName)) continue;
            if (!EqualsIgnoringCase(path.string(), saveFile.string())) stale.push_back(path);
        }
        for (const fs::path& path : stale) fs::remove(path);
    } catch (const fs::filesystem_error& failure) {
        Log::Warning("[Serializer] Failed pruning old level saves: {}", failure.what());
    }
}

}  // namespace Brackwood::StoredFiles
