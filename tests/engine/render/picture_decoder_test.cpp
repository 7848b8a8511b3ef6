/*
 * Checks decoding of picture files both through a decoder's queue and by finishing a job directly.
 * The saved pictures carry their number in the red channel and in their width, so a mixed-up
 * result would show.
 */
#include "engine/render/picture_decoder.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace Brackwood {
namespace {

// The same number gives the same file name, so a second call overwrites the first picture.
std::filesystem::path SavePicture(const std::filesystem::path& folder, int number, int width) {
    Picture picture(width, 3, {static_cast<std::uint8_t>(number), 0, 0, 255});
    const auto file = folder / ("picture" + std::to_string(number) + ".png");
    picture.Save(file);
    return file;
}

// Jobs handed to the workers come back whole whichever is awaited first; one taken back before or while a worker has
// it is never touched again.
TEST(PictureDecoder, AwaitsAndWithdrawsJobsInAnyOrder) {
    const TemporaryFolder folder;
    std::vector<std::unique_ptr<DecodeJob>> jobs;
    // Declared after the jobs and the folder, so it is destroyed before the memory and files its
    // workers may use.
    PictureDecoder decoder;
    for (int number = 0; number < 12; ++number) {
        jobs.push_back(std::make_unique<DecodeJob>(SavePicture(folder.Path(), number, 500 + number)));
        decoder.Enqueue(*jobs.back());
    }
    for (int number = 11; number >= 0; --number) {
        DecodeJob& job = *jobs[number];
        if (number % 3 == 0) {
            decoder.Withdraw(job);
            // The job is freed at once, so Withdraw must not return while a worker can still reach
            // it. This happens to 9, 6, 3 and 0.
            jobs[number].reset();
            continue;
        }
        decoder.Await(job);
        ASSERT_TRUE(job.IsFinished());
        EXPECT_EQ(job.error, "");
        EXPECT_EQ(job.result.picture.Width(), 500 + number);
        EXPECT_EQ(job.result.picture.At(0, 0).r, number);
    }
}

TEST(PictureDecoder, AFileThatIsGoneOrChangedGivesAClearPixelAndSaysWhy) {
    const TemporaryFolder folder;
    DecodeJob missing(folder.Path() / "none.png");
    const auto file = SavePicture(folder.Path(), 1, 40);
    DecodeJob changed(file);
    // The job must be made before this overwrite: it expects the 40x3 it met first and then finds
    // 41x3.
    SavePicture(folder.Path(), 1, 41);

    for (DecodeJob* job : {&missing, &changed}) {
        job->Finish();
        EXPECT_NE(job->error, "");
        EXPECT_EQ(job->result.picture.Width(), 1);
        EXPECT_EQ(job->result.picture.At(0, 0).a, 0);
    }
    EXPECT_THAT(changed.error, testing::HasSubstr("41x3, not 40x3"));
}

}  // namespace
}  // namespace Brackwood
