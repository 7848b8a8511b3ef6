#include "engine/render/patches.h"

#include <algorithm>

namespace Brackwood {
namespace {

/// Smaller cells would cost more in triangle edges than they save in pixels.
constexpr int kCellSize = 96;
/// How far filtering may reach past a cell.
constexpr int kMargin = 4;
/// A picture of fewer cells is not worth cutting up.
constexpr int kFewestCells = 16;

enum class Cover { Clear, Partial, Solid };

struct Block {
    glm::ivec2 min;
    glm::ivec2 max;
    Cover cover;
};

Cover Measure(const Picture& picture, glm::ivec2 min, glm::ivec2 max) {
    min = glm::max(min - kMargin, 0);
    max = glm::min(max + kMargin, glm::ivec2(picture.Width(), picture.Height()));
    unsigned any = 0;
    unsigned all = 255;
    for (int y = min.y; y < max.y; ++y) {
        for (const Pixel& pixel : std::span(&picture.At(min.x, y), max.x - min.x)) {
            any |= pixel.a;
            all &= pixel.a;
        }
        if (any != 0 && all != 255) return Cover::Partial;
    }
    return any == 0 ? Cover::Clear : Cover::Solid;
}

/// Joins a run of cells to the block right under it, if that is as wide.
void AddRun(std::vector<Block>& blocks, const Block& run) {
    if (run.cover == Cover::Clear) return;
    const auto under = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.cover == run.cover && block.max.y == run.min.y && block.min.x == run.min.x &&
               block.max.x == run.max.x;
    });
    if (under == blocks.end()) {
        blocks.push_back(run);
    } else {
        under->max.y = run.max.y;
    }
}

}  // namespace

std::vector<Patch> FindPatches(const Picture& picture) {
    const glm::ivec2 size(picture.Width(), picture.Height());
    if (picture.Pixels().empty()) return {};
    const int cellSize = size.x * size.y < kFewestCells * kCellSize * kCellSize ? std::max(size.x, size.y) : kCellSize;

    std::vector<Block> blocks;
    for (int y = 0; y < size.y; y += cellSize) {
        Block run{{0, y}, {0, y}, Cover::Clear};
        for (int x = 0; x < size.x; x += cellSize) {
            const glm::ivec2 max = glm::min(glm::ivec2(x, y) + cellSize, size);
            const Cover cover = Measure(picture, {x, y}, max);
            if (cover != run.cover) {
                AddRun(blocks, run);
                run = {{x, y}, max, cover};
            }
            run.max = max;
        }
        AddRun(blocks, run);
    }

    std::vector<Patch> patches;
    patches.reserve(blocks.size());
    for (const Block& block : blocks) {
        patches.push_back({{Vec2(block.min) / Vec2(size), Vec2(block.max) / Vec2(size)}, block.cover == Cover::Solid});
    }
    std::ranges::stable_partition(patches, &Patch::solid);
    return patches;
}

}  // namespace Brackwood
