#pragma once

#include "drawing.h"
#include "picture.h"

namespace art {

struct BakedPiece {
    fs::path png;
    PixelRect rect;
};

/// Rendered pieces by fingerprint, in a folder that threads and processes may share.
class Cache {
public:
    explicit Cache(fs::path folder);

    std::optional<BakedPiece> Find(const Piece& piece) const;
    BakedPiece FindOrRender(const Piece& piece) const;

    const fs::path& Folder() const { return folder; }

private:
    fs::path folder;
};

/// Has `write` make a file under another name, then gives it its own, so that no reader sees half of it.
void WriteAtomically(const fs::path& path, const std::function<void(const fs::path& temporary)>& write);
void WriteTextAtomically(const fs::path& path, const std::string& text);

}  // namespace art
