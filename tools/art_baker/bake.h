#pragma once

#include "cache.h"

namespace art {

/// Brings `outFolder` up to date with the drawings in `artFolder`, and returns the faults that it met.
/// A faulty drawing keeps what was last baked from it and does not hold up the others.
std::vector<std::string> Bake(const fs::path& artFolder, const fs::path& outFolder, const fs::path& kitFolder,
                              const Cache& cache);

}  // namespace art
