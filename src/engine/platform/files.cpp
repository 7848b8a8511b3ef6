#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>

#include "engine/platform/platform.h"

namespace Brackwood::Files {
namespace {

namespace fs = std::filesystem;

// A draft older than this is left over from a run that was killed while it wrote; a live write takes milliseconds.
constexpr auto kAbandonedDraftAge = std::chrono::minutes(1);
constexpr std::string_view kDraftEnding = ".tmp";
constexpr size_t kDraftMarkLength = 16;
// Deeper folders than this are left alone by the deleter, so that no tree can exhaust its stack or descriptors.
constexpr int kDeepestFolder = 32;

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(std::error_code(error, std::generic_category()), what);
}

/// Fails for the reason in errno, which is taken before the text is built.
template <typename Text>
[[noreturn]] void FailForErrno(const Text& what) {
    const int error = errno;
    Fail(error, what());
}

/// An open descriptor that throws on every failure and closes itself.
class OpenFile {
public:
    OpenFile(fs::path filePath, int flags) : path(std::move(filePath)) {
        descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (descriptor >= 0) return;
        const int error = errno;
        Fail(error, Describe("open") + (error == ELOOP && (flags & O_NOFOLLOW) ? ", which is a link" : ""));
    }
    OpenFile(OpenFile&& other) noexcept
        : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    /// Only opening could have waited: from here on, the regular file is used as usual. Gives its size.
    std::uintmax_t CheckRegular() const {
        struct stat facts {};
        if (fstat(descriptor, &facts) != 0) FailForErrno([&] { return Describe("use"); });
        if (!S_ISREG(facts.st_mode)) Fail(EINVAL, Describe("use") + ", which is not a regular file");
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return static_cast<std::uintmax_t>(facts.st_size);
    }

    /// Refuses a file that has other names too, which writing would change as well.
    void CheckSoleName() const {
        struct stat facts {};
        if (fstat(descriptor, &facts) != 0) FailForErrno([&] { return Describe("use"); });
        if (facts.st_nlink > 1) Fail(EMLINK, Describe("use") + ", which has other names too");
    }

    int Release() { return std::exchange(descriptor, -1); }

    template <typename Content>
    Content ReadAll(std::uintmax_t mostBytes) const {
        const std::uintmax_t size = CheckRegular();
        if (size > mostBytes) TooLarge(mostBytes);

        // One byte more than the file had, to see its end, or whether it grew while it was read.
        Content content(static_cast<size_t>(std::min(size, mostBytes)) + 1, {});
        size_t filled = 0;
        while (true) {
            const ssize_t count = read(descriptor, content.data() + filled, content.size() - filled);
            if (count == 0) break;
            if (count < 0) {
                if (errno != EINTR) FailForErrno([&] { return Describe("read"); });
                continue;
            }
            filled += static_cast<size_t>(count);
            if (filled > mostBytes) TooLarge(mostBytes);
            if (filled == content.size()) content.resize(std::min<size_t>(2 * filled, mostBytes + 1));
        }
        content.resize(filled);
        return content;
    }

    void WriteToDisk(std::span<const std::byte> rest) const {
        while (!rest.empty()) {
            const ssize_t count = write(descriptor, rest.data(), rest.size());
            if (count >= 0) {
                rest = rest.subspan(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                FailForErrno([&] { return Describe("write"); });
            }
        }
        if (fsync(descriptor) != 0) FailForErrno([&] { return Describe("write"); });
    }

    void Close() {
        if (close(std::exchange(descriptor, -1)) != 0 && errno != EINTR)
            FailForErrno([&] { return Describe("write"); });
    }

private:
    std::string Describe(const char* action) const { return std::string("Could not ") + action + " " + path.string(); }

    [[noreturn]] void TooLarge(std::uintmax_t mostBytes) const {
        Fail(EFBIG, fmt::format("{}, which is over {} bytes", Describe("read"), mostBytes));
    }

    fs::path path;
    int descriptor = -1;
};

/// A descriptor of a folder, for the calls that work relative to one.
class OpenFolder {
public:
    explicit OpenFolder(int opened) : descriptor(opened) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (descriptor >= 0) close(descriptor);
    }
    int Get() const { return descriptor; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const int copy = dup(descriptor);
        DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
        if (!listing) {
            if (copy >= 0) close(copy);
            return names;
        }
        while (const dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        closedir(listing);
        return names;
    }

private:
    int descriptor;
};

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A rename or a new entry is only on the disk once the folder that holds it is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) FailForErrno([&] { return "Could not open the folder " + folder.string(); });
    const OpenFolder opened(descriptor);
    if (fsync(descriptor) != 0 && errno != EINVAL)
        FailForErrno([&] { return "Could not sync the folder " + folder.string(); });
}

