/*
 * Writes one piece of a drawing as markup that stands on its own. The piece and the groups around
 * it are written first, and every href and url() met on the way is resolved against the drawing
 * and the kit and put on a shared list of needed definitions. That list is then written out in
 * turn, growing while it is read, and goes into a <defs> in front of the body. Ids from files
 * other than the drawing get a prefix, so that definitions from several files can share one
 * document.
 */
#include "reduce.h"

#include <algorithm>
#include <array>
#include <set>

namespace art {
namespace {

// The elements that a url() may point at. An href is not held to this list.
constexpr std::array<std::string_view, 7> kUrlTargets = {"clipPath", "filter",  "linearGradient", "marker",
                                                         "mask",     "pattern", "radialGradient"};
// The root becomes a plain <g> around the piece, so what sizes and places an <svg> is left out.
constexpr std::array<std::string_view, 7> kRootOnlyAttributes = {
    "height", "preserveAspectRatio", "version", "viewBox", "width", "x", "y"};

enum class Reference { Href, Url };

bool Contains(const auto& range, const auto& value) {
    return std::ranges::find(range, value) != range.end();
}

// The parent of the root is the document itself, which is not an element.
bool IsRoot(Node node) {
    return node->parent->type != XML_ELEMENT_NODE;
}

// A node counts as within itself.
bool IsWithin(Node node, Node ancestor) {
    while (node && node != ancestor) node = node->parent;
    return node != nullptr;
}

// librsvg fades a shape through a surface the size of the region being rendered, which cuts off a pattern's tile if
// that is larger. Fading the fill and the stroke instead needs no surface.
bool FadesByPaint(Node node) {
    // One of the two attributes that would be written is already there, and XML does not allow an
    // attribute twice.
    if (!Attribute(node, "fill-opacity").empty() || !Attribute(node, "stroke-opacity").empty()) return false;
    while (!IsRoot(node) && NameOf(node) != "pattern") node = node->parent;
    return !IsRoot(node);
}

// The parser has already resolved the entities in what it hands over, so they must be put back.
// Apostrophes can stay, because attributes are written in double quotes.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

/// Writes a piece out, collecting the definitions that it turns out to need.
class Reducer {
public:
    Reducer(Node piece, const Kit& kit) : piece(piece), drawing(SvgFile::Of(piece)), kit(kit) {}

    std::string Reduce() {
        // The body comes first because writing it fills the list of needed definitions. Pieces
        // nested in this one are left out, as each is reduced by itself. The drawing's style
        // sheets are needed even if nothing names them, since their rules may match any element.
        std::string body = WithinAncestors(Element(piece, /*withPieces=*/false));
        NeedStyleSheets(drawing);

        // Writing one definition may add more to the list.
        std::string definitions;
        // Counts by index because Element() may append to the list, which would invalidate
        // iterators.
        for (size_t next = 0; next < needed.size(); ++next) definitions += Element(needed[next], /*withPieces=*/true);
        return "<defs>" + definitions + "</defs>" + body;
    }

private:
    std::string WithinAncestors(std::string markup) {
        // A filter named both on the piece and on a group around it is applied once.
        std::set<std::string> filters = {Attribute(piece, "filter")};
        // Wraps from the inside out: a piece in a group in the root ends up as a <g> for the root,
        // the group, then the piece.
        for (Node node = piece; !IsRoot(node);) {
            node = node->parent;
            // Elements without a filter all insert the same empty text, which does no harm, as
            // they have no attribute to leave out.
            const bool repeatsFilter = !filters.insert(Attribute(node, "filter")).second;
            const std::string name(IsRoot(node) ? "g" : NameOf(node));
            std::string wrapped = "<";
            wrapped.append(name).append(Attributes(node, repeatsFilter)).append(">").append(markup);
            markup = std::move(wrapped.append("</").append(name).append(">"));
        }
        return markup;
    }

    // Marks below the node are dropped at any depth, pieces only if `withPieces` is false. Of all
    // text, only that of a style sheet is kept.
    std::string Element(Node node, bool withPieces) {
        const std::string name(NameOf(node));
        if (name == "text") throw Fault(SvgFile::Where(node), "words are never drawn into a picture");
        std::string markup = "<" + name + Attributes(node) + ">";
        if (name == "style") markup += Escape(RewriteUrls(node, TextOf(node)));
        for (Node child : ChildrenOf(node)) {
            if (!IsMark(child) && (withPieces || !IsPiece(child))) markup += Element(child, withPieces);
        }
        return markup + "</" + name + ">";
    }

