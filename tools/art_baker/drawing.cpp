/*
 * Walks an SVG tree depth first and turns it into a flat list of pieces and a flat list of marks.
 * Both draw their order from one count, and nesting survives as the index of the enclosing piece.
 * Bad attributes throw a Fault that names the node, so a drawing loads whole or not at all.
 */
#include "drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "reduce.h"

namespace art {
namespace {

// Without numbers there is no box, and the caller decides: a viewBox is required, while data-clip
// falls back to the viewBox.
std::optional<Box> ReadBox(Node node, const char* attribute) {
    const auto numbers = Numbers(node, attribute, 4);
    if (numbers.empty()) return std::nullopt;
    // Written so that a width or height that is not a number is empty too.
    const bool hasArea = numbers[2] > 0 && numbers[3] > 0;
    if (!hasArea) throw Fault(SvgFile::Where(node), std::string(attribute) + " is empty");
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

double ReadNumber(Node node, const char* attribute, double fallback = 0) {
    const auto numbers = Numbers(node, attribute, 1);
    return numbers.empty() ? fallback : numbers[0];
}

// Ids become file names and YAML keys.
std::string ReadId(Node node) {
    std::string id = Attribute(node, "id");
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (id.empty() || !std::ranges::all_of(id, allowed)) {
        throw Fault(SvgFile::Where(node), "a piece or a mark needs an id of letters, digits, '-' and '_'");
    }
    return id;
}

// The name arrives with all the text before its parenthesis, such as "translate(5) rotate", hence
// the tests on its ending. Empty input is turned away first because n[0] is read for every kind.
std::optional<cairo_matrix_t> TransformStep(std::string_view name, const std::vector<double>& n) {
    if (n.empty()) return std::nullopt;
    const double angle = n[0] * std::numbers::pi / 180;
    if (name.ends_with("matrix") && n.size() == 6) return cairo_matrix_t{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name.ends_with("translate")) return cairo_matrix_t{1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
    // With one number, back() is that same number, so scale(2) acts on both axes and scale(2, 3)
    // gives 2 across and 3 down.
    if (name.ends_with("scale")) return cairo_matrix_t{n[0], 0, 0, n.back(), 0, 0};
    if (name.ends_with("skewX")) return cairo_matrix_t{1, 0, std::tan(angle), 1, 0, 0};
    if (name.ends_with("skewY")) return cairo_matrix_t{1, std::tan(angle), 0, 1, 0, 0};
    if (!name.ends_with("rotate")) return std::nullopt;

    const Point centre = n.size() == 3 ? Point{n[1], n[2]} : Point{};
    // Cairo applies a newly added step before those already in the matrix, so this reads
    // backwards: move the centre to the origin, turn, move back. In rotate(90, 10, 20) the point
    // (10, 20) stays put.
    cairo_matrix_t turn{1, 0, 0, 1, centre.x, centre.y};
    cairo_matrix_rotate(&turn, angle);
    cairo_matrix_translate(&turn, -centre.x, -centre.y);
    return turn;
}

/// From a node's own coordinates to the drawing's.
cairo_matrix_t TransformOf(Node node) {
    // The document node above the root is not an element and ends the recursion with the identity.
    if (node->type != XML_ELEMENT_NODE) return {1, 0, 0, 1, 0, 0};
    cairo_matrix_t matrix = TransformOf(node->parent);
    const std::string text = Attribute(node, "transform");
    for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        const std::string name = text.substr(0, text.find_last_not_of("( ", open) + 1);
        const auto step = TransformStep(name, ParseNumbers(text.substr(open + 1)));
        if (!step) throw Fault(SvgFile::Where(node), "cannot read the transform '" + text + "'");
        // The first operand acts first, so later steps are nearer to the shape: "translate(10)
        // scale(2)" takes x = 3 to 6 and then to 16.
        cairo_matrix_multiply(&matrix, &*step, &matrix);
    }
    return matrix;
}

// Gives the upright box around the shape after all transforms, by moving its centre and measuring
// how far it reaches along each axis.
Box MarkBox(Node node) {
    const bool round = NameOf(node) == "circle";
    const double halfWidth = round ? ReadNumber(node, "r") : ReadNumber(node, "width") / 2;
    const double halfHeight = round ? halfWidth : ReadNumber(node, "height") / 2;
    if (!round && NameOf(node) != "rect") throw Fault(SvgFile::Where(node), "a mark is a <rect> or a <circle>");

    Point centre = round ? Point{ReadNumber(node, "cx"), ReadNumber(node, "cy")}
                         : Point{ReadNumber(node, "x") + halfWidth, ReadNumber(node, "y") + halfHeight};
    const cairo_matrix_t matrix = TransformOf(node);
    cairo_matrix_transform_point(&matrix, &centre.x, &centre.y);
    // A rectangle reaches farthest at a corner, where both terms add up; a circle reaches their
    // hypotenuse. Turned by 45 degrees, a square of half width 10 reaches 7.07 + 7.07 = 14.14, a
    // circle of radius 10 still 10.
    const auto reach = [&](double a, double b) { return round ? std::hypot(a, b) : std::abs(a) + std::abs(b); };
    const double across = reach(matrix.xx * halfWidth, matrix.xy * halfHeight);
    const double down = reach(matrix.yx * halfWidth, matrix.yy * halfHeight);
    return {centre.x - across, centre.y - down, 2 * across, 2 * down};
}

// Leaves order and parent for Collect to fill in.
Piece ReadPiece(Node node, const Box& viewBox, const Kit& kit) {
    Piece piece;
    piece.id = ReadId(node);
    piece.where = SvgFile::Where(node);
    piece.hidden = HasClass(node, "hidden");
    piece.recipe.markup = ReduceToPiece(node, kit);
    piece.recipe.viewBox = viewBox;
    piece.recipe.clip = ReadBox(node, "data-clip").value_or(viewBox);
    piece.recipe.scale = ReadNumber(node, "data-scale", piece.recipe.scale);
    // Negated so that a scale that is not a number is refused too.
    if (!(piece.recipe.scale > 0)) throw Fault(piece.where, "data-scale must be above 0");
    if (const auto n = Numbers(node, "data-pivot", 2); !n.empty()) piece.pivot = Point{n[0], n[1]};
    if (const auto n = Numbers(node, "data-border", 4); !n.empty()) piece.border = {n[0], n[1], n[2], n[3]};
    return piece;
}

// `parent` is passed by value, so setting it below affects this node's subtree and not its
// siblings.
void Collect(Drawing& drawing, Node node, std::optional<size_t> parent, const Kit& kit) {
    if (NameOf(node) == "defs") return;
    // Taken before the node is added, so the first piece or mark gets 0.
    const int order = static_cast<int>(drawing.pieces.size() + drawing.marks.size());
    if (IsMark(node)) {
        drawing.marks.push_back({ReadId(node), order, MarkBox(node)});
    } else if (IsPiece(node)) {
        // This reference holds only until the recursion adds another piece and the vector may
        // move, which is why parents are kept as indices.
        Piece& piece = drawing.pieces.emplace_back(ReadPiece(node, drawing.viewBox, kit));
        piece.order = order;
        piece.parent = parent;
        parent = drawing.pieces.size() - 1;
    }
    for (Node child : ChildrenOf(node)) Collect(drawing, child, parent, kit);
}

}  // namespace

Drawing Drawing::Load(const fs::path& path, const Kit& kit) {
    const SvgFile file(path);
    const auto viewBox = ReadBox(file.Root(), "viewBox");
    if (!viewBox) throw Fault(SvgFile::Where(file.Root()), "a drawing needs a viewBox");

    Drawing drawing;
    drawing.viewBox = *viewBox;
    // The root itself is never taken as a piece or a mark.
    for (Node child : ChildrenOf(file.Root())) Collect(drawing, child, std::nullopt, kit);
    return drawing;
}

}  // namespace art
