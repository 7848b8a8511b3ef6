/*
 * Lays out the night as a list of steps, from the maid's watching game over Edmund's staff and the
 * cellar to the end and the start of another day, and has it played whole and resumed from its
 * saves. The rounds of the watching game are not scripted: the helpers look at the hall, see
 * whether anything is wrong there, and answer by that until few enough candles burn. The single
 * tests use the same helpers, some to play the game and some to break its rules.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/maths.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "interaction/talk/ui_space_text.h"
#include "playthrough/chapters.h"
#include "playthrough/house_steps.h"
#include "state/bkwd_scenes.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

using namespace House;

const std::string kMaid = "Night/Watch/Maid/Close/";
const std::string kAnswers = "Night/Watch/HallClose/Answers/";
// A bound for WatchUntil, which would otherwise go round without end if the candles stopped going
// out.
constexpr int kMostRounds = 60;

// Something is wrong when any child of Glitches is active. The walk is part of the answer and not
// only a way to see: the maid takes no answer from a player who has not looked at the hall.
bool LookForAGlitch(Player& player) {
    player.WalkTo("HallView");
    player.Look("the hall");
    const auto twins = player.Find("Night/Watch/Hall/Glitches")->Children();
    return std::ranges::any_of(twins, [](const auto& twin) { return twin->IsActiveInHierarchy(); });
}

/// The flicker that a wrong answer sets off, as far as the overlay shows it.
bool ScreenFlickersAfter(Player& player, double seconds) {
    player.Wait(seconds);
    // Looks twelve times, 0.05 seconds apart, and is content with one look that finds the overlay,
    // as a flicker may be dark at any single one. After a wait of 2 seconds this covers the time
    // from 2.0 to 2.6.
    bool shown = false;
    for (int frame = 0; frame < 12; ++frame) {
        player.Wait(0.05);
        shown |= player.Get<UIImage>("/Gameplay/Mood/Veils/Overlay")->color.a > 0;
    }
    return shown;
}

/// They are put out from the right.
int CandlesLit(Player& player) {
    int lit = 0;
    for (const char* flame : {"Flame1", "Flame2", "Flame3"}) lit += player.IsShown(kAnswers + flame);
    return lit;
}

void Answer(Player& player, bool somethingIsWrong) {
    // The bell says that something is wrong, a snuffed candle that nothing is. Since the candles
    // go out from the right, the number still lit is also the number of the one to snuff: with two
    // lit it is Snuff2. The look has left the player in the hall, so Touch has to find the way
    // back.
    player.Touch(kAnswers + (somethingIsWrong ? "Ring" : "Snuff" + std::to_string(CandlesLit(player))));
}

// Answers truthfully round after round until no more than `candlesLeft` burn. The candles are
// counted afresh each time, so it works from any state of the game, also after a mistake has lit
// them again.
void WatchUntil(Player& player, int candlesLeft) {
    for (int round = 0; CandlesLit(player) > candlesLeft; ++round) {
        if (round == kMostRounds) throw std::runtime_error("The watching game never ends.");
        Answer(player, LookForAGlitch(player));
    }
}

/// She begins them by herself when the player comes to her.
void HearTheRules(Player& player) {
    player.WalkTo("HallCloseView");
    player.Wait(1);
    // A maid who says nothing would pass for one who has finished, and the wait for silence below
    // would end at once. So a line is demanded first.
    if (!UISpaceText::instance->IsShowing()) throw std::runtime_error("The maid says nothing of her game.");
    player.Look("the rules");
    player.WaitForSilence();
}

// Gives an empty string while no line is up, so that comparing it with a line also proves that the
// line is showing.
std::string Said() {
    return UISpaceText::instance->IsShowing() ? UISpaceText::instance->talkText->Text() : "";
}

void WatchTheRevival(Player& player) {
    player.Touch("Night/CellarView/ToRevival");
    std::set<std::string> heard;
    // Notes once a second what is being said. The set counts a line that stays for several seconds
    // once, and two lines with the same words would count as one too; eleven different ones must
    // have come by the end.
    for (int second = 0; second < 39; ++second) {
        player.Wait(1);
        if (UISpaceText::instance->IsShowing()) heard.insert(UISpaceText::instance->talkText->Text());
        // Takes a look at seconds 1, 5, 9 and so on up to 37, ten in all.
        if (second % 4 == 1) player.Look("the revival");
    }
    EXPECT_EQ(heard.size(), 11u);
}

}  // namespace

Chapter Night() {
    return {
        "Night",
        Open(DayPhase::Night),
        {
            {"keep watch",
             [](Player& player) {
                 // The rules have to be heard out first, as the maid takes no answer before them.
                 HearTheRules(player);
                 WatchUntil(player, 0);
             },
             Is("Vigil", "Won")},
            {"take Staff",
             [](Player& player) {
                 player.Talk("Night/Edmund/Close/Talk");
                 player.Look("Edmund");
                 player.Take("Night/Edmund/Close/Offer/Staff");
             },
             Is("Staff", "Carried")},
            {"look round the house",
             [](Player& player) {
                 for (const char* view : {"KitchenView", "GalleryView", "LandingView", "StairsView"}) {
                     player.WalkTo(view);
                     player.Wait(0.7);
                     player.Look(view);
                 }
             }},
            Use("Staff", "Night/Stairs/Socket"),
            {"go down",
             [](Player& player) {
                 player.Wait(2);
                 player.Look("the cellar is open");
                 player.WalkTo("CellarView");
             }},
            {"see the revival", WatchTheRevival, [] { return Player::InView("EndView"); }},
            {"see the end",
             [](Player& player) {
                 player.Wait(6);
                 player.Look("the carriage leaves");
                 player.Wait(25);
                 player.PressButton("Night/EndView/Screen/Buttons/MainMenu");
             },
             [] {
                 // Both are asked for: the menu has to be open, and the finished game must have
                 // left no save behind.
                 return Player::InScene(BkwdScenes::GetSceneName(GameScene::MainMenu)) &&
                        !Serializer::TryGetSavedSceneName();
             }},
            {"begin another day",
             [](Player& player) {
                 player.Wait(3);
                 player.PressButton("Start");
                 player.PressButton("Accept");
                 player.WaitUntil([] { return Player::InScene(BkwdScenes::GetSceneName(GameScene::Intro)); });
                 // Only the intro's steps are played, not its `begin`: the game has come to that
                 // scene by itself through the menu.
                 PlaySteps(player, Intro());
             },
             [] { return Serializer::TryGetSavedSceneName() == BkwdScenes::GetSceneName(GameScene::Prologue); }},
        },
    };
}

INSTANTIATE_TEST_SUITE_P(Night, Playthrough, OnEveryDevice(Night), RunName);
// The night's saves are shared out over two tests.
INSTANTIATE_TEST_SUITE_P(Night, Resume, InShards(Night, 2), RunName);

TEST(WatchingGame, IsWonFromWhatIsShownAfterAMistakeWhateverTheSeed) {
    for (const unsigned seed : {2u, 3u, 5u, 8u, 13u, 21u}) {
        SCOPED_TRACE(seed);
        Player player({.frameRate = 30, .seed = seed});
        Night().begin(player);
        HearTheRules(player);
        // Stops at one candle, so that the mistake has two to light again.
        WatchUntil(player, 1);
        // The opposite of what the hall shows is wrong in every round, whatever the seed has put
        // there.
        Answer(player, !LookForAGlitch(player));
        EXPECT_TRUE(player.IsShown("Night/Watch/HallClose/Fright"));
        EXPECT_EQ(Player::HeardIn("voices/maid-scream"), AudioGroup::Voices);
        EXPECT_EQ(CandlesLit(player), 3);
        // The fright's own scare must not cut the three seconds short.
        EXPECT_TRUE(ScreenFlickersAfter(player, 2));

        // The candles that the mistake lit again have to be put out once more. With one left the
        // vigil must not be won, and only the last one wins it.
        WatchUntil(player, 1);
        player.WaitForSilence();
        EXPECT_FALSE(player.Reached("Vigil", "Won"));
        WatchUntil(player, 0);
        // Walking out on her farewell must not keep Edmund away.
        player.WalkTo("HallView");
        EXPECT_TRUE(player.IsShown("Night/Edmund/Far"));
        // Each glitch has the name of a thing in the hall. Once the game is won the things
        // themselves must be on show.
        for (const auto& twin : player.Find("Night/Watch/Hall/Glitches")->Children()) {
            EXPECT_TRUE(player.IsShown("/HallView/" + twin->Name())) << twin->Name();
        }
    }
}

TEST(WatchingGame, TakesNoAnswerBeforeTheRulesOrWithoutALookAtTheHall) {
    Player player;
    Night().begin(player);
    player.WalkTo("HallCloseView");
    // Presses the bell at once on arrival, without waiting for the rules. The first rule must be
    // what she says all the same, so the press neither counts as an answer nor skips it.
    player.Tap(player.Find(kAnswers + "Ring"));
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Night/MaidGame"}.Text());

    // Tries both answers, the bell and a candle, once the rules are over. Either brings only the
    // reminder to look, and all three candles go on burning.
    for (const bool ring : {true, false}) {
        player.WaitForSilence();
        Answer(player, ring);
        EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Night/MaidLook"}.Text());
        EXPECT_EQ(CandlesLit(player), 3);
    }
}

TEST(WatchingGame, SaysAgainTheRuleThatAPlayerWalkedOutOnAndThenTakesAnswers) {
    for (const char* rule : {"Night/MaidGame", "Night/MaidBell", "Night/MaidCandle"}) {
        SCOPED_TRACE(rule);
        Player player;
        Night().begin(player);
        player.WalkTo("HallCloseView");
        // The rules come one after the other, so the third needs the longest; thirty seconds leave
        // room for those before it.
        player.WaitUntil([&] { return Said() == LocalisedString{rule}.Text(); }, 30);
        player.Wait(0.5);
        // Leaves half a second into the rule, while it is still being said. Her line must stop
        // with that and not follow the player into the hall.
        player.WalkTo("HallView");
        player.Wait(1);
        EXPECT_EQ(Said(), "");

        player.WalkTo("HallCloseView");
        player.Wait(1);
        // She takes up the rule that was broken off and does not start again from the first.
        EXPECT_EQ(Said(), LocalisedString{rule}.Text());
        player.WaitForSilence();
        // The game is on: an answer before a look is sent to look, and one after it is taken.
        player.Touch(kAnswers + "Snuff3");
        EXPECT_EQ(Said(), LocalisedString{"Night/MaidLook"}.Text());
        player.WaitForSilence();
        // This time the answer follows a look and is the true one, so she must call it right.
        Answer(player, LookForAGlitch(player));
        player.Wait(0.5);
        EXPECT_EQ(Said(), LocalisedString{"Night/MaidRight"}.Text());
    }
}

TEST(WatchingGame, SaysTheRulesAgainWhenAskedLongEnoughToReadAndTakesThatForNoAnswer) {
    Player player;
    Night().begin(player);
    HearTheRules(player);
    const std::vector<std::string> rules = {"Night/MaidGame", "Night/MaidBell", "Night/MaidCandle"};

    // Asks twice, so that a repeat which works only the first time is found out.
    for (int asked = 0; asked < 2; ++asked) {
        player.Touch(kMaid + "Rules");
        std::vector<std::string> heard;
        std::map<std::string, double> seconds;
        // Listens every tenth of a second for 30 seconds at most, and stops early once three lines
        // have been heard and the last has gone.
        for (int tenth = 0; tenth < 300 && (heard.size() < rules.size() || UISpaceText::instance->IsShowing());
             ++tenth) {
            player.Wait(0.1);
            if (!UISpaceText::instance->IsShowing()) continue;
            const std::string text = UISpaceText::instance->talkText->Text();
            // Only a change of text adds a line, so `heard` keeps their order, while each look
            // adds a tenth of a second to the time of the line that is up.
            if (heard.empty() || heard.back() != text) heard.push_back(text);
            seconds[text] += 0.1;
        }
        ASSERT_EQ(heard.size(), rules.size());
        for (size_t rule = 0; rule < rules.size(); ++rule) {
            const std::string text = LocalisedString{rules[rule]}.Text();
            EXPECT_EQ(heard[rule], text);
            // A second, and a twentieth of one for each letter, as every line of the game is given.
            EXPECT_GE(seconds[text] + 0.15, 1 + 0.05 * static_cast<double>(text.size())) << rules[rule];
        }
        EXPECT_EQ(CandlesLit(player), 3);
    }
    // The game is then played to its end, to show that asking for the rules has not upset it.
    WatchUntil(player, 0);
    player.WaitForSilence();
    EXPECT_TRUE(player.Reached("Vigil", "Won"));
}

TEST(NightHouse, AnswersEveryPressOnScreen) {
    Player player;
    Night().begin(player);
    // What each press shows, with the sound off: the doors while the maid keeps them shut, the rest once they are open.
    const auto shows = [&](const std::string& thing, const std::string& answer) {
        SCOPED_TRACE(thing);
        player.Touch(thing);
        // The answer to a press must be there within a tenth of a second and be gone again two
        // seconds later.
        player.Wait(0.1);
        EXPECT_TRUE(player.IsShown(answer));
        player.Wait(2);
        EXPECT_FALSE(player.IsShown(answer));
    };
    shows("Night/Watch/Hall/Barred/KitchenDoor", "Night/Watch/Hall/Barred/KitchenDoor/Rattle");
    shows("Night/Watch/Hall/Barred/GalleryDoor", "Night/Watch/Hall/Barred/GalleryDoor/Rattle");

    HearTheRules(player);
    // The rest stands behind the doors that the maid keeps shut, so the vigil has to be won first.
    WatchUntil(player, 0);
    player.WaitForSilence();
    player.Talk("Night/Edmund/Close/Talk");
    player.Take("Night/Edmund/Close/Offer/Staff");
    shows("Night/Stairs/UnderTheStairs/Hole", "Night/Stairs/UnderTheStairs/Hole/Fingers");
    shows("Night/Stairs/UnderTheStairs/CatPicture", "Night/Stairs/UnderTheStairs/CatPicture/Eyes");

    // The stove in the dark kitchen: its towel sways, and its oven door rattles in the close view.
    const auto moves = [&](const char* view, const char* thing) {
        SCOPED_TRACE(thing);
        player.WalkTo(view);
        player.Wait(2);
        const auto object = player.Find(thing);
        // Takes place and turn together, as a thing may sway by turning alone. Any difference
        // counts, and the looks end with the first one found.
        const auto before = std::tuple(object->LocalPosition(), object->LocalRotation());
        player.Tap(player.Reach(thing));
        bool changed = false;
        for (int frame = 0; frame < 10 && !changed; ++frame) {
            player.Wait(0.05);
            changed = std::tuple(object->LocalPosition(), object->LocalRotation()) != before;
        }
        EXPECT_TRUE(changed);
    };
    moves("KitchenView", "/KitchenView/Towel");
    moves("StoveView", "/StoveView/OvenDoor");
    moves("StoveView", "/StoveView/Towel");

    player.WalkTo("GalleryView");
    player.Wait(2);
    player.Touch("Night/Gallery/Whispers");
    ASSERT_TRUE(UISpaceText::instance->IsShowing());
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Night/Whispers"}.Text());
}

TEST(NightHouse, TheMarginsOfTheGalleryStairsAndCellarAnswerAPressOnScreen) {
    // Most of them stand in the margins that only a wide screen shows.
    Player player{{.device = {.screen = {2560, 1080}}}};
    // Stops with the staff in its socket and the way to the cellar open, so that the props down
    // there can be reached.
    PlayUpTo(player, Night(), "go down");
    constexpr Press kProps[] = {
        {"/GalleryView/LeftCandle"},   {"/GalleryView/RightCandle"},    {"/StairsView/Sconce"},
        {"/GalleryView/HatchShutter"}, {"Night/CellarView/LeftCask"},   {"Night/CellarView/RightCask"},
        {"Night/CellarView/TopCask"},  {"Night/CellarView/GreenJar"},   {"Night/CellarView/RedJar"},
        {"Night/CellarView/Flask"},    {"Night/CellarView/EyeJar"},     {"Night/CellarView/BlueJar"},
        {"Night/CellarView/Still"},    {"Night/CellarView/LeftCandle"}, {"Night/CellarView/RightCandle"}};
    ExpectEachPressMoves(player, kProps);
    // The candles stand by the slab, whose middle still leads on.
    player.Touch("Night/CellarView/ToRevival");
    player.WaitUntil([] { return Player::InView("RevivalView"); });
}

/// Only the staff leaves Edmund: he stays in the hall with an open hand, as in the close view, and says again where it
/// goes when pressed.
TEST(Staff, LeavesEdmundHisHandInTheHallAndTheCloseView) {
    Player player;
    PlayUpTo(player, Night(), "look round the house");
    for (const bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "continued" : "as taken");
        // The second round continues from this game's own save, so what the hall and the close
        // view show must come back from the saved state. The reminder below is then pressed in the
        // continued game.
        if (continued) player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());
        for (const std::string holds : {"Far/Figure/Held", "Close/Held", "Close/Offer"})
            EXPECT_FALSE(player.IsShown("Night/Edmund/" + holds)) << holds;
        for (const std::string open : {"Far/Figure/OpenHand", "Close/OpenHand"})
            EXPECT_TRUE(player.IsShown("Night/Edmund/" + open)) << open;
    }
    player.Touch("Night/Edmund/Close/Reminder");
    EXPECT_EQ(Said(), LocalisedString{"Night/EdmundCellar"}.Text());
}

/// Once he has had his say he holds the staff out, in the hall as in the close view, and a press on him says again what
/// it is for: a player who tapped through his line is not left with a silent Edmund. The staff is still taken by a tap.
TEST(Staff, IsHeldOutAndEdmundSaysAgainWhatItIsForUntilItIsTaken) {
    Player player;
    PlayUpTo(player, Night(), "take Staff");
    player.Talk("Night/Edmund/Close/Talk");
    player.Wait(1);
    // Checks the staff in both views, the close one and the far one. It must have grown past 1.1
    // times its size and be turned by more than 5 degrees from upright.
    for (const std::string staff : {"Close/Offer/Staff", "Far/Figure/Held/Staff"}) {
        const auto held = player.Find("Night/Edmund/" + staff);
        EXPECT_GT(held->LocalScale().x, 1.1f) << staff << " comes nearer";
        EXPECT_GT(DeltaAngle(0, held->LocalEulerAngles().z), 5) << staff << " leans out from him";
    }

    // Asks twice, since he has to repeat himself for as long as the staff is not taken. Each press
    // waits for silence, so that the line read is the answer to it.
    for (int asked = 0; asked < 2; ++asked) {
        player.WaitForSilence();
        player.Touch("Night/Edmund/Close/Offer/Again");
        EXPECT_EQ(Said(), LocalisedString{"Night/EdmundStaff"}.Text());
    }
    player.WaitForSilence();
    player.Take("Night/Edmund/Close/Offer/Staff");
    EXPECT_TRUE(Player::Reached("Staff", "Carried"));
}

TEST(Cellar, WhispersInVoicesThatTheVoicesSliderGoverns) {
    Player player;
    // The step before this one walks down to the cellar, and nothing is pressed after it: coming
    // in is enough to start the whispers.
    PlayUpTo(player, Night(), "see the revival");
    EXPECT_TRUE(Player::InView("CellarView"));
    EXPECT_EQ(Player::HeardIn("voices/whispers"), AudioGroup::Voices);
}

}  // namespace Brackwood
