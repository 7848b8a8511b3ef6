/*
 * Checks how level music, ambience and menu music share the stage when the menu opens, the music
 * is silenced or the track changes. Each test starts from the music prefab, and Volumes lets short
 * fades finish before it reads the three sources, so most expectations are about settled levels.
 */
#include "presentation/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "presentation/watching.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Music : public testing::Test {
protected:
    Music() {
        game.LoadSceneText(R"(
            - prefab: music
              with:
                track: music/night
                ambience: ambience/night-storm
                secondTrack: music/ending
              components: [{MusicManager: {baseAmbientVolume: 0.3, baseSettingsVolume: 0.5}}]
        )");
        music = MusicManager::instance;
    }

    /// Level, ambience and menu, once a short fade is over.
    Vec3 Volumes() {
        game.Wait(0.25);
        return {music->levelMusic->volume, music->ambientSound->volume, music->menuMusic->volume};
    }

    TestGame game;
    Ref<MusicManager> music;
};

TEST_F(Music, GivesWayToTheMenuAndToAScriptedSilence) {
    EXPECT_THAT(game.SoundsPlayed(), UnorderedElementsAre("music/night", "ambience/night-storm", "music/menu"));
    EXPECT_THAT(Volumes(), IsNear(0.6, 0.6, 0));
    music->MenuOpened();
    EXPECT_THAT(Volumes(), IsNear(0, 0, 0.5));
    music->MenuClosed();
    // Three steps are shorter than the wait in Volumes, so the menu opens and closes again in
    // quick succession, and the levels must still settle correctly.
    game.Step(3);
    music->MenuOpened();
    game.Step(3);
    music->MenuClosed();
    EXPECT_THAT(Volumes(), IsNear(0.6, 0.3, 0));
    music->FadeOutMusic(0.2f);
    EXPECT_THAT(Volumes(), IsNear(0, 0, 0));
    music->FadeInMusic(0.2f);
    EXPECT_THAT(Volumes(), IsNear(0.6, 0.6, 0));
}

TEST_F(Music, CrossesToAListedTrackAndRefusesAnyOther) {
    game.Wait(1);
    // Drops the sounds of the scene's start, so that the list shows only what SetMusic sets off.
    game.SoundsPlayed().clear();
    music->SetMusic(2);
    EXPECT_TRUE(game.Logged("no level track 2"));
    EXPECT_THAT(Volumes(), IsNear(0.6, 0.6, 0));

    music->SetMusic(1);
    // The new track must wait its turn: nothing has started after 0.15 seconds, and music/ending
    // has by 0.25.
    game.Wait(0.15);
    EXPECT_THAT(game.SoundsPlayed(), IsEmpty());
    game.Wait(0.1);
    EXPECT_THAT(game.SoundsPlayed(), ElementsAre("music/ending"));
    EXPECT_TRUE(music->levelMusic->loop);
    EXPECT_THAT(Volumes(), IsNear(0.6, 0.6, 0));
}

TEST_F(Music, SwapsInAnyClipAtTheVolumeAskedFor) {
    const auto clip = Assets::Load<AudioClip>("music/morning");
    // Without the fade back in, the new clip plays on at zero volume. An asked volume of 0 doesn't
    // mean silence but the usual level of 0.6.
    for (const auto& [fadeBackIn, asked, heard] : {std::tuple(true, 0.2f, 0.2f), {false, 0.2f, 0}, {true, 0, 0.6f}}) {
        music->StartRoutine(music->ChangeLevelMusic(clip, 0.5f, fadeBackIn, false, asked));
        game.Wait(1);
        EXPECT_EQ(Volumes().x, heard);
        EXPECT_TRUE(music->GetMusic() == clip && music->levelMusic->IsPlaying());
    }
}

}  // namespace
}  // namespace Brackwood
