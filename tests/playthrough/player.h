#pragma once

#include <optional>
#include <span>

#include "engine/audio/audio_group.h"
#include "support/test_game.h"

namespace Brackwood {

class Camera2DView;
class ItemDefinitionSO;

/// Plays the game by presses, drags and waiting alone. See docs/testing.md.
///
/// A `thing` is an object's name or path. Each verb waits until the game takes input, walks to the view that the thing
/// is in, pans to it and presses a point where nothing covers it. What cannot be done throws, and says why.
class Player : public TestGame {
public:
    using TestGame::TestGame;

    // Getting into the game.

    /// Goes straight to a scene, as the developers' level select would.
    void OpenScene(const std::string& name);
    /// Boots, and presses the start screen's button.
    void BeginNewGame();
    /// Starts the application afresh with this save on the disk, and continues from the start screen.
    void ContinueFrom(const std::string& save);

    // Verbs.

    /// By arrows and hotspots, the shortest way that is open.
    void WalkTo(const std::string& view);
    void Touch(const std::string& thing);
    /// A button on a canvas, as soon as it can be pressed.
    void PressButton(const std::string& name);
    /// Touches a pick-up and waits until it is in the inventory.
    void Take(const std::string& thing);
    /// Drags an item out of the inventory and drops it on a place.
    void Use(const std::string& item, const std::string& place);
    /// One touch, and all that is said after it.
    void Talk(const std::string& talker);
    /// Talks until the talker has nothing new to say.
    void TalkThrough(const std::string& talker);
    /// Drags by world units.
    void Slide(const std::string& thing, Vec2 travel, double seconds = 0.4);
    /// Drags until the thing's own position is over the target's.
    void SlideTo(const std::string& thing, const std::string& target, double seconds = 0.4);
    /// Drags round the thing's position, anticlockwise when positive.
    void Turn(const std::string& thing, float degrees);

    /// For a gesture of one's own: goes to the thing and answers where it can be pressed.
    Vec2 Reach(const std::string& thing);
    /// The same for a carried item's slot.
    Vec2 ReachItem(const std::string& item);
    /// Until no cutscene, card, load or change of view is running.
    void WaitForControl();
    void WaitForSilence();

    /// Leaves a picture of the screen as it is, when pictures are being taken.
    void Look(const std::string& caption);
    /// Needs `.graphics = true`. Empties the folder.
    void TakePicturesInto(const std::filesystem::path& folder);

    // What a player can tell, for the done-tests.

    static bool InScene(const std::string& name);
    static bool InView(const std::string& view);
    static bool Holds(const std::string& item);
    static int StateOf(const std::string& item);
    /// Whether the item is in the named state or a later one.
    static bool Reached(const std::string& item, const std::string& state);
    static bool HasControl();
    /// The slider that governs the clip, while something plays it where it can be heard.
    static std::optional<AudioGroup> HeardIn(const std::string& clip);

private:
    void WalkTo(const Ref<Camera2DView>& goal);
    /// Goes to the object's view and brings it on screen. Nothing when no part of it can be pressed.
    std::optional<Vec2> Approach(const Ref<SceneObject>& object);
    void PanTo(const Ref<SceneObject>& object);
    void DragAndHold(Vec2 from, Vec2 to, double seconds);
    void TapAndPause(const Spot& spot);
    void BootToStartScreen();

    std::filesystem::path pictureFolder;
    int picturesTaken = 0;
};

/// A prop or a shut door, and what moves when it is pressed, if not itself.
struct Press {
    const char* thing;
    const char* answer = nullptr;
};

/// Whether each press shows with the sound off: something must move within half a second.
void ExpectEachPressMoves(Player& player, std::span<const Press> presses);

}  // namespace Brackwood
