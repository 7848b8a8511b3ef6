#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioClip;
class AudioSource;

/// One track of music or ambience.
struct AudioDataStruct {
    static void Describe(Type<AudioDataStruct>& type);

    Ref<AudioClip> MusicClip;
    bool IsLooping = false;
};

/// A scene's music and ambient bed, which give way to the menu's music while the menu is open.
class MusicManager : public Component {
public:
    static void Describe(Type<MusicManager>& type);
    static inline Ref<MusicManager> instance;

    void MenuOpened();
    void MenuClosed();
    void FadeOutMusic(float fadeDuration);
    void FadeInMusic(float fadeDuration);
    /// Starts the first level track at once; `delay` is the length of its fade.
    void StartInitialMusic(float delay);
    /// Crosses to another of the level tracks.
    void SetMusic(int index);
    Ref<AudioClip> GetMusic() const;
    /// An `overrideVolume` of 0 stands for the base volume. `tempMusic` has no effect.
    Routine ChangeLevelMusic(Ref<AudioClip> newClip, float fadeOut, bool fadeBackIn, bool tempMusic,
                             float overrideVolume);

    /// Already playing, and silent until the menu opens.
    Ref<AudioSource> menuMusic;
    Ref<AudioSource> levelMusic;
    Ref<AudioSource> ambientSound;
    float baseVolume = 0;
    /// The ambient volume once the menu has been closed; until then it is `baseVolume`.
    float baseAmbientVolume = 0;
    float baseSettingsVolume = 0.6f;
    std::vector<AudioDataStruct> possibleLevelMusic;
    std::vector<AudioDataStruct> possibleAmbientMusic;
    bool playMusicOnStart = false;
    bool playAmbientOnStart = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void StartChangeLevelMusic(Ref<AudioClip> newClip, float fadeOut, bool fadeBackIn, bool tempMusic,
                               float overrideVolume);
    bool HasLevelTrack(int index) const;
    void StartTrack(const AudioDataStruct& track, const Ref<AudioSource>& source, float fadeSeconds) const;
    void FadeRoom(float level, float ambient, float seconds) const;
};

}  // namespace Brackwood