void MakeFolders(const fs::path& folder) {
    if (folder.empty()) return;
    struct stat facts {};
    if (stat(folder.c_str(), &facts) == 0) {
        if (S_ISDIR(facts.st_mode)) return;
        Fail(ENOTDIR, "Could not make the folder " + folder.string());
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
    if (mkdir(folder.c_str(), 0777) != 0) {
        if (errno == EEXIST) return;
        FailForErrno([&] { return "Could not make the folder " + folder.string(); });
    }
    SyncFolder(FolderOf(folder));
}

std::string NewDraftMark() {
    std::array<unsigned char, kDraftMarkLength / 2> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t at = 0; at < noise.size(); ++at) noise[at] = static_cast<unsigned char>(now >> (8 * at));
    }
    std::string mark;
    for (const unsigned char byte : noise) mark += fmt::format("{:02x}", byte);
    return mark;
}

/// Opens a new file beside `path` that no one else has, under a name that no one else can have taken.
std::pair<fs::path, OpenFile> NewDraft(const fs::path& path) {
    for (int attempt = 0;; ++attempt) {
        fs::path draft = path;
        draft += "." + NewDraftMark() + std::string(kDraftEnding);
        try {
            return {draft, OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)};
        } catch (const std::system_error& failure) {
            if (failure.code() != std::errc::file_exists || attempt == 8) throw;
        }
    }
}

bool IsDraftOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.ends_with(kDraftEnding)) return false;
    std::string_view mark = name.substr(file.size(), name.size() - file.size() - kDraftEnding.size());
    if (mark.empty()) return true;  // The single draft name of older versions.
    if (!mark.starts_with('.') || mark.size() != kDraftMarkLength + 1) return false;
    mark.remove_prefix(1);
    return mark.find_first_not_of("0123456789abcdef") == mark.npos;
}

// Only plain files are deleted, and through no link: a name that has become a link loses the link alone.
void DeleteAbandonedDrafts(const fs::path& path) {
    const int descriptor = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    const OpenFolder folder(descriptor);
    const std::string file = path.filename().string();
    const auto oldest = std::chrono::system_clock::now() - kAbandonedDraftAge;
    for (const std::string& name : folder.Names()) {
        struct stat facts {};
        if (!IsDraftOf(name, file) || fstatat(descriptor, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(facts.st_mode) || std::chrono::system_clock::from_time_t(facts.st_mtime) > oldest) continue;
        unlinkat(descriptor, name.c_str(), 0);
    }
}

void Replace(const fs::path& path, std::span<const std::byte> content) {
    MakeFolders(path.parent_path());
    auto [draft, file] = NewDraft(path);
    try {
        file.WriteToDisk(content);
        file.Close();
        if (rename(draft.c_str(), path.c_str()) != 0)
            FailForErrno([&] { return "Could not replace " + path.string(); });
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(FolderOf(path));
    DeleteAbandonedDrafts(path);
}

int ReadFlags(Links links) {
    // A pipe opened without O_NONBLOCK would wait for a writer that never comes.
    return O_RDONLY | O_NONBLOCK | (links == Links::Refused ? O_NOFOLLOW : 0);
}

void DeleteIn(const OpenFolder& folder, const fs::path& path, int depth,
              const std::function<bool(const fs::path&)>& chosen, std::vector<fs::path>& deleted) {
    for (const std::string& name : folder.Names()) {
        struct stat facts {};
        if (fstatat(folder.Get(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(facts.st_mode) && depth < kDeepestFolder) {
            const int inner = openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0) DeleteIn(OpenFolder(inner), path / name, depth + 1, chosen, deleted);
        } else if (S_ISREG(facts.st_mode) && chosen(path / name)) {
            if (unlinkat(folder.Get(), name.c_str(), 0) != 0)
                FailForErrno([&] { return "Could not delete " + (path / name).string(); });
            deleted.push_back(path / name);
        }
    }
}

}  // namespace

const fs::path& DataFolder() {
    return CurrentPlatform().DataFolder();
}

std::string ReadText(const fs::path& path, std::uintmax_t mostBytes, Links links) {
    return OpenFile(path, ReadFlags(links)).ReadAll<std::string>(mostBytes);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, std::uintmax_t mostBytes, Links links) {
    return OpenFile(path, ReadFlags(links)).ReadAll<std::vector<std::uint8_t>>(mostBytes);
}

void WriteText(const fs::path& path, std::string_view text) {
    Replace(path, std::as_bytes(std::span(text)));
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    Replace(path, std::as_bytes(bytes));
}

Appender::Appender(const fs::path& path) {
    MakeFolders(path.parent_path());
    // Emptied only once it is known to be a file of our own: a hard link to another of the player's files would
    // otherwise lose that file's content.
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    file.CheckRegular();
    file.CheckSoleName();
    descriptor = file.Release();
    if (ftruncate(descriptor, 0) != 0) {
        const int error = errno;
        close(std::exchange(descriptor, -1));
        Fail(error, fmt::format("Could not empty {}", path.string()));
    }
}

Appender::~Appender() {
    close(descriptor);
}

void Appender::Write(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count > 0) {
            text.remove_prefix(static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return;
        }
    }
}

std::vector<fs::path> DeleteFilesBelow(const fs::path& folder, const std::function<bool(const fs::path&)>& chosen) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) FailForErrno([&] { return "Could not open the folder " + folder.string(); });
    std::vector<fs::path> deleted;
    DeleteIn(OpenFolder(descriptor), folder, 0, chosen, deleted);
    return deleted;
}

}  // namespace Brackwood::Files
