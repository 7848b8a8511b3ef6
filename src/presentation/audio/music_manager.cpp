/*
 * Moves the scene between level music, ambient sound and menu music by fading the volumes of three
 * sources. StartTrack puts a clip on a source and fades it in from silence, while FadeRoom moves
 * the level and ambient volumes together. The menu's events, hooked up in OnStart, trade the
 * room's sound for the menu's; only volumes change there, so no track is restarted. SetMusic and
 * ChangeLevelMusic can both fade the level source down before they give it another clip.
 */
#include "presentation/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "menus/menu_controller.h"

namespace Brackwood {
namespace {

constexpr float kFadeSeconds = 0.2f;

Tween FadeVolume(const Ref<AudioSource>& source, float volume, float seconds) {
    return Tweens::Float(source, source->volume, volume, seconds);
}

}  // namespace

void AudioDataStruct::Describe(Type<AudioDataStruct>& type) {
    using Self = AudioDataStruct;
    type.Field("MusicClip", &Self::MusicClip).Field("IsLooping", &Self::IsLooping);
}

void MusicManager::Describe(Type<MusicManager>& type) {
    using Self = MusicManager;
    type.Required("menuMusic", &Self::menuMusic)
        .Required("levelMusic", &Self::levelMusic)
        .Required("ambientSound", &Self::ambientSound)
        .Field("baseVolume", &Self::baseVolume)
        .Field("baseAmbientVolume", &Self::baseAmbientVolume)
        .Field("baseSettingsVolume", &Self::baseSettingsVolume)
        .Field("possibleLevelMusic", &Self::possibleLevelMusic)
        .Field("possibleAmbientMusic", &Self::possibleAmbientMusic)
        .Field("playMusicOnStart", &Self::playMusicOnStart)
        .Field("playAmbientOnStart", &Self::playAmbientOnStart)
        .Operation("MenuOpened", &Self::MenuOpened)
        .Operation("MenuClosed", &Self::MenuClosed)
        .Operation("FadeOutMusic", &Self::FadeOutMusic)
        .Operation("FadeInMusic", &Self::FadeInMusic)
        .Operation("StartInitialMusic", &Self::StartInitialMusic)
        .Operation("SetMusic", &Self::SetMusic)
        .Operation("ChangeLevelMusic", &Self::StartChangeLevelMusic);
}

void MusicManager::OnCreate() {
    instance = this;
}

void MusicManager::OnStart() {
    // The search takes in inactive objects, so a menu that is still hidden when the scene starts
    // is found too. A scene without one just gets no menu fades.
    if (const auto menu = World::FindFirst<MenuController>(Include::Inactive)) {
        menu->onMenuOpened.Add(this, &MusicManager::MenuOpened);
        menu->onMenuClosed.Add(this, &MusicManager::MenuClosed);
    }
    menuMusic->volume = 0;
    if (playMusicOnStart && !possibleLevelMusic.empty()) StartTrack(possibleLevelMusic[0], levelMusic, kFadeSeconds);
    if (playAmbientOnStart && !possibleAmbientMusic.empty())
        StartTrack(possibleAmbientMusic[0], ambientSound, kFadeSeconds);
}

void MusicManager::MenuOpened() {
    // FadeRoom comes first because it kills the tweens on menuMusic; called second, it would end
    // the fade started here.
    FadeRoom(0, 0, kFadeSeconds);
    FadeVolume(menuMusic, baseSettingsVolume, kFadeSeconds);
}

void MusicManager::MenuClosed() {
    FadeRoom(baseVolume, baseAmbientVolume, kFadeSeconds);
    FadeVolume(menuMusic, 0, kFadeSeconds);
}

void MusicManager::FadeOutMusic(float fadeDuration) {
    FadeRoom(0, 0, fadeDuration);
}

void MusicManager::FadeInMusic(float fadeDuration) {
    FadeRoom(baseVolume, baseVolume, fadeDuration);
}

void MusicManager::StartInitialMusic(float delay) {
    if (HasLevelTrack(0)) StartTrack(possibleLevelMusic[0], levelMusic, delay);
}

void MusicManager::SetMusic(int index) {
    if (!HasLevelTrack(index)) return;
    // The track is captured by value, since the callback may run after the fade, when the list
    // could have changed.
    const auto start = [this, track = possibleLevelMusic[index]] { StartTrack(track, levelMusic, kFadeSeconds); };
    if (!levelMusic->IsPlaying()) return start();
    FadeVolume(levelMusic, 0, kFadeSeconds).OnComplete(this, start);
}

Ref<AudioClip> MusicManager::GetMusic() const {
    return levelMusic->Clip();
}

Routine MusicManager::ChangeLevelMusic(Ref<AudioClip> newClip, float fadeOut, bool fadeBackIn, bool /*tempMusic*/,
                                       float overrideVolume) {
    if (fadeOut > 0) {
        Tweens::Kill(levelMusic);
        FadeVolume(levelMusic, 0, fadeOut);
    }
    // The clip is changed only once the fade has had its time. Without fadeBackIn the routine ends
    // after that and leaves the volume where it is.
    co_await Seconds(fadeOut);
    levelMusic->SetClip(newClip);
    if (!fadeBackIn) co_return;
    if (!levelMusic->IsPlaying()) levelMusic->Play();
    // The way up takes as long as the way down: with a fadeOut of 0.5 the whole change lasts about
    // a second.
    FadeVolume(levelMusic, overrideVolume == 0 ? baseVolume : overrideVolume, fadeOut);
}

void MusicManager::StartChangeLevelMusic(Ref<AudioClip> newClip, float fadeOut, bool fadeBackIn, bool tempMusic,
                                         float overrideVolume) {
    StartRoutine(ChangeLevelMusic(newClip, fadeOut, fadeBackIn, tempMusic, overrideVolume));
}

bool MusicManager::HasLevelTrack(int index) const {
    // std::ssize gives a signed length, so the comparison with index stays signed; an empty list
    // refuses index 0 too.
    if (index >= 0 && index < std::ssize(possibleLevelMusic)) return true;
    Log::Warning("[MusicManager] There is no level track {} in a list of {}", index, possibleLevelMusic.size());
    return false;
}

void MusicManager::StartTrack(const AudioDataStruct& track, const Ref<AudioSource>& source, float fadeSeconds) const {
    source->Stop();
    source->SetClip(track.MusicClip);
    source->loop = track.IsLooping;
    // The volume is 0 before Play, so the new track is not heard at the old level, and the fade
    // then starts from silence.
    source->volume = 0;
    source->Play();
    FadeVolume(source, baseVolume, fadeSeconds);
}

void MusicManager::FadeRoom(float level, float ambient, float seconds) const {
    Tweens::Kill(levelMusic);
    Tweens::Kill(menuMusic);
    FadeVolume(levelMusic, level, seconds);
    FadeVolume(ambientSound, ambient, seconds);
}

}  // namespace Brackwood
