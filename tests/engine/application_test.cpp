/*
 * Checks what the application tells components about focus, pause and quitting, and what a restart
 * resets. A witness component writes its callbacks to the game's log, and the tests compare the
 * log's lines in order. The restart test changes global state of many systems first and then
 * expects the starting values back.
 */
#include "engine/application.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/type_registry.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

/// Logs what the application tells it.
class Witness : public Component {
public:
    static void Describe(Type<Witness>&) {}

private:
    void OnApplicationPause(bool paused) override { Log::Info("pause {}", paused); }
    void OnApplicationFocus(bool focused) override { Log::Info("focus {}", focused); }
    void OnApplicationQuit() override { Log::Info("quit"); }
    void OnDestroy() override { Log::Info("destroy"); }
};

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() {
        game.Register([](TypeRegistry& types) { types.Add<Witness>("Witness"); });
        game.LoadSceneText(R"(
            - name: Witness
              components:
                - Witness: {}
        )");
    }

    TestGame game;
};

// A game starts focused and not paused, so the first two calls change nothing and log nothing, and
// neither does the second `SetPaused(true)`.
TEST_F(ApplicationTest, AnnouncesOnlyChangesOfFocusAndPause) {
    game.SetFocus(true);
    game.SetPaused(false);
    game.SetFocus(false);
    game.SetPaused(true);
    game.SetPaused(true);
    game.SetPaused(false);

    EXPECT_THAT(game.LogLines(), ElementsAre("focus false", "pause true", "pause false"));
}

TEST_F(ApplicationTest, QuitsOnceAtTheEndOfTheFrameWithTheSceneStillWhole) {
    // Quitting is a request: the game still runs until the next step. Further steps do not
    // announce it again, and the witness is destroyed after it has heard of the quit.
    Application::Quit();
    EXPECT_FALSE(game.HasQuit());
    game.Step(3);
    EXPECT_TRUE(game.HasQuit());

    game.Restart();
    EXPECT_THAT(game.LogLines(), ElementsAre("quit", "destroy"));
}

TEST_F(ApplicationTest, ARestartKeepsOnlyTheDataFolder) {
    // Drawn before the restart and compared with the first draw after it: they are equal because
    // the random sequence begins anew.
    const float firstDraw = Random::Value();
    // Even an object kept across loads must not survive a restart.
    World::KeepAcrossLoads(game.Find("Witness"));
    Files::WriteText(Files::DataFolder() / "note", "kept");
    Time::SetScale(0);
    Screen::SetQualityLevel(0);
    game.Press({5, 5});

    game.Restart();

    EXPECT_TRUE(World::Roots().empty());
    EXPECT_EQ(Random::Value(), firstDraw);
    EXPECT_EQ(Time::RealNow(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Screen::QualityLevel(), Screen::kHighestQualityLevel);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Files::ReadText(Files::DataFolder() / "note", 1 << 20), "kept");
    game.LoadScene("Test");
}

}  // namespace
}  // namespace Brackwood
