#pragma once

#include <filesystem>
#include <string>

namespace Brackwood {

/// "Resources" in the data folder: all that the sprite tools may write to.
std::filesystem::path ResourcesFolder();

/// A path below the resources folder. Throws if `name` leads out of it, by its spelling or through a link.
std::filesystem::path ResourcePath(const std::string& name);

}  // namespace Brackwood
