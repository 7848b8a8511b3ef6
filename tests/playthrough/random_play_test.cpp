#include <algorithm>
#include <deque>
#include <fstream>
#include <random>

#include <fmt/ranges.h>

#include "devtools/debug_menu_manager.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"
#include "interaction/interactables/ui_interactable.h"
#include "menus/menu_controller.h"
#include "playthrough/chapters.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

/// Game seconds of random play for each seed, and the number of seeds, in a normal run.
constexpr double kShortSeconds = 30;
constexpr int kShortSeeds = 3;
/// Kept for the message when something goes wrong.
constexpr size_t kTrailLength = 24;

/// Window sizes of a desktop, a phone, a tablet and a large monitor.
constexpr PixelSize kSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {1920, 1080}};

/// Presses that end the story rather than play it: starting over, and the testers' jumps, forced states and replays,
/// which force states too. A report of a bug needs the testers' own service.
constexpr const char* kOutOfBounds[] = {"ResetPopup", "LevelsSheet", "ItemsSheet", "ReplayButtons", "BugSubmit"};

/// For a long run, `BRACKWOOD_RANDOM_PLAY_MINUTES` and `BRACKWOOD_RANDOM_PLAY_SEEDS` in the environment.
double PlaySeconds() {
    const char* minutes = std::getenv("BRACKWOOD_RANDOM_PLAY_MINUTES");
    return minutes ? std::stod(minutes) * 60 : kShortSeconds;
}

int SeedCount() {
    const char* seeds = std::getenv("BRACKWOOD_RANDOM_PLAY_SEEDS");
    return seeds ? std::stoi(seeds) : kShortSeeds;
}

bool IsOutOfBounds(Vec2 point) {
    std::vector<UIHit> hits;
    UI::Raycast(point, hits);
    for (const UIHit& hit : hits) {
        for (Ref<SceneObject> object = hit.object; object; object = object->Parent()) {
            if (std::ranges::count(kOutOfBounds, object->Name())) return true;
        }
    }
    return false;
}

/// Someone who presses, drags, scrolls and types at random, opens the menus, leaves, pauses and resizes the window, on
/// a machine that stalls now and then. After a quit from the menu, or the rare kill, they continue, as a player would.
class RandomPlayer : public Object {
public:
    RandomPlayer(Player& player, std::uint32_t seed) : player(player), random(seed) {
        player.FrameEnded().Add(this, &RandomPlayer::CountFrame);
    }

    void PlayFor(double seconds) {
        while (playedSeconds < seconds) {
            try {
                Act();
                ++actions;
                if (player.HasQuit()) {
                    Note("the game quit, and is continued");
                    Continue(player);
                }
            } catch (const std::exception& error) {
                return Fail(error.what());
            }
            if (const auto lines = player.UnexpectedLines(); !lines.empty()) return Fail(lines.front());
        }
        Settle();
    }

    /// Restarts the application and continues from its save, or begins anew where there is none.
    static void Continue(Player& player) {
        player.Restart();
        ContinueFromDisk(player);
    }

    static void ContinueFromDisk(Player& player) {
        std::ifstream file(Serializer::GetSingleSlotSaveFilePath(), std::ios::binary);
        const std::string save(std::istreambuf_iterator<char>(file), {});
        if (save.empty()) return player.BeginNewGame();
        player.ContinueFrom(save);
    }

    double playedSeconds = 0;
    int actions = 0;

private:
    void CountFrame() { playedSeconds += player.Machine().FrameSeconds(); }

    void Fail(const std::string& what) {
        ADD_FAILURE() << fmt::format("After {:.2f} s of random play: {}\nThe last actions:\n{}", playedSeconds, what,
                                     fmt::join(trail, "\n"));
    }

    void Note(const std::string& action) {
        trail.push_back(fmt::format("{:8.2f} s  {}", playedSeconds, action));
        if (trail.size() > kTrailLength) trail.pop_front();
    }

    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

    double Seconds(double least, double most) { return std::uniform_real_distribution(least, most)(random); }

