/*
 * Exercises reading, replacing, appending and deleting files on the real file system, each test in
 * a temporary folder of its own. Writes go through a draft beside the file, so many checks count
 * or name what is left in the folder afterwards. Others put links, pipes, devices and folders
 * where a plain file is expected, and check that the call throws or leaves them alone. Some tests
 * change limits or timers of the whole process and must put them back.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "support/temporary_folder.h"

namespace Brackwood {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// The limit for reads, 1,048,576 bytes, which is well above what the tests write except where they
// go over it on purpose.
constexpr std::uintmax_t kMostBytes = 1 << 20;

// A default iterator marks the end of the folder. The order of the entries is unspecified, so
// callers compare counts or ignore order.
std::vector<fs::path> Listed(const fs::path& folder) {
    return {fs::directory_iterator(folder), {}};
}

TEST(Files, WritesThroughNewFoldersAndReplacesTheWholeContent) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "saves/one/Game.json";

    Files::WriteText(path, std::string(100'000, 'x'));
    EXPECT_EQ(Files::ReadText(path, kMostBytes).size(), 100'000U);

    // A zero byte would cut off a C string, and a carriage return with a line feed would suffer
    // from any text conversion.
    const std::vector<std::uint8_t> bytes{0, 255, '\r', '\n'};
    Files::WriteBytes(path, bytes);
    EXPECT_EQ(Files::ReadBytes(path, kMostBytes), bytes);
    // Only the file itself remains, so neither write left its draft behind.
    EXPECT_EQ(Listed(path.parent_path()).size(), 1);
}

TEST(Files, AWriteThatStopsHalfWayLeavesTheOldContent) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "Game.json";
    Files::WriteText(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 10 bytes. The hard limit stays as it was, since an ordinary
    // process could not raise it again.
    const rlimit nearlyFull{10, usual.rlim_max};
    // Going over the limit sends SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::WriteText(path, "longer than there is room for"), std::system_error);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::ReadText(path, kMostBytes), "old");
    // The unfinished draft is gone too.
    EXPECT_EQ(Listed(folder.Path()).size(), 1);
}

// What a hostile folder may hold where the old writer put its one draft, or in the file's own place.
TEST(Files, NothingInTheDraftsOrTheFilesPlaceIsWrittenThroughOrStopsTheWrite) {
    const TemporaryFolder folder;
    const fs::path outside = folder.Path() / "outside.txt";
    const fs::path path = folder.Path() / "saves/Game.json";
    // The first three take the fixed draft name Game.json.tmp with a link to a file, a folder and
    // a link to a folder. The last one makes the target itself a link.
    const std::vector<std::function<void()>> obstacles{
        [&] { fs::create_symlink(outside, path.string() + ".tmp"); },
        [&] { fs::create_directory(path.string() + ".tmp"); },
        [&] { fs::create_directory_symlink(folder.Path(), path.string() + ".tmp"); },
        [&] { fs::create_symlink(outside, path); },
    };
    for (size_t obstacle = 0; obstacle < obstacles.size(); ++obstacle) {
        SCOPED_TRACE(obstacle);
        // Each obstacle starts from an empty folder. Removing a link leaves what it points to, and
        // the outside file is written afresh below.
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        Files::WriteText(outside, "precious");
        obstacles[obstacle]();

        Files::WriteText(path, "saved");

        EXPECT_EQ(Files::ReadText(outside, kMostBytes), "precious");
        // The status is that of the path itself, not of a link's target, so a link that was
        // written through would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(Files::ReadText(path, kMostBytes), "saved");
    }
}

TEST(Files, DraftsLeftByAKilledRunGoButNothingElse) {
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "Game.json";
    const fs::path outside = folder.Path() / "elsewhere" / "Game.json.0123456789abcdef.tmp";
    // Drafts must be old to count as abandoned. An hour is enough, while the draft written just
    // now has to stay.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto leave = [&](const fs::path& file) {
        Files::WriteText(file, "draft");
        fs::last_write_time(file, old);
    };
    // These go: the plain .tmp name, and names with 16 hexadecimal digits between the file's name
    // and .tmp.
    for (const char* name : {"Game.json.tmp", "Game.json.00112233445566ff.tmp", "Game.json.abcdefabcdef0123.tmp"}) {
        leave(folder.Path() / name);
    }
    // These stay although they are as old: one belongs to another file, one has no hexadecimal
    // part, and one does not end in .tmp.
    for (const char* name : {"Settings.json.00112233445566ff.tmp", "Game.json.notadraft.tmp", "Game.json.old"}) {
        leave(folder.Path() / name);
    }
    leave(outside);
    Files::WriteText(folder.Path() / "Game.json.fedcba9876543210.tmp", "a draft being written right now");
    // The link has a draft's name and leads to an old file, yet neither the link nor its target
    // may be deleted. The folder with a draft's name stays as well.
    fs::create_symlink(outside, folder.Path() / "Game.json.0123456789abcdef.tmp");
    fs::create_directory(folder.Path() / "Game.json.aaaaaaaaaaaaaaaa.tmp");

    // The clearing up is part of an ordinary write to Game.json.
    Files::WriteText(path, "saved");

    std::vector<std::string> left;
    for (const fs::path& file : Listed(folder.Path())) left.push_back(file.filename().string());
    EXPECT_THAT(left, UnorderedElementsAre("Game.json", "elsewhere", "Settings.json.00112233445566ff.tmp",
                                           "Game.json.notadraft.tmp", "Game.json.old", "Game.json.fedcba9876543210.tmp",
                                           "Game.json.0123456789abcdef.tmp", "Game.json.aaaaaaaaaaaaaaaa.tmp"));
    EXPECT_EQ(Files::ReadText(outside, kMostBytes), "draft");
}

TEST(Files, OnlyARegularFileOfAtMostTheStatedSizeIsRead) {
    const TemporaryFolder folder;
    const fs::path plain = folder.Path() / "plain.json";
    Files::WriteText(plain, "{}");
    const fs::path pipe = folder.Path() / "pipe.json";
    // Nobody ever writes to this pipe, so a plain blocking open would wait for good.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = folder.Path() / "link.json";
    fs::create_symlink(plain, link);
    const fs::path endless = folder.Path() / "endless.json";
    fs::create_symlink("/dev/zero", endless);
    const fs::path large = folder.Path() / "large.json";
    Files::WriteText(large, "");
    // Growing the empty file sets its size to one byte over the limit without writing the content.
    fs::resize_file(large, kMostBytes + 1);

    // A read that waited for a pipe's writer would never end.
    alarm(10);
    for (const fs::path& path : {pipe, link, endless, fs::path("/dev/zero"), large, folder.Path()}) {
        EXPECT_THAT([&] { Files::ReadText(path, kMostBytes); },
                    ThrowsMessage<std::system_error>(HasSubstr(path.string())));
        // With links followed, only the link to the plain file becomes readable. The one to the
        // endless device is still refused for what it leads to.
        if (path != link) {
            EXPECT_THROW(Files::ReadBytes(path, kMostBytes, Files::Links::Followed), std::system_error) << path;
        }
    }
    // Cancels the timer, whose signal would otherwise end the whole test process later.
    alarm(0);
    // The limit is inclusive: two bytes are read under a limit of 2, as is the large file under a
    // limit of exactly its size.
    EXPECT_EQ(Files::ReadText(link, 2, Files::Links::Followed), "{}");
    EXPECT_EQ(Files::ReadText(large, kMostBytes + 1).size(), kMostBytes + 1);
    EXPECT_THAT([&] { Files::ReadText(folder.Path() / "missing.json", kMostBytes); },
                ThrowsMessage<std::system_error>(HasSubstr("missing.json")));
}

TEST(Files, AnAppenderWritesOnlyIntoAPlainFileOfItsOwn) {
    const TemporaryFolder folder;
    const fs::path outside = folder.Path() / "outside.txt";
    Files::WriteText(outside, "precious");
    const fs::path link = folder.Path() / "linked.log";
    fs::create_symlink(outside, link);
    const fs::path hardLink = folder.Path() / "hard.log";
    // A hard link looks like any regular file but shares its content with outside.txt, so writing
    // to it would change both.
    fs::create_hard_link(outside, hardLink);
    const fs::path pipe = folder.Path() / "pipe.log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    alarm(10);  // Opening a pipe to write would wait for a reader.
    for (const fs::path& path : {link, hardLink, pipe, folder.Path()}) {
        EXPECT_THAT([&] { Files::Appender{path}; }, ThrowsMessage<std::system_error>(HasSubstr(path.string())));
    }
    alarm(0);
    EXPECT_EQ(Files::ReadText(outside, kMostBytes), "precious");

    const fs::path log = folder.Path() / "logs/Game.log";
    Files::WriteText(log, "the last run's");
    {
        // Opening drops what the last run wrote, and after that each write follows the one before.
        const Files::Appender appender(log);
        appender.Write("one ");
        appender.Write("two");
        // The text is read while the appender is still open, so writes may not wait in a buffer
        // until it closes.
        EXPECT_EQ(Files::ReadText(log, kMostBytes), "one two");
    }
}

TEST(Files, DeletingBelowAFolderFollowsNoLinkAndTakesOnlyRegularFiles) {
    const TemporaryFolder folder;
    const fs::path kept = folder.Path() / "kept";
    const fs::path outside = folder.Path() / "outside";
    for (const fs::path& file : {kept / "a.json", kept / "deep/b.json", kept / "c.txt", outside / "d.json"}) {
        Files::WriteText(file, "{}");
    }
    fs::create_directory_symlink(outside, kept / "linked");
    fs::create_symlink(outside / "d.json", kept / "e.json");
    ASSERT_EQ(mkfifo((kept / "f.json").c_str(), 0600), 0);
    fs::create_directory_symlink(kept, folder.Path() / "link");
    // Matches by name alone, so d.json, e.json and f.json would pass. What keeps them is that they
    // are a file behind a linked folder, a link and a pipe.
    const auto json = [](const fs::path& path) { return path.extension() == ".json"; };

    // Even the starting folder may not be a link, and the refusal comes before anything is
    // deleted.
    EXPECT_THROW(Files::DeleteFilesBelow(folder.Path() / "link", json), std::system_error);
    EXPECT_TRUE(fs::exists(kept / "a.json"));

    EXPECT_THAT(Files::DeleteFilesBelow(kept, json), UnorderedElementsAre(kept / "a.json", kept / "deep/b.json"));
    EXPECT_TRUE(fs::exists(kept / "c.txt"));
    EXPECT_TRUE(fs::is_symlink(kept / "e.json"));
    EXPECT_TRUE(fs::is_fifo(kept / "f.json"));
    EXPECT_TRUE(fs::exists(outside / "d.json"));
}

}  // namespace
}  // namespace Brackwood
