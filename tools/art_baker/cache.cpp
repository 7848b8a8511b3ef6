/*
 * Stores a rendered piece as two files, a .png and a .rect with its pixel bounds, named by the
 * fingerprint of its recipe. A lookup needs both files; a miss takes a lock, looks again and
 * renders. Files appear under their final names by renaming, which lets readers go without the
 * lock.
 */
#include "cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "render.h"

namespace art {
namespace {

/// Makes others wait for a piece instead of rendering it too. It only saves work: the cache is sound without it.
class RenderLock {
public:
    // Blocks until the lock is free. If the file cannot be opened, the work goes on unlocked.
    explicit RenderLock(fs::path file)
        : path(std::move(file)), descriptor(open(path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0666)) {
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    ~RenderLock() {
        unlink(path.c_str());
        if (descriptor >= 0) close(descriptor);
    }
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;

private:
    // Must be declared before the descriptor, whose initializer opens this path.
    fs::path path;
    int descriptor;
};

// A missing or cut short .rect fails the extraction and counts as no entry.
std::optional<BakedPiece> ReadEntry(const std::string& stem) {
    BakedPiece baked{stem + ".png", {}};
    std::ifstream numbers(stem + ".rect");
    numbers >> baked.rect.left >> baked.rect.top >> baked.rect.right >> baked.rect.bottom;
    if (!numbers || !fs::exists(baked.png)) return std::nullopt;
    return baked;
}

}  // namespace

Cache::Cache(fs::path folder) : folder(std::move(folder)) {
    fs::create_directories(this->folder);
}

std::optional<BakedPiece> Cache::Find(const Piece& piece) const {
    return ReadEntry(folder / Fingerprint(piece.recipe));
}

BakedPiece Cache::FindOrRender(const Piece& piece) const {
    const std::string stem = folder / Fingerprint(piece.recipe);
    const RenderLock lock(stem + ".lock");
    // Another holder may have finished the piece during the wait.
    if (const auto baked = ReadEntry(stem)) return *baked;

    const Rendering rendering = Render(piece);
    const PixelRect& rect = rendering.rect;
    // The picture goes before its .rect, so that numbers are not found without a picture.
    WriteAtomically(stem + ".png", [&](const fs::path& temporary) { rendering.picture.Write(temporary); });
    WriteTextAtomically(stem + ".rect", std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                                            std::to_string(rect.right) + " " + std::to_string(rect.bottom) + "\n");
    return {stem + ".png", rect};
}

void WriteAtomically(const fs::path& path, const std::function<void(const fs::path&)>& write) {
    // Lies in the same folder because a rename cannot cross file systems; the random number keeps
    // concurrent writers apart.
    const fs::path temporary = path.string() + "." + std::to_string(std::random_device()()) + ".tmp";
    fs::create_directories(path.parent_path());
    try {
        write(temporary);
        fs::rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void WriteTextAtomically(const fs::path& path, const std::string& text) {
    WriteAtomically(path, [&](const fs::path& temporary) {
        std::ofstream file(temporary, std::ios::binary);
        // Flushing here makes a full disk throw before the rename, instead of failing unnoticed in
        // the destructor.
        if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
    });
}

}  // namespace art
