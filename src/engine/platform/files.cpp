#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/platform/platform.h"

namespace Brackwood::Files {
namespace {

/// An open file that throws on every failure.
class OpenFile {
public:
    OpenFile(std::filesystem::path filePath, int flags) : path(std::move(filePath)) {
        descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (descriptor < 0) Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    template <typename Content>
    Content ReadAll() const {
        Content content;
        std::array<typename Content::value_type, 16384> block{};
        while (true) {
            const ssize_t count = read(descriptor, block.data(), block.size());
            if (count == 0) return content;
            if (count > 0) {
                content.insert(content.end(), block.begin(), block.begin() + count);
            } else if (errno != EINTR) {
                Fail("read");
            }
        }
    }

    void WriteToDisk(std::span<const std::byte> rest) const {
        while (!rest.empty()) {
            const ssize_t count = write(descriptor, rest.data(), rest.size());
            if (count >= 0) {
                rest = rest.subspan(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("write");
            }
        }
        if (fsync(descriptor) != 0) Fail("write");
    }

private:
    [[noreturn]] void Fail(const char* action) const {
        const std::error_code reason(errno, std::generic_category());
        throw std::system_error(reason, std::string("Could not ") + action + " " + path.string());
    }

    std::filesystem::path path;
    int descriptor = -1;
};

// The content reaches the disk under another name, and only then takes the old file's place in one step.
void Replace(const std::filesystem::path& path, std::span<const std::byte> content) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".tmp";
    try {
        OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteToDisk(content);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

}  // namespace

const std::filesystem::path& DataFolder() {
    return CurrentPlatform().DataFolder();
}

std::string ReadText(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll<std::string>();
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll<std::vector<std::uint8_t>>();
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    Replace(path, std::as_bytes(std::span(text)));
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Replace(path, std::as_bytes(bytes));
}

}  // namespace Brackwood::Files
