#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A failure throws std::system_error, whose text names the file and the reason.
/// For listing, deleting and the like, use std::filesystem.
namespace Brackwood::Files {

/// The player's own folder, for saves, settings and the log.
const std::filesystem::path& DataFolder();

std::string ReadText(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

/// Makes the folders on the way. A crash or a full disk leaves either the old content or the new, never a part.
void WriteText(const std::filesystem::path& path, std::string_view text);
void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace Brackwood::Files
