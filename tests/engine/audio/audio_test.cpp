/*
 * Plays a generated two-second tone through an audio source and checks both what the source
 * reports and what reaches the mix. The playback tests run with and without mixing, while the mix
 * tests record the output and measure its loudness and pitch. Since the halves of the tone differ
 * by an octave, a measured frequency also tells which part of the clip is sounding. A last test
 * opens the game's own sound files.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <numbers>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

constexpr float kToneHertz = 440;
// Well below full scale, so that a mix at twice the gain peaks near 0.5 and does not clip.
constexpr float kToneAmplitude = 0.25f;
/// Longer than a stream decodes ahead.
constexpr float kToneSeconds = 2;

/// A mono tone that is an octave higher in its second half.
std::string EncodeTone(const std::filesystem::path& scratchFile) {
    SF_INFO format{.samplerate = 44100, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::vector<float> samples(static_cast<size_t>(kToneSeconds * format.samplerate));
    for (size_t index = 0; index < samples.size(); ++index) {
        // Both frequencies complete whole cycles in the first second, so the change of pitch at
        // sample 44100 makes no jump in the wave.
        const double hertz = index < samples.size() / 2 ? kToneHertz : 2 * kToneHertz;
        samples[index] = kToneAmplitude * std::sin(2 * std::numbers::pi * hertz * index / format.samplerate);
    }
    SNDFILE* file = sf_open(scratchFile.c_str(), SFM_WRITE, &format);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing writes out the rest of the file, so it has to come before the file is read back.
    sf_close(file);
    return Files::ReadText(scratchFile, 1 << 26);
}

class SoundTest : public testing::Test {
protected:
    explicit SoundTest(SoundOutput output) : game({.sound = output}) {
        // The clip must exist before the scene that names it is loaded.
        game.WriteAsset("audio/tone.ogg", EncodeTone(game.DataFolder() / "tone.ogg"));
        game.LoadSceneText(R"(
            - name: Speaker
              components:
                - AudioSource: {clip: tone, group: Music}
        )");
        source = game.Get<AudioSource>();
    }

    TestGame game;
    Ref<AudioSource> source;
};

/// What a source reports must not depend on whether anything is mixed.
class Playback : public testing::WithParamInterface<SoundOutput>, public SoundTest {
protected:
    Playback() : SoundTest(GetParam()) {}

    // Returns how long the wait took, which is the playing time that was left.
    double SecondsUntilSilent() {
        return game.WaitUntil([&] { return !source->IsPlaying(); });
    }
};

// With game time stopped, 0.25 s at pitch 2 still moves the position to 0.5. The remaining 1.5 s
// of the clip then take 0.75 s.
TEST_P(Playback, RunsOnRealTimeAtItsPitch) {
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();

    game.Wait(0.25);

    EXPECT_NEAR(source->Position(), 0.5, 0.01);
    EXPECT_NEAR(SecondsUntilSilent(), 0.75, 0.05);
    EXPECT_THAT(game.SoundsPlayed(), testing::ElementsAre("tone"));
}

// From 1.5, three seconds lead to 4.5, which is 0.5 after two wraps of the two-second clip.
// Without the loop, 1.5 s remain.
TEST_P(Playback, LoopsFromAPositionUntilTheLoopIsSwitchedOff) {
    source->loop = true;
    source->Play();
    source->SetPosition(1.5);

    game.Wait(3);
    EXPECT_NEAR(source->Position(), 0.5, 0.01);

    source->loop = false;
    EXPECT_NEAR(SecondsUntilSilent(), 1.5, 0.05);
}

TEST_P(Playback, HidingStopsItAndKeepsItSilent) {
    source->Play();
    source->PlayOneShot(source->Clip());
    game.Step();

    source->Owner()->SetActive(false);
    // Playing while hidden has no effect, not even a delayed one once the object is shown again.
    source->Play();
    source->Owner()->SetActive(true);

    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(Playback, ADamagedFileIsReportedOnceAndTheGameGoesOn) {
    game.WriteAsset("audio/broken.ogg", "OggS and then nonsense");
    source->SetClip(Assets::Load<AudioClip>("broken"));

    // The second attempt fails as the first did but must not add another line to the log.
    for (int attempt = 0; attempt < 2; ++attempt) {
        source->Play();
        game.Step();
        EXPECT_FALSE(source->IsPlaying());
    }

    EXPECT_TRUE(game.Logged("audio/broken.ogg"));
    EXPECT_EQ(game.LogLines().size(), 1U);
}

// Names the two runs Silent and Mixed in the test report.
INSTANTIATE_TEST_SUITE_P(Audio, Playback, testing::Values(SoundOutput::None, SoundOutput::Recorded),
                         [](const auto& test) { return test.param == SoundOutput::None ? "Silent" : "Mixed"; });

class Mix : public SoundTest {
protected:
    struct Heard {
        float gain = 0;  ///< Against the tone in its file.
        float hertz = 0;
    };

    Mix() : SoundTest(SoundOutput::Recorded) {}

    /// Lets a change settle for 0.05 s and then measures 0.2 s of the left channel.
    Heard Listen() {
        constexpr float kSeconds = 0.2f;
        game.Wait(0.05);
        // Throws away what was recorded while the change settled.
        Service<AudioSystem>().TakeRecording();
        game.Wait(kSeconds);
        const std::vector<float> mix = Service<AudioSystem>().TakeRecording();

        float energy = 0;
        int risings = 0;
        // The mix interleaves left and right, so the left channel is every second sample. Starting
        // at 2 leaves a previous left sample to compare with.
        for (size_t left = 2; left < mix.size(); left += 2) {
            energy += mix[left] * mix[left];
            // A sine rises through zero once per cycle.
            risings += mix[left - 2] < 0 && mix[left] >= 0;
        }
        // Half of the samples are left ones, so their mean square is 2 * energy / size. A sine's
        // amplitude is the root of twice its mean square, hence the 4. At 440 Hz, 0.2 s hold about
        // 88 risings, and one more or less shifts the result by 5 Hz, within the tests' tolerance
        // of 10.
        return {std::sqrt(4 * energy / mix.size()) / kToneAmplitude, risings / kSeconds};
    }

    Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("GameMixer");
};

// Levels are in decibels and add up along the way to the output: -6 and -6 make -12, a gain of
// about 0.25. Volume is clamped to 0 to 1, and the effects level does not touch a source in the
// Music group.
TEST_F(Mix, FollowsVolumeAndLevels) {
    struct Case {
        float volume, master, music, sfx, gain;
    };
    // Ten cases of 0.25 s outlast the two-second tone.
    source->loop = true;
    source->Play();
    for (const Case& test : std::initializer_list<Case>{{1, 0, 0, 0, 1},
                                                        {0.5f, 0, 0, 0, 0.5f},
                                                        {-1, 0, 0, 0, 0},
                                                        {3, 0, 0, 0, 1},
                                                        {1, 0, -20, 0, 0.1f},
                                                        {1, -6, -6, 0, 0.25f},
                                                        {1, 0, 6, 0, 2},
                                                        {1, 0, 0, -80, 1},
                                                        {1, -80, 0, 0, 0},
                                                        {1, 0, -INFINITY, 0, 0}}) {
        source->volume = test.volume;
        mixer->SetLevel("MasterVolume", test.master);
        mixer->SetLevel("MusicVolume", test.music);
        mixer->SetLevel("SfxVolume", test.sfx);
        // The tolerance is relative, so an expected gain of 0 demands exact silence. A level of
        // -80 must therefore mute, not merely attenuate.
        EXPECT_NEAR(Listen().gain, test.gain, 0.05f * test.gain)
            << fmt::format("volume {}, levels {} {} {}", test.volume, test.master, test.music, test.sfx);
    }
    // The last case set minus infinity, which is stored as the lowest level.
    EXPECT_EQ(mixer->Level("MusicVolume"), -80);
    EXPECT_EQ(mixer->Level("Unknown"), std::nullopt);
}

TEST_F(Mix, FollowsPitchPositionAndTheLoop) {
    source->loop = true;
    source->Play();
    EXPECT_NEAR(Listen().hertz, kToneHertz, 10);

    // The position goes from 0.25 to about 0.63 during this measurement, still within the lower
    // half of the tone.
    source->pitch = 1.5f;
    EXPECT_NEAR(Listen().hertz, 1.5f * kToneHertz, 10);

    source->pitch = 1;
    // After settling, this measures from 1.8 to the end at 2, in the high half. The next
    // measurement has wrapped around and hears the low half again.
    source->SetPosition(1.75f);
    EXPECT_NEAR(Listen().hertz, 2 * kToneHertz, 10);
    EXPECT_NEAR(Listen().hertz, kToneHertz, 10);
}

TEST_F(Mix, GoesOnAfterAFrameLongerThanItDecodesAhead) {
    source->loop = true;
    source->Play();

    // One frame of five seconds uses up all that was decoded, and the stream has to recover from
    // that.
    game.StepLong(5);

    EXPECT_NEAR(Listen().gain, 1, 0.05);
}

TEST_F(Mix, AClipPlayedOnceOutlivesItsSceneAndObeysTheEffectsLevel) {
    mixer->SetLevel("SfxVolume", -20);
    source->Play();
    PlayClipOnce(source->Clip());

    // Loading ends the source along with its scene. If it still sounded at its full level, the
    // gain would be far above the 0.1 that -20 decibels leave of the single clip.
    game.LoadSceneText("- name: Elsewhere");

    EXPECT_NEAR(Listen().gain, 0.1, 0.005);
    game.Wait(kToneSeconds);
    EXPECT_EQ(Listen().gain, 0);
}

TEST(Sounds, EveryFileOfTheGameOpens) {
    TestGame game;
    for (const std::filesystem::path path : Assets::List("audio", ".ogg")) {
        // Assets are loaded by their path below `audio`, without the extension.
        const std::string name = path.lexically_relative("audio").replace_extension();
        EXPECT_GT(Assets::Load<AudioClip>(name)->Length(), 0) << name;
    }
}

}  // namespace
}  // namespace Brackwood
