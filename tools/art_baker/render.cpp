#include "render.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace art {
namespace {

// Raise this whenever a change here alters what a recipe renders.
constexpr int kRendererVersion = 1;

constexpr double kSketchScale = 0.5;
// How far, in units, filters are first assumed to spread a piece.
constexpr double kTremorReach = 5;
constexpr double kBlurReach = 32;

enum class Filters { On, Off };

std::string Format(const Box& box) {
    return FormatNumber(box.x) + " " + FormatNumber(box.y) + " " + FormatNumber(box.width) + " " +
           FormatNumber(box.height);
}

int ToPixels(double units, double scale) {
    return static_cast<int>(std::ceil(units * scale - 1e-6));
}

PixelRect ClipRect(const Box& clip, double scale) {
    return {0, 0, ToPixels(clip.width, scale), ToPixels(clip.height, scale)};
}

Box BoxAt(const Box& clip, const PixelRect& rect, double scale) {
    return {clip.x + rect.left / scale, clip.y + rect.top / scale, rect.Width() / scale, rect.Height() / scale};
}

// librsvg sizes its working surfaces by the outer viewport, so that shows only the region. The inner one keeps the
// meaning of percentages.
std::string Document(const Recipe& recipe, const Box& region, Filters filters) {
    const Box& view = recipe.viewBox;
    return "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" + Format(region) + "'>" +
           (filters == Filters::Off ? "<style>*{filter:none!important}</style>" : "") + "<svg overflow='visible' x='" +
           FormatNumber(view.x) + "' y='" + FormatNumber(view.y) + "' width='" + FormatNumber(view.width) +
           "' height='" + FormatNumber(view.height) + "' viewBox='" + Format(view) + "'>" + recipe.markup +
           "</svg></svg>";
}

Picture RenderRegion(const Piece& piece, const PixelRect& region, double scale, Filters filters) {
    const std::string document = Document(piece.recipe, BoxAt(piece.recipe.clip, region, scale), filters);
    Picture picture(region.Width(), region.Height());
    const RsvgRectangle viewport{0, 0, static_cast<double>(region.Width()), static_cast<double>(region.Height())};

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), picture.Paint().get(), &viewport, &error)) {
        throw Fault(piece.where, "cannot render '" + piece.id + "': " + (error ? error->message : "unknown fault"));
    }
    return picture;
}

/// Roughly where a piece lies, from a small rendering without filters; the whole clip if that shows nothing.
PixelRect EstimateBounds(const Piece& piece) {
    const Recipe& recipe = piece.recipe;
    const PixelRect ink =
        RenderRegion(piece, ClipRect(recipe.clip, kSketchScale), kSketchScale, Filters::Off).InkBounds();
    if (ink.IsEmpty()) return ClipRect(recipe.clip, recipe.scale);
    const auto scaled = [&](int pixels) { return ToPixels(pixels / kSketchScale, recipe.scale); };
    return {scaled(ink.left), scaled(ink.top), scaled(ink.right), scaled(ink.bottom)};
}

}  // namespace

Rendering Render(const Piece& piece) {
    const Recipe& recipe = piece.recipe;
    const PixelRect clip = ClipRect(recipe.clip, recipe.scale);
    const PixelRect estimate = EstimateBounds(piece);
    const bool blurs = recipe.markup.find("stdDeviation") != std::string::npos;
    const int reach = ToPixels(blurs ? kBlurReach : kTremorReach, recipe.scale);

    // Filters read their neighbours, so the region runs past the clip, and it widens until the ink is clear of its rim.
    for (int margin = reach + 1;; margin *= 4) {
        const PixelRect region = estimate.Grown(margin).Within(clip.Grown(reach));
        const Picture picture = RenderRegion(piece, region, recipe.scale, Filters::On);
        const PixelRect ink = picture.InkBounds().Moved(region.left, region.top).Within(clip);
        if (ink.IsEmpty()) throw Fault(piece.where, "the piece '" + piece.id + "' draws nothing within its clip");
        if (ink.Within(region.Grown(-1)) == ink || region == clip.Grown(reach)) {
            return {picture.Cut(ink.Moved(-region.left, -region.top)), ink};
        }
    }
}

void CheckNotBlank(const Piece& piece) {
    Piece sketch = piece;
    sketch.recipe.scale = kSketchScale;
    Render(sketch);
}

Box BoxOf(const Recipe& recipe, const PixelRect& rect) {
    return BoxAt(recipe.clip, rect, recipe.scale);
}

std::string Fingerprint(const Recipe& recipe) {
    const std::string text = std::to_string(kRendererVersion) + " " LIBRSVG_VERSION " " + FormatNumber(recipe.scale) +
                             Document(recipe, recipe.clip, Filters::On);
    g_autofree gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.c_str(), -1);
    return digest;
}

}  // namespace art
