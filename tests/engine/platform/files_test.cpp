#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temporary_folder.h"

namespace Brackwood {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, WritesThroughNewFoldersAndReplacesTheWholeContent) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "saves/one/Game.json";

    Files::WriteText(path, std::string(100'000, 'x'));
    EXPECT_EQ(Files::ReadText(path).size(), 100'000U);

    const std::vector<std::uint8_t> bytes{0, 255, '\r', '\n'};
    Files::WriteBytes(path, bytes);
    EXPECT_EQ(Files::ReadBytes(path), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(Files, AWriteThatStopsHalfWayLeavesTheOldContent) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "Game.json";
    Files::WriteText(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{10, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::WriteText(path, "longer than there is room for"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::ReadText(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AFailedReadNamesTheFile) {
    const TemporaryFolder folder;
    for (const auto& path : {folder.Path() / "missing.json", folder.Path()}) {
        EXPECT_THAT([&] { Files::ReadText(path); }, ThrowsMessage<std::system_error>(HasSubstr(path.string())));
    }
}

}  // namespace
}  // namespace Brackwood
