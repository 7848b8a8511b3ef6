/*
 * Writes the afternoon down as a chapter: an opening and a list of named steps, most of them with
 * a condition that tells when they are done. The shared Playthrough and Resume suites play that
 * list, and the Chores tests use PlayUpTo to arrive just before a named step and then stray from
 * the path. The steps lean on the story state of items, such as where the cloth lies or whether a
 * floor is clean, and that state has to survive a continue. Steps are looked up by name, so
 * renaming one means changing the tests that ask for it.
 */
#include <fstream>
#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/text_label.h"
#include "interaction/talk/ui_space_text.h"
#include "playthrough/chapters.h"
#include "playthrough/house_steps.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

using namespace House;

const std::string kMaid = "Afternoon/HallClose/Talk";
// The closing slash matters, because the names of holders are appended to it directly.
const std::string kChandelier = "Afternoon/ChandelierView/";

/// The cloth's state while it lies on each room's floor.
const std::map<std::string, std::string> kClothLiesIn = {
    {"Hall", "InHall"}, {"Kitchen", "InKitchen"}, {"Landing", "OnLanding"}};

// The cloth is held down from the first heap to the last, so this is one long stroke. It expects
// the cloth to lie on that room's floor already, and the floor to be unswept.
void Sweep(Player& player, const std::string& room) {
    const std::string floor = "Afternoon/" + room + "/Floor/";
    player.Press(player.Reach(floor + "Cloth"));
    player.Look("the dust");
    for (const char* dust : {"Dust5", "Dust4", "Dust3", "Dust2", "Dust1"}) {
        player.MoveTo(player.Find(floor + dust), 0.3);
        player.Wait(0.3);
    }
    player.Release();
}

StoryStep Wipe(std::string room) {
    return {"wipe the " + room,
            [=](Player& player) {
                // The cloth stays on the floor where it was put down until that floor is clean.
                for (const auto& [other, lies] : kClothLiesIn) {
                    // This passes over the room itself and those where the cloth does not lie. If
                    // the Kitchen is due while the cloth is still InHall, the Hall is swept first,
                    // and the cloth must return to the inventory before it can be used again.
                    if (other == room || Assets::Load<ItemDefinitionSO>("Cloth")->CurrentStateName() != lies) continue;
                    Sweep(player, other);
                    player.WaitUntil([] { return Player::Holds("Cloth"); });
                }
                // Not held means that the cloth already lies on this floor, for instance when the
                // step is taken up again halfway, so it goes straight to the sweep.
                if (player.Holds("Cloth")) player.Use("Cloth", "Afternoon/" + room + "/Floor/Boards");
                Sweep(player, room);
            },
            Is(room + "Floor", "Clean")};
}

/// The maid hands over the next tool and takes back the one that is done with.
StoryStep Receive(std::string item, std::string spent) {
    return {"receive the " + item,
            [=](Player& player) {
                // The first talk makes her hold the tool out and the second follows its taking.
                // Neither arm may still be shown after that, whichever tool was handed over.
                player.Talk(kMaid);
                player.Look("held out");
                player.Take("Afternoon/HallClose/Maid/" + item + "Arm/" + item);
                player.Talk(kMaid);
                for (const char* arm : {"BrushArm", "CandleArm"}) {
                    EXPECT_FALSE(player.IsShown(std::string("Afternoon/HallClose/Maid/") + arm));
                }
            },
            [=] { return Is(item, "Carried")() && Is(spent, "Returned")(); }};
}

StoryStep Dust(std::string sitter) {
    return {"brush " + sitter,
            [=](Player& player) {
                player.Use("Brush", "Afternoon/Portraits/" + sitter + "/Canvas");
                player.Wait(1);
            },
            Is(sitter + "sPortrait", "Clean")};
}

void Light(Player& player, std::initializer_list<std::string> holders) {
    for (const std::string& holder : holders) player.Use("Candle", kChandelier + holder + "/Wick");
}

// The order is part of the puzzle. Heart, Leaf, Star goes wrong at the third holder, where Moon is
// due, and puts out the two flames before it as well.
void LightInOrder(Player& player) {
    Light(player, {"Heart", "Leaf", "Moon", "Star", "Drop", "Eye"});
}

// Goes through the serialised state in memory and not through the save file, so it does not depend
// on when the game last wrote to disk.
void QuitAndContinue(Player& player) {
    player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());
}

}  // namespace

// The order carries the story: a tool is received only after the work with the one before it is
// done, and the box must be open before the candles are lit. The first step has no condition of
// its own, since hearing the chores is not tied to a state here.
Chapter Afternoon() {
    return {
        "Afternoon",
        Open(DayPhase::Afternoon),
        {
            {"hear the chores", [](Player& player) { player.Talk(kMaid); }},
            Take("Cloth", "Afternoon/HallClose/Cloth"),
            Wipe("Hall"),
            Wipe("Kitchen"),
            Wipe("Landing"),
            Receive("Brush", "Cloth"),
            Dust("Berthold"),
            Dust("Rosalind"),
            Dust("Ambrose"),
            Receive("Candle", "Brush"),
            {"dial 1-2-4",
             [](Player& player) {
                 Dial(player, "Afternoon/CandleBoxView/Shut", 1.12f, {1, 2, 4});
             },
             Is("CandleBox", "Open")},
            {"light the chandelier", LightInOrder,
             [] { return Is("Chandelier", "Lit")() && Is("Candle", "BurntDown")(); }},
            {"go in to Rosalind",
             [](Player& player) {
                 player.WalkTo("HallView");
                 player.Look("the maid has gone");
                 player.WalkTo("LandingView");
                 player.Look("the parlour is open");
                 player.Touch("Afternoon/Landing/ToParlour");
                 player.Wait(5);
                 player.Look("the card");
             },
             Is("HousePhase", "Evening")},
        },
    };
}

