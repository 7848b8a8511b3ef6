/*
 * Loads the drawings under the art folder, finds or renders their pieces through the cache, then
 * puts PNG files and a YAML table per drawing into the output folder. Rendering is spread over
 * threads, while loading and publishing run on the calling thread. Faults are gathered as text,
 * and a drawing with an unbaked piece is not published, so its earlier output stays. Stale files
 * go only after a run without faults, since the files of a failed drawing are missing from the
 * published set and would be deleted too.
 */
#include "bake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "parallel.h"
#include "render.h"

namespace art {
namespace {

constexpr double kUnitsPerWorldUnit = 100;

/// A drawing on its way to the output folder.
struct Batch {
    // Path below the art folder without its extension: rooms/hall.svg gives rooms/hall, used both
    // as the folder of the PNG files and as the stem of the table.
    fs::path name;
    Drawing drawing;
    // Runs parallel to drawing.pieces; an entry stays empty when its piece could not be rendered.
    std::vector<std::optional<BakedPiece>> baked;
};

// Needs at least one number, because the opening bracket is written with the first.
std::string List(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text.append(text.empty() ? "[" : ", ").append(FormatNumber(number));
    return text + "]";
}

// Measures from the centre of the viewBox and turns y to point up. With a viewBox of 0 0 1000 600,
// the point (700, 100) becomes [2, 2].
std::string Placement(const Drawing& drawing, int order, Point place, const Box& box) {
    const Point origin = drawing.viewBox.Centre();
    return "order: " + std::to_string(order) +
           ", place: " + List({(place.x - origin.x) / kUnitsPerWorldUnit, (origin.y - place.y) / kUnitsPerWorldUnit}) +
           ", size: " + List({box.width / kUnitsPerWorldUnit, box.height / kUnitsPerWorldUnit});
}

// The pivot is a fraction of the baked box counted from its bottom left, so a missing pivot gives
// [0.5, 0.5]. In a box with y 100 and height 200, a pivot at y 150 gives 1 - 0.25 = 0.75.
std::string PieceRow(const Drawing& drawing, const Piece& piece, const PixelRect& rect) {
    const Box box = BoxOf(piece.recipe, rect);
    const Point pivot = piece.pivot.value_or(box.Centre());
    std::string row = Placement(drawing, piece.order, pivot, box) +
                      ", pivot: " + List({(pivot.x - box.x) / box.width, 1 - (pivot.y - box.y) / box.height}) +
                      ", pixels: " + List({static_cast<double>(rect.Width()), static_cast<double>(rect.Height())});
    if (!piece.border) return row;

    // The drawing lists left, top, right, bottom, but the table wants left, bottom, right, top in
    // whole pixels: 3.3 units at scale 2 become 7.
    const auto [left, top, right, bottom] = *piece.border;
    const auto pixels = [&](double units) { return std::round(units * piece.recipe.scale); };
    return row + ", border: " + List({pixels(left), pixels(bottom), pixels(right), pixels(top)});
}

// Reads the baked entry of each piece unchecked, so the batch must be fully baked. Empty maps are
// spelled {} because a bare key means null in YAML.
std::string Table(const Batch& batch) {
    const Drawing& drawing = batch.drawing;
    std::string text = drawing.pieces.empty() ? "pieces: {}\n" : "pieces:\n";
    for (size_t index = 0; index < drawing.pieces.size(); ++index) {
        const Piece& piece = drawing.pieces[index];
        text += "  " + piece.id + ": {" + PieceRow(drawing, piece, batch.baked[index]->rect) + "}\n";
    }
    text += drawing.marks.empty() ? "marks: {}\n" : "marks:\n";
    for (const Mark& mark : drawing.marks) {
        text += "  " + mark.id + ": {" + Placement(drawing, mark.order, mark.box.Centre(), mark.box) + "}\n";
    }
    return text;
}

// A file that cannot be opened reads as empty text, which Publish relies on when there is no table
// yet.
std::string ReadFile(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// Looks at the first step of the relative path: "../b.svg" lies outside, "a.svg" inside, and the
// folder itself (".") counts as inside.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = fs::relative(path, folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Leaves a file with the right content untouched, timestamp included. The equivalence test also
// avoids renaming one hard link over another of the same file, which POSIX defines as doing
// nothing and would leave the temporary name behind.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    if (fs::exists(to) && (fs::equivalent(from, to) || ReadFile(from) == ReadFile(to))) return;
    WriteAtomically(to, [&](const fs::path& temporary) {
        std::error_code cannotLink;
        fs::create_hard_link(from, temporary, cannotLink);
        // Hard links cannot cross file systems, so a cache on another one is copied from.
        if (cannotLink) fs::copy_file(from, temporary);
    });
}

std::vector<std::string> RenderMissing(std::vector<Batch>& batches, const Cache& cache) {
    std::vector<std::pair<Batch*, size_t>> missing;
    for (Batch& batch : batches) {
        for (const Piece& piece : batch.drawing.pieces) {
            batch.baked.push_back(cache.Find(piece));
            if (!batch.baked.back()) missing.emplace_back(&batch, batch.baked.size() - 1);
        }
    }

    std::atomic<size_t> done = 0;
    return RunInParallel(missing.size(), [&](size_t job) {
        const auto [batch, index] = missing[job];
        const Piece& piece = batch->drawing.pieces[index];
        // Jobs write to different elements of vectors that no longer grow, so no lock is needed.
        batch->baked[index] = cache.FindOrRender(piece);
        std::printf("[%zu/%zu] Baked %s#%s\n", ++done, missing.size(), batch->name.c_str(), piece.id.c_str());
        std::fflush(stdout);
    });
}

// Expects a fully baked batch. The table goes last, so that it does not name pictures that are yet
// to be put in place.
void Publish(const Batch& batch, const fs::path& outFolder, std::set<fs::path>& published) {
    for (size_t index = 0; index < batch.baked.size(); ++index) {
        const fs::path png = outFolder / batch.name / (batch.drawing.pieces[index].id + ".png");
        LinkOrCopy(batch.baked[index]->png, png);
        published.insert(png);
    }
    // Appending the suffix, rather than replacing an extension, keeps a name such as "hall.v2"
    // whole.
    const fs::path yaml = outFolder / batch.name += ".yaml";
    if (const std::string table = Table(batch); table != ReadFile(yaml)) WriteTextAtomically(yaml, table);
    published.insert(yaml);
}

// Paths are compared as written, so `folder` must start from the same outFolder that Publish used.
void RemoveStale(const fs::path& folder, const std::set<fs::path>& published, const Cache& cache) {
    // The listing is complete before anything is removed, as an iterator may or may not notice
    // changes to its folder.
    for (const fs::path& path : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        // The status of the link itself is asked for, so a link to a folder is not entered.
        if (fs::is_directory(fs::symlink_status(path))) {
            // The cache may lie inside the output folder, and its PNG files are not in the
            // published set.
            if (fs::equivalent(path, cache.Folder())) continue;
            RemoveStale(path, published, cache);
            if (fs::is_empty(path)) fs::remove(path);
        } else if ((path.extension() == ".png" || path.extension() == ".yaml") && !published.contains(path)) {
            fs::remove(path);
        }
    }
}

}  // namespace

std::vector<std::string> Bake(const fs::path& artFolder, const fs::path& outFolder, const fs::path& kitFolder,
                              const Cache& cache) {
    const Kit kit(kitFolder);
    std::vector<std::string> faults;
    std::vector<Batch> batches;
    for (const fs::path& path : FindSvgFiles(artFolder)) {
        // The kit may lie inside the art folder, as it does by default, but its files hold
        // definitions rather than drawings.
        if (IsInside(path, kitFolder)) continue;
        try {
            batches.push_back({path.lexically_relative(artFolder).replace_extension(), Drawing::Load(path, kit), {}});
        } catch (const Fault& fault) {
            faults.emplace_back(fault.what());
        }
    }
    for (std::string& fault : RenderMissing(batches, cache)) faults.push_back(std::move(fault));

    fs::create_directories(outFolder);
    std::set<fs::path> published;
    for (const Batch& batch : batches) {
        const auto isBaked = [](const auto& baked) { return baked.has_value(); };
        // True for a drawing without pieces as well, so one that has only marks still gets its
        // table.
        if (std::ranges::all_of(batch.baked, isBaked)) Publish(batch, outFolder, published);
    }
    if (faults.empty()) RemoveStale(outFolder, published, cache);
    return faults;
}

}  // namespace art
