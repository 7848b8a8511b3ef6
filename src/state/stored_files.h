#pragma once

#include <filesystem>
#include <string>

/// What the save service does to the files of its folder.
namespace Brackwood::StoredFiles {

bool Exists(const std::filesystem::path& file);
/// Throws for a file that is longer than `mostBytes` or is not a plain file, so that no file can stall the game.
std::string Read(const std::filesystem::path& file, std::uintmax_t mostBytes);
/// Replaces the file in one step. A failure is logged as an error and leaves the old content.
bool Write(const std::filesystem::path& file, const std::string& text);
/// Deletes every other plain "*.json" file beside and below `saveFile`, but for those named `keptName`. It follows no
/// link, and prunes nothing in a save folder that is reached through one, which it warns of once, setting `warned`.
void Prune(const std::filesystem::path& saveFile, std::string_view keptName, bool& warned);

}  // namespace Brackwood::StoredFiles
