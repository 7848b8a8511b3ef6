#pragma once

#include <gmock/gmock.h>

#include "engine/ui/text_label.h"
#include "support/test_game.h"

namespace Brackwood {

/// The game's own front and menu, with a plain room in the place of the intro and of one saved chapter. All of the
/// room's left half is a hotspot, and its right half a thing that knocks.
class MenuGame : public TestGame {
public:
    explicit MenuGame(const Simulation& settings = {}) : TestGame(settings) {
        for (const char* scene : {"D1_Intro", "D1M"}) {
            WriteScene(scene, R"(
                - prefab: persistent
                - {prefab: gameplay, with: {startView: /Hall, track: music/morning, ambience: ambience/house}}
                - name: Hall
                  components: [Camera2DView: {}]
                  children:
                    - {name: Walls, art: fixtures/bedroom#room}
                    - prefab: hotspot
                      name: Doorway
                      position: [-3, 0]
                      with: {to: /Closet}
                      components: [BoxCollider: {size: [6, 6, 0.1]}]
                    - prefab: pressable
                      name: Panelling
                      position: [3, 0]
                      with: {sound: knock}
                      components: [BoxCollider: {size: [6, 6, 0.1]}]
                - {name: Closet, position: [40, 0, 0], components: [Camera2DView: {downView: /Hall}]}
            )");
        }
    }

    void EnterRoom() {
        LoadScene("D1M");
        Wait(1);
    }

    /// Taps, and waits for any page or popup to settle.
    void Choose(const Spot& spot) {
        Tap(spot);
        Wait(0.35);
    }

    /// Something on the page or popup that shows.
    static Ref<SceneObject> On(const std::string& page, const std::string& path) {
        return &*Find(page)->FindChild(path);
    }

    static std::string TextOf(const Ref<SceneObject>& object) {
        return object->GetComponentInChildren<TextLabel>()->Text();
    }

    void ChooseLanguage(const std::string& page, const char* language) {
        Choose(On(page, "Language/Plate"));
        Choose(On("LanguagePopup", language));
    }
};

}  // namespace Brackwood
