#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/platform/simulated_platform.h"

namespace Brackwood {

class Picture;
class TypeRegistry;

/// A place on the screen: a point in pixels, or the middle of an object in the world or on a canvas.
class Spot {
public:
    Spot(Vec2 pixels) : point(pixels) {}
    Spot(float x, float y) : point(x, y) {}
    Spot(const char* pathOrName);
    Spot(const std::string& pathOrName) : Spot(pathOrName.c_str()) {}
    Spot(const Ref<SceneObject>& object);
    template <std::derived_from<Component> T>
    Spot(const Ref<T>& component) : Spot(Ref<SceneObject>(component->Owner())) {}

    /// Where the main camera shows a point of the world.
    static Spot InWorld(Vec3 position);
    /// 0..1 of the screen, from the bottom left.
    static Spot OnScreen(float x, float y);

    Spot operator+(Vec2 pixels) const { return point + pixels; }

    Vec2 point;
};

/// The real application on a simulated machine, driven as a player would. See docs/testing.md.
///
/// What cannot be done (no such object, a faulty scene) throws, which fails the test with the reason. So does any
/// warning or error in the log that the test has not asked about with `Logged`.
class TestGame {
public:
    /// `TestGame game({.device = SimulatedDevice::Phone(), .frameRate = 30, .graphics = true});`
    explicit TestGame(const Simulation& settings = {});
    ~TestGame();

    // Setting up.

    /// Adds types beside the game's own, now and after each restart.
    void Register(const std::function<void(TypeRegistry&)>& registerTypes);
    /// Writes a file such as "items/test.yaml" into a root that hides the fixtures and the game's assets.
    /// Data assets and the build list are read once, so write them before loading the first scene.
    void WriteAsset(const std::string& path, std::string_view content);
    /// Writes a scene for the game to load later. The text may be indented as a whole, here and in `WriteAsset`.
    void WriteScene(const std::string& name, std::string_view yaml);

    /// Each loads a scene and runs its first frame. `Start` loads the one that the real game begins with.
    void Start();
    void LoadScene(const std::string& name);
    void LoadSceneText(std::string_view yaml, const std::string& name = "Test");

    /// Quits, and starts afresh with no scene. The data folder and the written assets stay.
    void Restart();
    /// The same, but the game is not told that it is ending.
    void RestartAfterCrash();
    bool HasQuit() const;
    const std::filesystem::path& DataFolder() const;

    // Finding things. Hidden objects are found too, when no shown one has the name.

    static Ref<SceneObject> Find(std::string_view pathOrName);
    template <class T>
    static Ref<T> Get(std::string_view pathOrName) {
        return &*Find(pathOrName)->GetComponent<T>();
    }
    /// The first component of a type.
    template <class T>
    static Ref<T> Get() {
        const Ref<T> shown = World::FindFirst<T>();
        return shown ? shown : &*World::FindFirst<T>(Include::Inactive);
    }
    static bool IsShown(std::string_view pathOrName);

    // Time.

    void Step(int frames = 1);
    /// One frame that takes this long.
    void StepLong(double seconds);
    /// As many frames as come nearest to these real seconds.
    void Wait(double seconds);
    /// Steps until the condition holds and answers how many seconds that took. Throws when they run out.
    double WaitUntil(const std::function<bool()>& condition, double mostSeconds = 30,
                     std::source_location caller = std::source_location::current());
    Event<>& FrameEnded();

    // The mouse on a desktop, a finger on a handheld. Each change takes one frame.

    void Press(const Spot& spot);
    /// Hovers, or drags while pressed; in even steps when given time.
    void MoveTo(const Spot& spot, double seconds = 0);
    void Release();
    void Tap(const Spot& spot);
    void Drag(const Spot& from, const Spot& to, double seconds = 0.3);
    /// Negative is towards the player.
    void Scroll(float notches);

    // Keys and the window. Each change takes one frame.

    void KeyDown(Key key);
    void KeyUp(Key key);
    void PressKey(Key key);
    void TypeText(const std::string& text);
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void Resize(int width, int height);

    // What came out.

    /// Both need `.graphics = true`. Frames are drawn only for these, unless `Machine().SetWantsPicture(true)`.
    Picture Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);
    /// The names of the clips that have been started, oldest first.
    std::vector<std::string>& SoundsPlayed();
    const std::vector<std::string>& OpenedUrls() const;

    /// Whether a line with this text in it has been logged since the last `ClearLog`. Such lines fail no test.
    testing::AssertionResult Logged(std::string_view text);
    /// Every line, of any level, since the last `ClearLog`.
    std::vector<std::string> LogLines() const;
    /// The warnings and errors that would fail the test, so far.
    std::vector<std::string> UnexpectedLines() const;
    void ClearLog();

    /// For posting raw events, such as a second finger.
    SimulatedPlatform& Machine();

private:
    struct Parts;

    void Launch();
    void Send(PlatformEvent event);
    void SendPointer(RawPointer::Action action, Vec2 point);
    int FramesIn(double seconds);

    std::unique_ptr<Parts> parts;
};

}  // namespace Brackwood