// The chapter function is passed, not a finished chapter, so a suite can build the steps for
// itself.
INSTANTIATE_TEST_SUITE_P(Afternoon, Playthrough, OnEveryDevice(Afternoon), RunName);
INSTANTIATE_TEST_SUITE_P(Afternoon, Resume, InShards(Afternoon, 4), RunName);

TEST(Chores, ACrashInTheFirstMomentStillContinuesInTheAfternoon) {
    Player player;
    Afternoon().begin(player);
    std::ifstream file(Serializer::GetSingleSlotSaveFilePath());
    // Reads the real file straight after the chapter has begun, with no step played. The beginning
    // itself must therefore have saved the new phase, or the game would come back in the morning.
    player.ContinueFrom({std::istreambuf_iterator<char>(file), {}});

    EXPECT_TRUE(player.IsShown("/Afternoon"));
    EXPECT_FALSE(player.IsShown("/Morning"));
}

TEST(Chores, DustHalfUnderTheClothStaysAndTheFloorWithIt) {
    Player player;
    PlayUpTo(player, Afternoon(), "wipe the Hall");
    const std::string floor = "Afternoon/Hall/Floor/";
    player.Use("Cloth", floor + "Boards");
    // The slide ends 0.7 to the positive side of Dust1. If that heap lay 5 to the negative side of
    // the cloth, the travel would be -5 + 0.7 = -4.3, which passes over Dust2 but leaves Dust1
    // only partly covered.
    const float toFirstHeap = player.Find(floor + "Dust1")->Position().x - player.Find(floor + "Cloth")->Position().x;
    player.Slide(floor + "Cloth", {toFirstHeap + 0.7f, 0}, 2);

    EXPECT_FALSE(player.Get<SpriteRenderer>(floor + "Dust2")->IsEnabled());
    EXPECT_TRUE(player.Get<SpriteRenderer>(floor + "Dust1")->IsEnabled());
    EXPECT_FALSE(player.Reached("HallFloor", "Clean"));
    EXPECT_FALSE(player.Holds("Cloth"));
}

TEST(Chores, TheMaidOffersNothingTwiceAndAWrongCandlePutsOutTheRest) {
    Player player;
    PlayUpTo(player, Afternoon(), "dial 1-2-4");
    // The candle has been handed over by now, so after the continue the maid must stand with her
    // arm down and not offer it again.
    QuitAndContinue(player);
    player.Talk(kMaid);
    EXPECT_TRUE(player.IsShown("Afternoon/HallClose/Maid/ArmDown"));
    EXPECT_TRUE(player.Reached("MaidsChores", "Chandelier"));

    Light(player, {"Heart", "Leaf", "Star"});
    player.Wait(0.5);
    for (const std::string holder : {"Heart", "Leaf", "Star"})
        EXPECT_FALSE(player.IsShown(kChandelier + holder + "/Flame"));
    LightInOrder(player);
    EXPECT_TRUE(player.Reached("Chandelier", "Lit"));
}

TEST(Chores, SpentToolsLeaveTheInventoryAndStayGoneAfterAContinue) {
    Player player;
    PlayUpTo(player, Afternoon(), "go in to Rosalind");
    // The first round looks at the game as played and the second at the same game after a
    // continue, so a tool that only a reload brings back is caught too.
    for (const bool continued : {false, true}) {
        if (continued) QuitAndContinue(player);
        for (const char* tool : {"Cloth", "Brush", "Candle"}) EXPECT_FALSE(player.Holds(tool)) << tool;
        EXPECT_FALSE(player.IsShown("Afternoon/HallClose/Cloth"));
    }
}

TEST(Chores, TheShutCandleBoxAndTheChandelierAnswerAPressOnScreen) {
    Player player;
    PlayUpTo(player, Afternoon(), "dial 1-2-4");
    const std::string box = "Afternoon/CandleBoxView/Shut/Box";
    const float rest = player.Find(box)->LocalPosition().x;
    player.Tap(player.Reach(box));
    player.Wait(0.05);
    // The box must be off its resting place 0.05 seconds after the tap and exactly back half a
    // second later, so a repeated press cannot make it creep.
    EXPECT_NE(player.Find(box)->LocalPosition().x, rest);
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(player.Find(box)->LocalPosition().x, rest);

    // Waiting for earlier words to end makes sure that the text read below was set off by this
    // touch.
    player.WaitForSilence();
    player.Touch(kChandelier + "Chandelier");
    ASSERT_TRUE(UISpaceText::instance->IsShowing());
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Afternoon/MaidArms"}.Text());
}

TEST(Chores, TheOpenCandleBoxsSparesAndCardEachAnswerAPress) {
    // The spares lie just below the card, so a press on them must not fall through to it.
    Player player;
    PlayUpTo(player, Afternoon(), "light the chandelier");
    constexpr Press kOpenBox[] = {{"Afternoon/CandleBoxView/Open/Spares"}, {"Afternoon/CandleBoxView/Open/Order"}};
    ExpectEachPressMoves(player, kOpenBox);
}

TEST(Chores, BertholdsCoatIsOffTheStandWhileHeIsInTown) {
    // The stand shows only on a wide screen.
    Player player{{.device = {.screen = {2560, 1080}}}};
    PlayUpTo(player, Afternoon(), "hear the chores");
    EXPECT_FALSE(player.IsShown("HallView/CoatStand/Coat"));
    constexpr Press kStand[] = {{"HallView/CoatStand"}};
    ExpectEachPressMoves(player, kStand);
}

}  // namespace Brackwood