    std::string Attributes(Node node, bool withoutFilter = false) {
        std::string markup;
        const auto write = [&](std::string_view name, const std::string& value) {
            markup.append(" ").append(name).append("=\"").append(Escape(value)).append("\"");
        };
        ForEachAttribute(node, [&](std::string_view name, std::string value) {
            if (name.starts_with("data-") || (name == "filter" && withoutFilter)) return;
            if (IsRoot(node) && Contains(kRootOnlyAttributes, name)) return;
            // Hiding a piece in the drawing leaves its markup the same.
            if (name == "class" && value == "piece hidden") value = "piece";

            if (name == "id") {
                value = UniqueId(node);
            } else if (name == "href") {
                // Prefixes are gone by now, so this covers xlink:href too. Links to other files
                // and embedded data are refused.
                if (!value.starts_with('#')) throw Fault(SvgFile::Where(node), "href must name an id: '" + value + "'");
                value = "#" + Need(node, value.substr(1), Reference::Href);
            } else {
                value = RewriteUrls(node, value);
            }
            // Inside a pattern, opacity 0.5 becomes fill-opacity 0.5 and stroke-opacity 0.5.
            if (name == "opacity" && FadesByPaint(node)) {
                write("fill-opacity", value);
                write("stroke-opacity", value);
            } else {
                write(name, value);
            }
        });
        return markup;
    }

    std::string RewriteUrls(Node node, std::string text) {
        // If "glow" is found in the kit file light.svg, "url(#glow)" has its hash at 4 and its end
        // at 9, so the 4 letters between become "light.glow". The search goes on behind each
        // match, as a style may hold several.
        for (size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
            const size_t hash = text.find_first_not_of(" '\"", at + 4);
            const size_t end = text.find_first_of(" '\")", hash);
            // If nothing follows the bracket, `end` is npos as well, and testing it first keeps
            // text[hash] within the text.
            if (end == std::string::npos || text[hash] != '#') {
                throw Fault(SvgFile::Where(node), "url() must name an id: '" + text + "'");
            }
            const size_t length = end - hash - 1;
            text.replace(hash + 1, length, Need(node, text.substr(hash + 1, length), Reference::Url));
        }
        return text;
    }

    /// Notes what `from` refers to and returns its id in the reduced markup.
    std::string Need(Node from, const std::string& id, Reference reference) {
        const Node target = Resolve(from, id, reference);
        if (!target) throw Fault(SvgFile::Where(from), "neither the drawing nor the kit defines '#" + id + "'");
        // Listing a definition once also ends the writing when definitions refer to each other in
        // a circle.
        if (!Contains(needed, target)) {
            needed.push_back(target);
            NeedStyleSheets(SvgFile::Of(target));
        }
        return UniqueId(target);
    }

    void NeedStyleSheets(const SvgFile& file) {
        for (Node sheet : file.StyleSheets()) {
            if (!Contains(needed, sheet)) needed.push_back(sheet);
        }
    }

    Node Resolve(Node from, const std::string& id, Reference reference) const {
        const auto usable = [&](Node node) -> Node {
            // A reference never leads to the element it stands in or to one around it. A
            // definition that names its own id therefore reaches the entry of that name on the
            // other side.
            if (!node || IsMark(node) || IsWithin(from, node)) return nullptr;
            return reference == Reference::Href || Contains(kUrlTargets, NameOf(node)) ? node : nullptr;
        };
        const Node own = usable(drawing.Find(id));
        const Node shared = usable(kit.Find(id));
        // For the drawing its own definition wins, except that a piece gives way to a kit entry of
        // the same name.
        if (&SvgFile::Of(from) == &drawing) return own && !(shared && IsPiece(own)) ? own : shared;

        // Within the kit, only a drawing's definition replaces an entry, not a shape that happens to share its name.
        if (own && shared && NameOf(own->parent) == "defs" && NameOf(own) == NameOf(shared)) return own;
        // Next comes the file that holds the reference, then the kit as a whole, and the drawing
        // only as a last resort.
        if (const Node neighbour = usable(SvgFile::Of(from).Find(id))) return neighbour;
        return shared ? shared : own;
    }

    std::string UniqueId(Node node) const {
        const SvgFile& file = SvgFile::Of(node);
        return (&file == &drawing ? "" : file.Stem() + ".") + Attribute(node, "id");
    }

    Node piece;
    const SvgFile& drawing;
    const Kit& kit;
    // In the order they were found, without duplicates.
    std::vector<Node> needed;
};

}  // namespace

std::string ReduceToPiece(Node piece, const Kit& kit) {
    return Reducer(piece, kit).Reduce();
}

}  // namespace art
