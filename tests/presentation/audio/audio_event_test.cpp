/*
 * Checks how audio events reach an audio source: which clips play, how loud, after what delay and
 * when they end. Most tests load a small scene with an AudioSource beside the component under
 * test, let game time pass, and then read the source's volume or the list of sounds the game has
 * played.
 */
#include "presentation/audio/audio_event.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/audio/fade_out_audio.h"
#include "presentation/audio/looping_audio_event_player.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

class AudioEvents : public testing::Test {
protected:
    // The text is spliced into the object's component list after the AudioSource, so it must be
    // one or more comma-separated entries without outer brackets.
    Ref<AudioSource> LoadSourceWith(const std::string& components) {
        game.LoadSceneText("[{name: Sound, components: [AudioSource: {}, " + components + "]}]");
        return game.Get<AudioSource>();
    }

    TestGame game;
};

TEST_F(AudioEvents, EveryEffectAndVoiceHasAnEvent) {
    std::vector<std::string> named;
    for (const auto& event : Assets::LoadAll<SimpleAudioEvent>()) {
        // Rebuilds the path as the folder listing gives it: a clip named effects/tin becomes
        // audio/effects/tin.ogg.
        for (const auto& clip : event->clips) named.push_back("audio/" + clip->Name() + ".ogg");
    }
    for (const char* folder : {"audio/effects", "audio/voices"}) {
        for (const auto& file : Assets::List(folder, ".ogg")) EXPECT_GT(std::ranges::count(named, file), 0) << file;
    }
}

TEST_F(AudioEvents, AnOverrideSetsTheVolumeUnlessThereIsAFade) {
    const auto source =
        LoadSourceWith("AudioEventPlayer: {myAudioEvent: {SimpleAudioEvent: {clips: [effects/alarm], volume: 0.8}}}");
    const auto player = game.Get<AudioEventPlayer>();
    player->PlayInteractionAudio(0.5f);
    EXPECT_EQ(source->volume, 0.5f);

    // With a fade the sound starts silent and climbs to the event's own volume of 0.8, and the 0.5
    // passed in no longer counts.
    player->fadeDuration = 1;
    player->PlayInteractionAudio(0.5f);
    EXPECT_EQ(source->volume, 0);
    game.Wait(1.1);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(AudioEvents, ASoundWrittenInPlaceIsMadeOnceHoweverOftenItsSceneIsRead) {
    const std::string scene =
        "[{name: A, components: [AudioEventPlayer: {myAudioEvent: {SimpleAudioEvent: {clips: [effects/alarm]}}}]},"
        " {name: B, components: [AudioEventPlayer: {myAudioEvent: {SimpleAudioEvent: {clips: [effects/tin]}}}]}]";
    game.LoadSceneText(scene);
    // Counted after the first load, so the three loads below must add no event at all. The pointer
    // check then shows that A gets the very same event back.
    const auto made = Assets::Loaded<SimpleAudioEvent>().size();
    const AudioEvent* first = game.Get<AudioEventPlayer>("A")->myAudioEvent.Get();
    EXPECT_NE(first, game.Get<AudioEventPlayer>("B")->myAudioEvent.Get());
    for (int load = 0; load < 3; ++load) game.LoadSceneText(scene);
    EXPECT_EQ(Assets::Loaded<SimpleAudioEvent>().size(), made);
    EXPECT_EQ(game.Get<AudioEventPlayer>("A")->myAudioEvent.Get(), first);
}

TEST_F(AudioEvents, ChanceAndWeightsDecideWhatPlays) {
    LoadSourceWith(
        "AudioEventPlayer: {chanceToTrigger: 0.5, myAudioEvent: "
        "{CompositeAudioEvent: {Entries: [{Event: tin, Weight: 1}, {Event: thud, Weight: 3}]}}}");
    // Half of 800 tries should play, about 400, and the weights 1 and 3 split them into 100 and
    // 300. The tolerances are more than three standard deviations wide, so chance alone rarely
    // fails the test.
    for (int time = 0; time < 800; ++time) {
        game.Get<AudioEventPlayer>()->PlayInteractionAudio();
        game.Get<AudioSource>()->Stop();
    }
    EXPECT_NEAR(std::ranges::count(game.SoundsPlayed(), "effects/tin"), 100, 35);
    EXPECT_NEAR(std::ranges::count(game.SoundsPlayed(), "effects/thud"), 300, 50);
}

TEST_F(AudioEvents, TheBroomRepeatsItsDelayedSound) {
    LoadSourceWith("AudioEventPlayer: {myAudioEvent: sweep, audioDelay: 0.5}, BroomAudioPlayer: {}");
    game.Wait(2.3);
    EXPECT_EQ(game.SoundsPlayed().size(), 1);
    game.Wait(0.4);
    EXPECT_EQ(game.SoundsPlayed().size(), 2);
}

TEST_F(AudioEvents, AViewChangeCutsASoundOff) {
    game.LoadScene("Parlour");
    game.Find("Fire")->SetActive(true);
    game.Wait(7);
    // Guards the last check, which a fire that had never sounded would also pass.
    EXPECT_TRUE(game.Get<AudioSource>("Fire")->IsPlaying());
    game.Tap("LeftArrow");
    game.Wait(1.5);
    EXPECT_FALSE(game.Get<AudioSource>("Fire")->IsPlaying());
}

TEST_F(AudioEvents, ALoopIsHeardOnlyWhileItsValueMoves) {
    const auto source = LoadSourceWith("LoopingAudioEventPlayer: {myAudioEvent: quillLoop, myAudioSource: .}");
    const auto player = game.Get<LoopingAudioEventPlayer>();
    player->StartLoopingAudio();
    // The value moves by 0.05 a frame, which brings the volume to about 0.5. Once the updates
    // cease the loop falls silent but keeps playing, and only StopLoopingAudio ends it.
    for (int frame = 0; frame < 20; ++frame) {
        player->UpdateAudioSource({}, 0.05f * static_cast<float>(frame));
        game.Step();
    }
    EXPECT_NEAR(source->volume, 0.5f, 0.01f);
    game.Wait(3);
    EXPECT_LT(source->volume, 0.01f);
    EXPECT_TRUE(source->IsPlaying());
    player->StopLoopingAudio();
    game.Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioEvents, AFadeOutEndsByStoppingTheSource) {
    const auto source = LoadSourceWith("FadeOutAudio: {}");
    Assets::Load<AudioEvent>("revival")->PlayVolume(source, 0, 0.8f);
    game.Get<FadeOutAudio>()->FadeOutAudioOverTime(2);
    // Halfway through the two-second fade, half of the starting 0.8 is left. At 2.1 seconds the
    // source must have stopped, not just gone quiet.
    game.Wait(1);
    EXPECT_NEAR(source->volume, 0.4f, 0.02f);
    game.Wait(1.1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Brackwood
