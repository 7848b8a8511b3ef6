#pragma once

#include <array>
#include <optional>

#include "kit.h"

namespace art {

struct Point {
    double x = 0, y = 0;
};

/// A rectangle in a drawing's units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Point Centre() const { return {x + width / 2, y + height / 2}; }
};

/// Everything that decides a piece's pixels.
struct Recipe {
    std::string markup;
    Box viewBox;
    Box clip;
    double scale = 2;
};

struct Piece {
    std::string id;
    std::string where;
    int order = 0;
    Recipe recipe;
    std::optional<Point> pivot;
    /// Left, top, right and bottom, in units.
    std::optional<std::array<double, 4>> border;
    bool hidden = false;
    /// The index of the piece that this one lies in.
    std::optional<size_t> parent;
};

struct Mark {
    std::string id;
    int order = 0;
    Box box;
};

/// One SVG file, taken apart into its pieces and marks.
struct Drawing {
    static Drawing Load(const fs::path& path, const Kit& kit);

    Box viewBox;
    std::vector<Piece> pieces;
    std::vector<Mark> marks;
};

}  // namespace art
