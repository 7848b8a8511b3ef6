/*
 * Turns a reference such as "hallway/portrait#edmund" into its recorded rectangle, order and
 * picture. A drawing's YAML file is read whole at the first request and kept in a service, so
 * later lookups touch only memory. A read that throws stores nothing, and the next request tries
 * again.
 */
#include "engine/scene/drawing.h"

#include <map>

#include "engine/core/service.h"
#include "engine/scene/codec.h"

namespace Brackwood {
namespace {

using Pieces = std::map<std::string, Piece>;

struct Drawings {
    std::map<std::string, Pieces> byName;
};

Pieces ReadDrawing(const std::string& drawing) {
    const std::string path = "art/" + drawing + ".yaml";
    const std::filesystem::path manifest = Assets::Resolve(path);
    if (manifest.empty()) throw std::runtime_error("there is no drawing '" + drawing + "'");

    Pieces pieces;
    const Node file = Assets::Read(path);
    for (const Node& group : file.Entries()) {
        for (const Node& entry : group.Entries()) {
            Piece& piece = pieces[entry.key];
            piece.drawing = drawing;
            piece.order = Decode<int>(entry.At("order"));
            piece.place = Decode<Vec2>(entry.At("place"));
            piece.size = Decode<Vec2>(entry.At("size"));
            // Entries of other groups are marks: they keep the empty picture and the default
            // pivot, which centres their rectangle.
            if (group.key != "pieces") continue;
            // For "edmund", a manifest at "art/hallway/portrait.yaml" gives
            // "art/hallway/portrait/edmund.png".
            piece.picture = manifest.parent_path() / manifest.stem() / (entry.key + ".png");
            piece.pivot = Decode<Vec2>(entry.At("pivot"));
            piece.pixels = Decode<Vec2>(entry.At("pixels"));
            if (const Node* border = entry.Find("border")) piece.border = Decode<Vec4>(*border);
        }
    }
    return pieces;
}

}  // namespace

const Piece& FindPiece(const std::string& name) {
    const size_t hash = name.find('#');
    if (hash == std::string::npos) throw std::runtime_error("'" + name + "' is not written as drawing#piece");
    const std::string drawing = name.substr(0, hash);

    auto& drawings = Service<Drawings>().byName;
    if (!drawings.contains(drawing)) drawings.emplace(drawing, ReadDrawing(drawing));
    const Pieces& pieces = drawings.at(drawing);
    const auto found = pieces.find(name.substr(hash + 1));
    if (found == pieces.end()) throw std::runtime_error("there is no piece or mark '" + name + "'");
    // The reference outlives later lookups, because a std::map does not move its elements when
    // others are added.
    return found->second;
}

}  // namespace Brackwood
