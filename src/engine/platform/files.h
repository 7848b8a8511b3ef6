#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, read and written so that no file that a player or a tester leaves in the way can stall the game, swamp
/// it, or turn a write against a file elsewhere. A failure throws std::system_error, whose text names the file and the
/// reason. For listing and the like, use std::filesystem.
namespace Brackwood::Files {

/// The player's own folder, for saves, settings and the log.
const std::filesystem::path& DataFolder();

/// Whether a reader goes on through a link that is the last step of the path. The player's files refuse them; the
/// game's own assets may be links in a build tree.
enum class Links { Refused, Followed };

/// Reads only a regular file of at most `mostBytes` bytes. A folder, a pipe, a device, a longer file or a refused link
/// throws at once, without waiting for a pipe's writer.
std::string ReadText(const std::filesystem::path& path, std::uintmax_t mostBytes, Links links = Links::Refused);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path, std::uintmax_t mostBytes,
                                    Links links = Links::Refused);

/// Makes the folders on the way. The content goes into a new draft of its own beside the file, reaches the disk and
/// then takes the file's place in one step, so that a crash, a power cut or a full disk leaves either the old content
/// or the new, never a part. It follows no link at the draft or the file, and needs no fixed name to be free. Drafts
/// of the same file that a killed run left behind are deleted.
void WriteText(const std::filesystem::path& path, std::string_view text);
void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// A file written from its start in pieces, such as a log. Like the writer, it makes the folders on the way and follows
/// no link; it waits for no pipe and takes only a regular file, and throws otherwise.
class Appender {
public:
    explicit Appender(const std::filesystem::path& path);
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender();

    /// A failure is not reported: the file is only a copy of what is said elsewhere.
    void Write(std::string_view text) const;

private:
    int descriptor = -1;
};

/// Deletes each regular file in `folder` and its subfolders for which `chosen` is true, and gives their paths. It
/// follows no link, neither into a linked subfolder nor when `folder` itself is one, which throws.
std::vector<std::filesystem::path> DeleteFilesBelow(const std::filesystem::path& folder,
                                                    const std::function<bool(const std::filesystem::path&)>& chosen);

}  // namespace Brackwood::Files
