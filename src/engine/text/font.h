#pragma once

#include <memory>
#include <string>

#include "engine/scene/assets.h"

namespace Brackwood {

class Typeface;

/// A font of `assets/fonts/`, named by its file without the extension, with its bold cut and a fallback for Chinese.
class Font : public Asset {
public:
    /// The face that draws a character.
    struct Cut {
        const Typeface* face = nullptr;
        bool thickened = false;

        bool operator==(const Cut&) const = default;
    };

    static std::unique_ptr<Font> LoadFile(const std::string& name);
    /// Empty, with an error in the log, when its file is missing or damaged.
    static Ref<Font> Default();

    Cut CutFor(char32_t character, bool wantBold) const;

private:
    const Typeface* regular = nullptr;
    const Typeface* bold = nullptr;
    const Typeface* fallback = nullptr;
};

}  // namespace Brackwood
