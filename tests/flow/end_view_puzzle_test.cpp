/*
 * Plays the end of the demo in a small scene written for the purpose, and checks what it does to
 * the save and which buttons and icons it shows. A shared helper writes the scene, opens it and
 * starts the ending; the tests then wait, tap and look for the result. The save exists when the
 * ending starts, must be gone during it and after the return to the menu, and must come back with
 * the next game.
 */
#include "flow/end_view_puzzle.h"

#include "engine/localisation/localisation.h"
#include "engine/ui/ui_canvas.h"
#include "playthrough/player.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

/// Stands in for a gameplay scene, since only those are saved.
constexpr const char* kScene = "D1M";

// Wide and Narrow start hidden while the icon sets start shown, so the ending has to show some
// parts and hide others. The wide buttons call RestartLevel on the puzzle, which is how the first
// test leaves the scene.
void PlayTheDemosEnd(Player& player) {
    player.WriteScene(kScene, R"(
        - prefab: persistent
        - {prefab: gameplay, with: {startView: /View, track: music/night, secondTrack: music/ending}}
        - name: View
          components:
            - Camera2DView: {}
            - Animator: {enabled: false, states: [{name: Trot}]}
            - PathAnimation: {waypoints: [Far]}
            - EndViewPuzzle:
                isDemo: true
                horseAnimator: .
                carriagePath: .
                BGImage: /End/Back
                continuedText: /End/Text
                wishlistContainerDefault: /End/Wide
                wishlistContainerMobile: /End/Narrow
                socialIconsDefault: /End/Icons
                socialIconsCHDefault: /End/ChineseIcons
                facebookIconDefault: /End/Facebook
                vkIconDefault: /End/Vk
          children:
            - {name: Far, position: [1, 0]}
            - {prefab: pressable, name: Go, with: {calls: [{target: .., call: EndViewPuzzle.StartEndSequence}]}}
        - name: End
          components: [{UICanvas: {sortingOrder: 50}}]
          children:
            - {name: Back, components: [{UIGroup: {alpha: 0}}]}
            - {name: Text, components: [{TextLabel: {raycastTarget: false}}]}
            - {name: Narrow, active: false, components: [{UIGroup: {}}]}
            - name: Wide
              active: false
              components:
                - UIGroup: {}
                - UIImage: {}
                - UIButton: {onClick: [{target: /View, call: EndViewPuzzle.RestartLevel}]}
            - {name: Icons}
            - {name: ChineseIcons}
            - {name: Facebook}
            - {name: Vk}
    )");
    player.OpenScene(kScene);
    // Without a save at the start, finding none later would prove nothing. A failure here returns
    // only from this helper, and the calling test goes on.
    ASSERT_TRUE(Serializer::TryGetSavedSceneName());
    player.Touch("Go");
}

TEST(EndViewPuzzle, TheDemosEndLeavesNoSaveAndTheNextGameIsSavedAgain) {
    Player player;
    PlayTheDemosEnd(player);
    player.Wait(12);
    // This tap comes too early. Had it worked, the scene would have been left during the next
    // wait.
    player.Tap("/End/Wide");
    player.Wait(20);
    // Losing and regaining the focus, after a wait as long as the autosave interval of 20 seconds,
    // gives the game its chances to write a save, and it must take none of them.
    player.SetFocus(false);
    player.SetFocus(true);
    ASSERT_TRUE(player.InScene(kScene)) << "the buttons take no press until they have faded in";
    EXPECT_FALSE(Serializer::TryGetSavedSceneName());
    EXPECT_EQ(player.Get<UIGroup>("/End/Back")->alpha, 1);

    player.Tap("/End/Wide");
    player.WaitUntil([] { return Player::InScene("1-MainMenu"); });
    // The menu gets some time as well, in case a save were written after the scene has changed.
    player.Wait(5);
    EXPECT_FALSE(Serializer::TryGetSavedSceneName());
    // Opening the scene again stands for a new game: the block on saving must have ended with the
    // demo.
    player.OpenScene(kScene);
    EXPECT_TRUE(Serializer::TryGetSavedSceneName());
}

TEST(EndViewPuzzle, ChoosesButtonsByDeviceAndIconsByLanguage) {
    struct Case {
        SimulatedDevice device;
        const char* language;
        std::vector<std::string> shown;
    };
    // Each case differs from the others in what it swaps: a phone takes the narrow buttons,
    // Russian trades Facebook for Vk, and Chinese trades the icon set but keeps Facebook. The last
    // one uses the default device, which gets the wide buttons like the tablet.
    for (const Case& each : {Case{SimulatedDevice::Tablet(), "English", {"Wide", "Icons", "Facebook"}},
                             Case{SimulatedDevice::Phone(), "Russian", {"Narrow", "Icons", "Vk"}},
                             Case{{}, "Chinese (Simplified)", {"Wide", "ChineseIcons", "Facebook"}}}) {
        Player player({.device = each.device});
        player.LoadSceneText("- prefab: persistent");
        // Set before the ending is played, because the icons are checked as soon as the ending has
        // been started.
        Localisation::SetLanguage(each.language);
        PlayTheDemosEnd(player);
        for (const std::string part : {"Wide", "Narrow", "Icons", "ChineseIcons", "Facebook", "Vk"}) {
            // All six parts are checked in every case, so one that is wrongly left visible fails
            // as surely as one that is missing.
            EXPECT_EQ(player.IsShown("/End/" + part), std::ranges::count(each.shown, part) > 0)
                << each.language << part;
        }
    }
}

}  // namespace
}  // namespace Brackwood
