/*
 * Builds a font from up to three faces and picks the one that draws a given character. The faces
 * belong to a shared service, and fonts hold plain pointers to them, which stay valid because map
 * nodes do not move.
 */
#include "engine/text/font.h"

#include <map>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/text/typeface.h"

namespace Brackwood {
namespace {

constexpr const char* kDefaultFont = "Vollkorn-Regular";
constexpr const char* kFallbackFile = "fonts/wqy-microhei.ttc";

/// Fonts share their bold cuts and the fallback, so each file is opened once.
class OpenTypefaces {
public:
    const Typeface* Open(const std::string& path) {
        const std::filesystem::path file = Assets::Resolve(path);
        if (file.empty()) throw std::runtime_error("there is no file " + path);
        // The typeface is constructed only if the path is new.
        return &faces.try_emplace(path, file).first->second;
    }

private:
    std::map<std::string, Typeface> faces;
};

}  // namespace

std::unique_ptr<Font> Font::LoadFile(const std::string& name) {
    OpenTypefaces& faces = Service<OpenTypefaces>();
    auto font = std::make_unique<Font>();
    font->regular = faces.Open("fonts/" + name + ".ttf");
    font->fallback = faces.Open(kFallbackFile);
    // "Vollkorn-Regular" gives "fonts/Vollkorn-Bold.ttf". A name without a hyphen is kept whole.
    const std::string boldFile = "fonts/" + name.substr(0, name.find('-')) + "-Bold.ttf";
    if (!Assets::Resolve(boldFile).empty()) font->bold = faces.Open(boldFile);
    return font;
}

Ref<Font> Font::Default() {
    return Assets::Load<Font>(kDefaultFont);
}

Font::Cut Font::CutFor(char32_t character, bool wantBold) const {
    const Typeface* face = wantBold && bold ? bold : regular;
    // If the fallback lacks the character too, the first choice stays.
    if (!face->Has(character) && fallback->Has(character)) face = fallback;
    // Also thickens the fallback, which has no bold cut of its own.
    return {face, wantBold && face != bold};
}

}  // namespace Brackwood