    template <class T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        return {Seconds(0, size.x - 1), Seconds(0, size.y - 1)};
    }

    /// Somewhere that answers a press: a thing in the room, a control, or a slot of the inventory. Anywhere when there
    /// is none of the kind.
    template <class T>
    Vec2 AnyOn() {
        std::vector<Vec2> points;
        for (const auto& found : World::FindAll<T>()) {
            if constexpr (std::is_same_v<T, Collider>) {
                if (!found->IsEnabled()) continue;
            }
            const Vec2 point = Spot(found->Owner()).point;
            if (Rect{{0, 0}, Screen::Size()}.Contains(point)) points.push_back(point);
        }
        return points.empty() ? AnyPoint() : AnyOf(points);
    }

    Vec2 AnyPressable() {
        const int roll = Between(0, 9);
        if (roll < 6) return AnyOn<Collider>();
        if (roll < 9) return AnyOn<UIControl>();
        return AnyOn<UIInteractable>();
    }

    void Act() {
        if (const auto menu = World::FindFirst<MenuController>(); menu && menu->IsOpen() && Between(0, 2) == 0) {
            Note("closes the menu");
            return player.PressKey(Key::Escape);
        }
        if (const auto testers = World::FindFirst<DebugMenuManager>(); testers && testers->IsOpen() && !Between(0, 2)) {
            return PressShiftF1();
        }
        const int roll = Between(0, 99);
        if (roll < 20) return Tap(AnyPoint());
        if (roll < 50) return Tap(AnyPressable());
        if (roll < 55) return Drag(AnyPoint(), AnyPoint());
        if (roll < 65) return Drag(AnyOn<UIInteractable>(), Between(0, 3) ? AnyOn<Collider>() : AnyPoint());
        if (roll < 70) return Drag(AnyOn<Collider>(), Between(0, 1) ? AnyOn<Collider>() : AnyPoint());
        if (roll < 73) return Scroll();
        if (roll < 81) return Type();
        if (roll < 85) return UseMenu();
        if (roll < 88) return Interrupt(/*pause=*/false);
        if (roll < 90) return Interrupt(/*pause=*/true);
        if (roll < 92) return ResizeWindow();
        if (roll < 95) return DisturbDrag();
        if (roll < 96) return Stall();
        if (roll < 97 && !Between(0, 3)) return Kill();
        const double seconds = Seconds(0.1, 3);
        Note(fmt::format("waits {:.2f} s", seconds));
        player.Wait(seconds);
    }

    void Tap(Vec2 point) {
        if (IsOutOfBounds(point)) return;
        Note(fmt::format("taps ({:.0f}, {:.0f})", point.x, point.y));
        player.Tap(point);
        if (Between(0, 2)) player.Wait(Seconds(0, 0.6));
    }

    void Drag(Vec2 from, Vec2 to) {
        if (IsOutOfBounds(from) || IsOutOfBounds(to)) return;
        const double seconds = Seconds(0, 1.2);
        const double hold = Between(0, 3) ? 0 : Seconds(0.2, 1.5);
        Note(fmt::format("drags ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {:.2f} s, holding {:.2f} s", from.x, from.y,
                         to.x, to.y, seconds, hold));
        player.Press(from);
        player.MoveTo(to, seconds);
        player.Wait(hold);
        player.Release();
        player.Wait(Seconds(0, 0.5));
    }

    void Scroll() {
        const int notches = Between(-3, 3);
        Note(fmt::format("scrolls {} notches", notches));
        player.MoveTo(AnyPoint());
        player.Scroll(static_cast<float>(notches));
    }

    void Type() {
        static const std::vector<Key> keys = {
            Key::Escape, Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::Space, Key::Return,
            Key::Tab,    Key::Backspace, Key::A,          Key::S,       Key::W,         Key::D,     Key::E,
            Key::Q,      Key::F5,        Key::F6,         Key::Home,    Key::End,       Key::Delete};
        const int roll = Between(0, 9);
        if (roll == 0) {
            Note("types a word");
            return player.TypeText(AnyOf<std::string>({"lamp", "Брэквуд", "木屋", "x", "   "}));
        }
        if (roll == 1) return PressShiftF1();
        const Key key = AnyOf(keys);
        Note(fmt::format("presses {}", KeyName(key)));
        const bool mayContinue = Serializer::TryGetSavedSceneInfo().has_value();
        player.PressKey(key);
        // The testers' key says so when there is nothing to continue.
        if (key == Key::F6 && !mayContinue) player.Logged("QuickLoad requested but no valid save file was found.");
    }

    void PressShiftF1() {
        Note("presses Shift+F1");
        player.KeyDown(Key::LeftShift);
        player.PressKey(Key::F1);
        player.KeyUp(Key::LeftShift);
    }

    /// Opens the menu, presses about in it, and closes it again most times.
    void UseMenu() {
        Note("opens the menu");
        player.PressKey(Key::Escape);
        player.Wait(Seconds(0, 0.5));
        for (int press = Between(1, 6); press > 0; --press) Tap(AnyOn<UIControl>());
        if (Between(0, 3)) {
            Note("closes the menu");
            player.PressKey(Key::Escape);
        }
    }

    /// The window loses the focus for a while, or the application is paused, as by a call on a phone.
    void Interrupt(bool pause) {
        const double seconds = Seconds(0, 4);
        Note(fmt::format("{} for {:.2f} s", pause ? "pauses" : "leaves the window", seconds));
        const auto setAway = [&](bool away) { pause ? player.SetPaused(away) : player.SetFocus(!away); };
        setAway(true);
        player.Wait(seconds);
        setAway(false);
    }

    void ResizeWindow() {
        const PixelSize size = AnyOf(std::vector(std::begin(kSizes), std::end(kSizes)));
        Note(fmt::format("resizes the window to {}x{}", size.width, size.height));
        player.Resize(size.width, size.height);
    }

    /// Something happens in the middle of a drag.
    void DisturbDrag() {
        const Vec2 from = Between(0, 1) ? AnyOn<UIInteractable>() : AnyPressable();
        const Vec2 to = AnyPoint();
        if (IsOutOfBounds(from) || IsOutOfBounds(to)) return;
        Note(fmt::format("drags ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), and meanwhile", from.x, from.y, to.x, to.y));
        player.Press(from);
        player.MoveTo(Lerp(from, to, 0.5f), Seconds(0, 0.5));
        switch (Between(0, 4)) {
            case 0: Interrupt(/*pause=*/false); break;
            case 1: Interrupt(/*pause=*/true); break;
            case 2: ResizeWindow(); break;
            case 3: Type(); break;
            default: Stall(); break;
        }
        // The window may have shrunk under the finger.
        player.MoveTo(glm::min(to, Vec2(Screen::Size()) - 1.0f), Seconds(0, 0.5));
        player.Release();
    }

    /// One long frame, as when the machine is busy elsewhere.
    void Stall() {
        const double seconds = Seconds(0.1, 3);
        Note(fmt::format("stalls for {:.2f} s", seconds));
        player.StepLong(seconds);
    }

    /// The application dies without warning, and the player continues from what it left.
    void Kill() {
        Note("the game is killed, and continued");
        player.RestartAfterCrash();
        ContinueFromDisk(player);
    }

    /// Lets go of everything, so that what follows starts from rest.
    void Settle() {
        if (player.HasQuit()) return;
        player.Release();
        player.SetFocus(true);
        player.SetPaused(false);
        player.Wait(1);
    }

    Player& player;
    std::mt19937 random;
    std::deque<std::string> trail;
};

