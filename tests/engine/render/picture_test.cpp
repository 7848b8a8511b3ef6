/*
 * Checks that pictures survive PNG encoding and that the patches found for a mostly clear frame
 * cover its visible pixels without overlap.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/render/patches.h"

namespace Brackwood {
namespace {

TEST(Picture, SurvivesPngAndRefusesDamage) {
    Picture picture(3, 2, {10, 20, 30, 40});
    picture.At(2, 0) = {255, 0, 0, 255};
    const std::string bytes = picture.EncodePng();

    const Picture decoded = Picture::DecodePng(bytes);
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), picture.Pixels()));

    // The end chunk of a PNG takes 12 bytes, so cutting 24 also damages what comes before it.
    for (const std::string& damaged :
         {std::string(), std::string("not a picture"), bytes.substr(0, bytes.size() - 24)}) {
        EXPECT_THROW(Picture::DecodePng(damaged), std::runtime_error);
    }
    EXPECT_THROW(picture.At(3, 0), std::out_of_range);
}

TEST(Patches, CoverWhatShowsOnceAndSkipAClearMiddle) {
    constexpr int kSize = 1000;
    Picture frame(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int fromEdge = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
            // Makes an opaque border 150 pixels wide, then a translucent band of 50, then a clear
            // middle. At (10, 500) the nearest edge is 10 away, so alpha is 255; at (500, 500) it
            // is 499 away, so alpha is 0.
            frame.At(x, y).a = static_cast<std::uint8_t>(fromEdge < 150 ? 255 : fromEdge < 200 ? 90 : 0);
        }
    }
    const std::vector<Patch> patches = FindPatches(frame);
    const auto patchesAt = [&](int x, int y) {
        std::vector<bool> solid;
        for (const Patch& patch : patches) {
            // Samples the pixel's centre, away from borders that patches may share. The result has
            // one entry per patch found there, so its size counts overlaps.
            if (patch.uv.Contains((Vec2(x, y) + 0.5f) / float{kSize})) solid.push_back(patch.solid);
        }
        return solid;
    };

    EXPECT_THAT(patchesAt(500, 500), testing::IsEmpty());
    EXPECT_THAT(patchesAt(10, 500), testing::ElementsAre(true));
    for (int y = 0; y < kSize; y += 13) {
        for (int x = 0; x < kSize; x += 13) {
            const int alpha = frame.At(x, y).a;
            if (alpha == 255) {
                // An opaque pixel may lie in either kind of patch, but a translucent one must not
                // be in a solid patch.
                ASSERT_EQ(patchesAt(x, y).size(), 1);
            }
            if (alpha == 90) {
                ASSERT_THAT(patchesAt(x, y), testing::ElementsAre(false));
            }
        }
    }
}

}  // namespace
}  // namespace Brackwood
