/*
 * Paints several drawings onto one sheet: it loads them, renders the pieces that show through the
 * cache, lays the drawings out in rows and draws them. A piece's entry in `baked` stays empty when
 * it does not show, and painting skips it. A fault in loading or rendering ends the run before the
 * sheet is written.
 */
#include "preview.h"

#include <cmath>
#include <cstdio>

#include "parallel.h"
#include "render.h"

namespace art {
namespace {

constexpr double kSafeWidth = 777;
constexpr double kSafeHeight = 466;
// A limit for rows in drawing units, before the scale is applied.
constexpr double kSheetWidth = 2240;
constexpr double kSheetGap = 8;

/// A drawing on the sheet, with the pictures of the pieces that show.
struct Panel {
    Drawing drawing;
    std::vector<std::optional<BakedPiece>> baked;
    Point corner;
};

// Hiding beats showing, and both beat what the drawing says. A piece named in `show` appears even
// inside a hidden one; a piece named in neither follows its parent.
bool Shows(const Drawing& drawing, const Piece& piece, const PreviewOptions& options) {
    if (options.hide.contains(piece.id)) return false;
    if (options.show.contains(piece.id)) return true;
    // The recursion ends because a parent comes earlier in the list than its children.
    return !piece.hidden && (!piece.parent || Shows(drawing, drawing.pieces[*piece.parent], options));
}

// An id counts as known if at least one of the drawings has it, and unknown ones do not stop the
// preview.
void WarnOfUnknownIds(const std::vector<Panel>& panels, const PreviewOptions& options) {
    std::set<std::string> unknown = options.show;
    unknown.insert(options.hide.begin(), options.hide.end());
    for (const Panel& panel : panels) {
        for (const Piece& piece : panel.drawing.pieces) unknown.erase(piece.id);
    }
    for (const std::string& id : unknown) std::fprintf(stderr, "warning: no piece is called '%s'\n", id.c_str());
}

std::vector<std::string> RenderPieces(std::vector<Panel>& panels, const Cache& cache, const PreviewOptions& options) {
    std::vector<std::pair<Panel*, size_t>> jobs;
    for (Panel& panel : panels) {
        // Sized before the jobs start, so that each can fill its own element without a lock.
        panel.baked.resize(panel.drawing.pieces.size());
        for (size_t index = 0; index < panel.baked.size(); ++index) jobs.emplace_back(&panel, index);
    }
    return RunInParallel(jobs.size(), [&](size_t job) {
        const auto [panel, index] = jobs[job];
        Piece& piece = panel->drawing.pieces[index];
        // A hidden piece is not rendered but still goes through CheckNotBlank, and what that
        // throws is reported as a fault.
        if (!Shows(panel->drawing, piece, options)) return CheckNotBlank(piece);
        // Pixels finer than the sheet's are of no use: a piece at 2 on a sheet at 1 is rendered at
        // 1, while on a sheet at 3 it stays at 2. The change is kept in the recipe because
        // PaintPiece must size the picture by the same scale.
        piece.recipe.scale = std::min(piece.recipe.scale, options.scale);
        panel->baked[index] = cache.FindOrRender(piece);
    });
}

/// Fills rows from the left, and returns the size of the sheet.
Point LayOut(std::vector<Panel>& panels) {
    Point next;
    Point size;
    for (Panel& panel : panels) {
        const Box& view = panel.drawing.viewBox;
        // The test for x above 0 lets a drawing wider than the sheet start a row instead of
        // leaving an empty one. Widths 1200, 1000 and 500 put the second at 1208, ending at 2208;
        // the third would start at 2216 and wraps.
        if (next.x > 0 && next.x + view.width > kSheetWidth) next = {0, size.y + kSheetGap};
        panel.corner = next;
        size = {std::max(size.x, next.x + view.width), std::max(size.y, next.y + view.height)};
        next.x += view.width + kSheetGap;
    }
    return size;
}

void AddRectangle(cairo_t* painter, const Box& box) {
    cairo_rectangle(painter, box.x, box.y, box.width, box.height);
}

void PaintPiece(cairo_t* painter, const Recipe& recipe, const BakedPiece& baked) {
    const Box box = BoxOf(recipe, baked.rect);
    cairo_save(painter);
    // The path is set in drawing units before the transform changes, and cairo does not move a
    // path once it is set.
    AddRectangle(painter, box);
    cairo_translate(painter, box.x, box.y);
    // From here one source pixel covers 1 / scale units.
    cairo_scale(painter, 1 / recipe.scale, 1 / recipe.scale);
    // Cairo holds its own reference to the surface, so it outlives this temporary Picture.
    cairo_set_source_surface(painter, Picture::Read(baked.png).Surface(), 0, 0);
    // Repeats the edge pixels outwards, so that smoothing does not blend the border with clear
    // surroundings.
    cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
    cairo_fill(painter);
    cairo_restore(painter);
}

void PaintGuides(cairo_t* painter, const Panel& panel) {
    constexpr double kCross = 6;
    constexpr double kLabelSize = 10;
    const Point centre = panel.drawing.viewBox.Centre();
    cairo_set_line_width(painter, 1.5);
    cairo_set_font_size(painter, kLabelSize);

    cairo_set_source_rgb(painter, 0.3, 1, 0.3);
    AddRectangle(painter, {centre.x - kSafeWidth / 2, centre.y - kSafeHeight / 2, kSafeWidth, kSafeHeight});
    cairo_stroke(painter);

    cairo_set_source_rgb(painter, 0.2, 1, 1);
    for (const Mark& mark : panel.drawing.marks) {
        AddRectangle(painter, mark.box);
        cairo_stroke(painter);
        cairo_move_to(painter, mark.box.x + 2, mark.box.y + kLabelSize);
        cairo_show_text(painter, mark.id.c_str());
    }

    cairo_set_source_rgb(painter, 1, 0.2, 1);
    for (size_t index = 0; index < panel.baked.size(); ++index) {
        const auto& pivot = panel.drawing.pieces[index].pivot;
        // Crosses mark explicit pivots of pieces that show, not the default centre.
        if (!pivot || !panel.baked[index]) continue;
        cairo_move_to(painter, pivot->x - kCross, pivot->y);
        cairo_rel_line_to(painter, 2 * kCross, 0);
        cairo_move_to(painter, pivot->x, pivot->y - kCross);
        cairo_rel_line_to(painter, 0, 2 * kCross);
    }
    // Strokes all the crosses gathered above as one path.
    cairo_stroke(painter);
}

void PaintPanel(cairo_t* painter, const Panel& panel, const PreviewOptions& options) {
    const Box& view = panel.drawing.viewBox;
    cairo_save(painter);
    // Puts the top left of the viewBox on the panel's corner, after which painting uses the
    // drawing's own coordinates.
    cairo_translate(painter, panel.corner.x - view.x, panel.corner.y - view.y);
    AddRectangle(painter, view);
    // Keeps artwork beyond the viewBox off the neighbouring panels until the restore.
    cairo_clip(painter);
    cairo_set_source_rgb(painter, 0.45, 0.45, 0.45);
    cairo_paint(painter);
    // Document order, so later pieces cover earlier ones.
    for (size_t index = 0; index < panel.baked.size(); ++index) {
        if (panel.baked[index]) PaintPiece(painter, panel.drawing.pieces[index].recipe, *panel.baked[index]);
    }
    if (options.guides) PaintGuides(painter, panel);
    cairo_restore(painter);
}

}  // namespace

std::vector<std::string> Preview(const std::vector<fs::path>& files, const fs::path& png, const Kit& kit,
                                 const Cache& cache, const PreviewOptions& options) {
    std::vector<Panel> panels;
    panels.reserve(files.size());
    for (const fs::path& file : files) panels.push_back({Drawing::Load(file, kit), {}, {}});
    WarnOfUnknownIds(panels, options);
    // Takes pointers to the panels, so it must follow the loading of them all.
    if (auto faults = RenderPieces(panels, cache, options); !faults.empty()) return faults;

    const Point size = LayOut(panels);
    // Rounds up so that a fraction of a pixel at the edge is not cut off.
    Picture sheet(static_cast<int>(std::ceil(size.x * options.scale)),
                  static_cast<int>(std::ceil(size.y * options.scale)));
    const Painter painter = sheet.Paint();
    // A new painter's source is opaque black, which becomes the colour of the gaps.
    cairo_paint(painter.get());
    cairo_scale(painter.get(), options.scale, options.scale);
    for (const Panel& panel : panels) PaintPanel(painter.get(), panel, options);
    sheet.Write(png);
    return {};
}

}  // namespace art