/// The first seed starts at the chapter's beginning, the others after as many of its steps as they choose.
size_t StepsBefore(const Chapter& chapter, std::uint32_t seed) {
    if (seed == 1) return 0;
    std::mt19937 random(seed);
    return std::uniform_int_distribution<size_t>(0, chapter.steps.size() - 1)(random);
}

struct Played {
    double seconds = 0;
    int actions = 0;
};

Played PlayAtRandom(const Chapter& chapter, std::uint32_t seed) {
    const size_t lead = StepsBefore(chapter, seed);
    Player player({.frameRate = 30, .seed = seed});
    Chapter head = chapter;
    head.steps.resize(lead);
    head.begin(player);
    PlaySteps(player, head);

    RandomPlayer randomPlayer(player, seed);
    randomPlayer.PlayFor(PlaySeconds());
    const Played played{randomPlayer.playedSeconds, randomPlayer.actions};
    if (testing::Test::HasFailure()) return played;

    RandomPlayer::Continue(player);
    // Random play may have got past the whole chapter, or back before the lead: F6 continues from the last save,
    // which may be older than what was done. So the rest is played from the start, passing over what is done.
    if (!IsDone(chapter.steps.back())) PlaySteps(player, chapter, 0, /*skipDone=*/true);
    return played;
}

class RandomPlay : public testing::TestWithParam<ChapterRun> {};

/// A shard plays every `shards`th seed, so that a long run with more seeds keeps the same tests.
TEST_P(RandomPlay, LeavesTheChapterFinishable) {
    const Chapter chapter = GetParam().chapter();
    Played total;
    int seeds = 0;
    for (int seed = GetParam().shard + 1; seed <= SeedCount(); seed += GetParam().shards, ++seeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        try {
            const Played played = PlayAtRandom(chapter, static_cast<std::uint32_t>(seed));
            total.seconds += played.seconds;
            total.actions += played.actions;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    RecordProperty("Seeds", seeds);
    RecordProperty("GameSeconds", static_cast<int>(total.seconds));
    RecordProperty("Actions", total.actions);
}

INSTANTIATE_TEST_SUITE_P(Intro, RandomPlay, InShards(Intro, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Arrival, RandomPlay, InShards(Arrival, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Breakfast, RandomPlay, InShards(Breakfast, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Berthold, RandomPlay, InShards(Berthold, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Afternoon, RandomPlay, InShards(Afternoon, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Evening, RandomPlay, InShards(Evening, kShortSeeds), RunName);
INSTANTIATE_TEST_SUITE_P(Night, RandomPlay, InShards(Night, kShortSeeds), RunName);

}  // namespace
}  // namespace Brackwood
