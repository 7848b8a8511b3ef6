/*
 * Runs one story test under two troubles: a file size limit of a few bytes, and a folder without
 * write access. Each trouble starts in a constructor and ends in a destructor, so the inner block
 * of the test bounds the time in which writing fails. Good files are written before it, play and
 * saving go on inside it, and the checks follow once writing works again.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"
#include "menus/game_settings.h"
#include "support/story_test.h"

namespace Brackwood {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// While it lives, every file is cut off after a few bytes.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*folder*/) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops, to 10 bytes; with the hard one kept, the destructor can raise
        // it again without privileges.
        const rlimit full{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // This initializer runs before the constructor's body, so the signal is already ignored when
    // the limit drops, and a long write fails with EFBIG instead of ending the process.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing in the folder can be written, even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path)) {
        ChangeWriteAccess(fs::perm_options::remove);
        syscall(SYS_capget, &thisThread, usual.data());
        auto lowered = usual;
        // Root passes write checks through this capability. Its number is 1, so bit 1 of element 0
        // is cleared, in the effective set alone: the permitted set still has it, which lets the
        // destructor take it back.
        lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &thisThread, lowered.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &thisThread, usual.data());
        ChangeWriteAccess(fs::perm_options::add);
    }

private:
    // The folder's own bit governs making, renaming and removing entries, the bit of a file
    // governs opening it for writing, so both change.
    void ChangeWriteAccess(fs::perm_options change) const {
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    fs::path folder;
    __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
};

template <class Trouble>
class UnwritableFolder : public StoryTest {};

using Troubles = Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(UnwritableFolder, Troubles);

TYPED_TEST(UnwritableFolder, IsLoggedWhilePlayGoesOnAndTheOldFilesStay) {
    TestGame& game = this->game;
    game.LoadScene("D1_Prologue");
    game.Tap("Latch");
    Serializer::instance->ChangeSetting("Language", "Russian");
    const std::string oldSave = this->SaveText();

    // Nothing is checked meanwhile: a full disk would cut off the report of a failure too.
    int stepContinuedFrom = 0;
    {
        const TypeParam trouble(game.DataFolder());
        this->RestartAndContinue();
        this->WatchSaves();
        // Read before the next tap and the scene change can alter the step.
        stepContinuedFrom = this->Puzzle()->CurrentPuzzleStep();
        game.Tap("Latch");
        game.Wait(21);
        for (bool focused : {false, true}) game.SetFocus(focused);
        Assets::Load<GameSettings>("GameSettings")->SaveNow();
        this->Loader()->LoadSceneWithFadeOnly("D1M", false);
        this->WaitForOverlay();
        game.Tap("Latch");
    }
    EXPECT_EQ(stepContinuedFrom, 1);
    EXPECT_EQ(this->Puzzle()->CurrentPuzzleStep(), 1);
    EXPECT_TRUE(game.Logged("Failed writing Game.json"));
    EXPECT_TRUE(game.Logged("Failed writing Settings.json"));
    EXPECT_THAT(this->saves, IsEmpty());
    EXPECT_EQ(this->SaveText(), oldSave);
    EXPECT_EQ(Files::ReadText(this->SettingsFile(), 1 << 20), R"({"Language":"Russian"})");
    EXPECT_EQ(std::distance(fs::directory_iterator(Serializer::GetSingleSlotSaveDirectory()), {}), 2);

    // Nothing is tapped after the trouble ends, so the new scene's name can get into the save only
    // if the failures did not stop later saving.
    game.Wait(21);
    EXPECT_EQ(Serializer::TryGetSavedSceneName(), "D1M");
}

}  // namespace
}  // namespace Brackwood
