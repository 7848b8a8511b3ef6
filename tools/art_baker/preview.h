#pragma once

#include <set>

#include "cache.h"

namespace art {

struct PreviewOptions {
    std::set<std::string> show;
    std::set<std::string> hide;
    bool guides = false;
    double scale = 1;
};

/// Composes drawings from their pieces, side by side, into one PNG. Returns the faults that kept it from doing so.
std::vector<std::string> Preview(const std::vector<fs::path>& files, const fs::path& png, const Kit& kit,
                                 const Cache& cache, const PreviewOptions& options);

}  // namespace art
