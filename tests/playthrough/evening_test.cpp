/*
 * Lays out the evening as a list of steps, from fetching the tea things over two cups of tea and a
 * mended one to the courses of dinner, and has it played whole and resumed from its saves. The
 * helpers at the top do the brewing, mending and ringing. Steps and single tests call the same
 * helpers, so a change to one of them reaches both. A single test gets to its moment with
 * PlayUpTo, which finds a step by its name; a renamed step must be renamed there too. Lines of
 * talk are compared through their localisation terms, not their wording.
 */
#include <array>

#include "engine/localisation/localised_string.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "interaction/talk/ui_space_text.h"
#include "playthrough/chapters.h"
#include "playthrough/house_steps.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

using namespace House;

// These paths end in a slash, so that the name of an object can be put straight behind them, as in
// kTea + "Ask".
const std::string kTea = "Evening/TeaView/";
const std::string kRug = "Evening/BrokenCupView/";
const std::string kDining = "Evening/DiningView/";

// Uses an item on the place named after what it gives: "Kettle" and "Water" lead to
// Evening/TeaView/Brewing/WaterPlace.
void Pour(Player& player, const std::string& item, const std::string& place) {
    player.Use(item, kTea + "Brewing/" + place + "Place");
}

// The sugar bowl is used twice, since after one helping she still asks for sugar. It ends in
// silence, so that a caller's next press on her meets no line that is still running.
void Brew(Player& player) {
    Pour(player, "Kettle", "Water");
    Pour(player, "TeaCaddy", "Tea");
    Pour(player, "SugarBowl", "Sugar");
    Pour(player, "SugarBowl", "Sugar");
    Pour(player, "TeaMilk", "Milk");
    player.Look("the tea");
    player.WaitForSilence();
}

// Serves the first cup as well as the second; which of the two endings is waited for, "Dropped" or
// "Served", is up to the done-test of the step that plays it. The waits add up to 2.6 seconds
// after the press, by which time the tea things are gone from the player's hands after the second
// cup.
void BrewAndServe(Player& player) {
    Brew(player);
    player.Touch(kTea + "Ask");
    player.Wait(0.1);
    player.Look("she reaches for it");
    player.Wait(2.5);
}

// Fits the five shards together one by one. With `aside` the whole cup comes together that far
// from the layout under Whole: the shards still fit each other, because each is shifted by the
// same amount.
void Assemble(Player& player, Vec2 aside = {}) {
    for (const std::string piece : {"Swallowed", "Handle", "Foot", "Side", "LeftRim"}) {
        const std::string shard = kRug + "Pieces/" + piece;
        player.Reach(shard);
        player.Wait(0.5);
        // The slide is the way from where the shard lies now to its place in the layout, so it
        // works from wherever the shard was left. A shard at (1, 2) whose place is (3, 1) slides
        // by (2, -1), and with an `aside` of (0.8, -0.4) by (2.8, -1.4). Vec2 drops the depth.
        player.Slide(shard,
                     Vec2(player.Find(kRug + "Whole/" + piece)->Position() - player.Find(shard)->Position()) + aside);
    }
}

/// The place for it appears only while the glue is in hand.
void ApplyGlue(Player& player) {
    // This press is held until the release below, so that the glue stays in hand on the way to the
    // cup. Letting go sooner would drop it short of the shards.
    player.Press(player.ReachItem("Glue"));
    player.Wait(0.35);
    // Aims at the foot itself and not at a fixed spot, so that the glue meets the cup wherever it
    // was put together.
    player.MoveTo(player.Find(kRug + "Pieces/Foot"), 0.35);
    player.Look("the glue");
    player.Release();
    player.Wait(0.5);
}

// Rings in the part of the dining room that `turn` names and waits for Dinner to reach `course`.
// The waits come to 10.5 seconds, just longer than the card stays: the card test below finds it
// gone after about 10.2. The strings are captured by copy, because the step is played long after
// this call has returned.
StoryStep RingFor(std::string course, std::string turn) {
    return {"ring for " + course,
            [=](Player& player) {
                player.Touch(kDining + turn + "/Serve");
                player.Wait(3);
                player.Look("the card");
                player.Wait(7.5);
            },
            Is("Dinner", course)};
}

}  // namespace

// The order is the story's own: the first cup must fall before the cat can bring up the shard, and
// the shard must lie with the others before the cup can be mended. Hearing her wish and going in
// to dinner have no done-test, so a continued game leaves them out once the next step that has one
// is done. The last step plays nothing and only waits for the house to turn to night.
Chapter Evening() {
    return {
        "Evening",
        Open(DayPhase::Evening),
        {
            {"hear what she wants",
             [](Player& player) {
                 player.WaitForControl();
                 player.Wait(0.5);
                 player.Look("the parlour");
                 player.Talk(kTea + "Ask");
             }},
            Take("TeaCup", "Evening/ParlourView/Cup"),
            Take("TeaCaddy", "Evening/ParlourView/Caddy"),
            Take("SugarBowl", "Evening/ParlourView/Sugar"),
            Take("Kettle", "Evening/Kitchen/Kettle"),
            Take("TeaMilk", "Evening/Kitchen/Milk"),
            Take("Glue", "Evening/Kitchen/Glue"),
            Use("TeaCup", kTea + "CupPlace"),
            {"serve the first cup", BrewAndServe, Is("Teatime", "Dropped")},
            {"pester the cat",
             [](Player& player) {
                 // The shard comes up on the third press and no sooner. Each round checks before
                 // its press that it is not out yet, so the last check covers two presses; the
                 // done-test then waits for what the third one brings.
                 for (int press = 0; press < 3; ++press) {
                     EXPECT_FALSE(player.Reached("Shard", "BroughtUp"));
                     player.Touch("Evening/CatView/AfterTheDrop/Prod");
                     player.Look("the cat");
                 }
                 EXPECT_TRUE(player.IsShown("Evening/ParlourView/PuddleShard"))
                     << "the parlour shows it in the puddle too";
             },
             Is("Shard", "BroughtUp")},
            Take("Shard", "Evening/CatView/Shard"),
            Use("Shard", kRug + "ShardPlace"),
            {"mend the cup",
             [](Player& player) {
                 // The shards have to fit before the glue is fetched, as it does not take on a cup
                 // with a piece out of place.
                 Assemble(player);
                 ApplyGlue(player);
             },
             Is("MendedCup", "Glued")},
            Take("MendedCup", kRug + "Mended"),
            Use("MendedCup", kTea + "MendedCupPlace"),
            {"serve the second cup", BrewAndServe, Is("Teatime", "Served")},
            {"go in to dinner",
             [](Player& player) {
                 player.WalkTo("GalleryView");
                 player.Look("the gallery");
                 player.Talk(kDining + "Berthold");
             }},
            RingFor("Soup", "First"),
            RingFor("Intermezzo", "Second"),
            RingFor("Main", "Third"),
            RingFor("Harp", "Fourth"),
            RingFor("Dessert", "Fifth"),
            RingFor("Thanked", "Sixth"),
            {"let night fall", [](Player&) {}, Is("HousePhase", "Night")},
        },
    };
}

INSTANTIATE_TEST_SUITE_P(Evening, Playthrough, OnEveryDevice(Evening), RunName);
// The saves that the chapter leaves are shared out over six tests.
INSTANTIATE_TEST_SUITE_P(Evening, Resume, InShards(Evening, 6), RunName);

// She names what is missing in the order water, tea, sugar, milk, whatever went in first. One
// helping of sugar goes in before anything else, yet she starts with water. After the tea she
// still wants sugar, as one helping is not enough, and only the second brings her to milk.
TEST(Teatime, RosalindAsksForTheFirstThingThatIsMissing) {
    Player player;
    PlayUpTo(player, Evening(), "serve the first cup");
    const auto expectWish = [&](const std::string& wish) {
        // Without this the text read below could be a line from before and not her answer to this
        // press.
        player.WaitForSilence();
        player.Touch(kTea + "Ask");
        // The wish completes the term, so "Water" is compared with the text of Evening/WantsWater.
        EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Evening/Wants" + wish}.Text());
    };

    Pour(player, "SugarBowl", "Sugar");
    expectWish("Water");
    Pour(player, "Kettle", "Water");
    expectWish("Tea");
    Pour(player, "TeaCaddy", "Tea");
    expectWish("Sugar");
    Pour(player, "SugarBowl", "Sugar");
    expectWish("Milk");
}

/// A player who asks her once more before the last pour still hears, on its own, what she says to the cup and what
/// follows: after the drop, the word that sends the player to the cat.
TEST(Teatime, HerWordsOnTheCupFollowEvenWhileSheIsStillAskingForMilk) {
    // Makes a condition for WaitUntil that holds only while a line is up and it is this one. The
    // inner function keeps its own copy of the term, since it is called after `says` has returned.
    const auto says = [](const std::string& term) {
        return [term] {
            return UISpaceText::instance->IsShowing() &&
                   UISpaceText::instance->talkText->Text() == LocalisedString{term}.Text();
        };
    };
    // Each row has the step to stop before, her words on the cup, and the line that comes behind
    // them.
    const std::array<std::array<std::string, 3>, 2> cups{{
        {"serve the first cup", "Evening/Dropped", "Evening/MendIt"},
        {"serve the second cup", "Evening/Served", "Evening/ToDinner"},
    }};
    for (const auto& [step, reaction, chained] : cups) {
        SCOPED_TRACE(step);
        Player player;
        PlayUpTo(player, Evening(), step);
        Pour(player, "Kettle", "Water");
        Pour(player, "TeaCaddy", "Tea");
        Pour(player, "SugarBowl", "Sugar");
        Pour(player, "SugarBowl", "Sugar");
        player.WaitForSilence();
        // All but the milk is in, so this press brings the wish for milk.
        player.Tap(player.Reach(kTea + "Ask"));
        player.WaitUntil(says("Evening/WantsMilk"), 1);

        // There is no wait for silence between that line and the next press. Adding one would take
        // away the very case that is tested: the cup served while she may still be speaking.
        Pour(player, "TeaMilk", "Milk");
        player.Tap(player.Reach(kTea + "Ask"));
        // The order of the two waits matters: if the second line took the place of the first at
        // once, the first wait would run out.
        player.WaitUntil(says(reaction), 3);
        player.WaitUntil(says(chained), 6);
    }
}

TEST(Teatime, SheGaspsAsTheCupFallsInAVoiceThatTheVoicesSliderGoverns) {
    Player player;
    PlayUpTo(player, Evening(), "serve the first cup");
    Brew(player);
    player.Tap(player.Reach(kTea + "Ask"));
    // A tenth of a second after the press the cup is still falling. BrewAndServe would wait past
    // that moment, which is why the test brews and presses by itself.
    player.Wait(0.1);
    EXPECT_TRUE(player.IsShown(kTea + "Drop"));
    EXPECT_EQ(Player::HeardIn("voices/rosalind-gasp"), AudioGroup::Voices);
}

TEST(Teatime, TheGlueTakesOnlyWhenEveryShardFitsWhereverTheCupLies) {
    Player player;
    PlayUpTo(player, Evening(), "mend the cup");
    Assemble(player, {0.8f, -0.4f});
    // All the shards lie (0.8, -0.4) off the layout. Moving this one back by 0.8 leaves it at (0,
    // -0.4), so it no longer fits the other four, and the glue must stay in the player's hands.
    player.Slide(kRug + "Pieces/LeftRim", {-0.8f, 0});
    ApplyGlue(player);
    EXPECT_TRUE(player.Holds("Glue"));

    // The same 0.8 the other way makes the cup whole again. The place for the glue is still
    // hidden, because the glue is not in hand yet.
    player.Slide(kRug + "Pieces/LeftRim", {0.8f, 0});
    EXPECT_FALSE(player.IsShown(kRug + "GluePlace"));
    ApplyGlue(player);
    EXPECT_TRUE(player.IsShown(kRug + "Mended"));
    // The shards were put together about 0.89 away from the layout, the length of 0.8 by 0.4.
    // Against that, 0.05 is little: the mended cup and the foot of the layout must end up in the
    // same place.
    EXPECT_LT(glm::distance(player.Find(kRug + "Mended")->Position(), player.Find(kRug + "Whole/Foot")->Position()),
              0.05f);
}

/// The parlour shows the cup as its close-up has it. Where the shards lie is not saved, so a continued game has them
/// apart again in both.
TEST(Teatime, TheParlourShowsTheCupAsTheRugHasIt) {
    Player player;
    PlayUpTo(player, Evening(), "mend the cup");
    const std::string spill = "Evening/ParlourView/Spill/Unmended/";
    // Compares the parlour with the close-up at one stage of the mending. Each call sets just one
    // of the three flags, and the trace names the stage, as the same checks run six times.
    const auto expectParlour = [&](const char* what, bool apart, bool fitted, bool glued) {
        SCOPED_TRACE(what);
        EXPECT_EQ(player.IsShown(spill + "Pieces/Apart"), apart);
        EXPECT_EQ(player.IsShown(spill + "Pieces/Fitted"), fitted);
        EXPECT_EQ(player.IsShown(spill + "Glued"), glued);
        EXPECT_EQ(player.IsShown(kRug + "Pieces/Foot/Seams"), fitted) << "the seams glint only while the pieces fit";
        EXPECT_EQ(player.IsShown(kRug + "Pieces/Pattern"), !fitted && !glued)
            << "the outline goes once the cup is whole";
    };
    EXPECT_TRUE(player.IsShown(spill + "Pieces/Apart/Swallowed")) << "the shard from the cat lies with the rest";
    expectParlour("laid out", true, false, false);
    Assemble(player);
    expectParlour("fitted", false, true, false);
    player.Slide(kRug + "Pieces/LeftRim", {-0.8f, 0});
    expectParlour("one taken out again", true, false, false);
    player.Slide(kRug + "Pieces/LeftRim", {0.8f, 0});
    expectParlour("put back", false, true, false);

    player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());
    expectParlour("continued", true, false, false);
    // The shards came back apart, so they have to be fitted once more before the glue can take.
    Assemble(player);
    ApplyGlue(player);
    expectParlour("glued", false, false, true);
}

TEST(Teatime, TheShardLaidLastLiesOnTopAndIsTheOneTakenUp) {
    Player player;
    PlayUpTo(player, Evening(), "mend the cup");
    const std::string foot = kRug + "Pieces/Foot";
    const std::string handle = kRug + "Pieces/Handle";
    player.Reach(handle);
    // Lays the handle over the foot, so that both are under the same spot for the second drag.
    player.Drag(Spot(handle), Spot(foot), 0.5);
    player.Wait(0.5);
    EXPECT_GT(player.Get<SpriteRenderer>(handle)->sortingOrder, player.Get<SpriteRenderer>(foot)->sortingOrder);

    // Both places are noted after the first drag, so that only what the second one moves is
    // counted.
    const Vec3 footBefore = player.Find(foot)->Position();
    const Vec3 handleBefore = player.Find(handle)->Position();
    // Starts from the foot's own spot, where the handle now lies on top, and pulls downwards. The
    // handle's height must fall by more than 0.5 while the foot stays within 0.01.
    player.Drag(Spot(foot), Spot(foot) + Vec2(0, -120), 0.5);
    player.Wait(0.5);
    EXPECT_LT(glm::distance(player.Find(foot)->Position(), footBefore), 0.01f) << "the shard beneath stays";
    EXPECT_LT(player.Find(handle)->Position().y, handleBefore.y - 0.5f) << "the one on top is taken up";
}

TEST(Teatime, TheSecondCupLeavesNoTeaThingsToCarryIntoDinner) {
    Player player;
    PlayUpTo(player, Evening(), "serve the second cup");
    const std::array kTeaThings{"Kettle", "TeaCaddy", "SugarBowl", "TeaMilk"};
    // Checks first that all four are in hand; otherwise finding them gone at the end would prove
    // nothing.
    for (const std::string item : kTeaThings) EXPECT_TRUE(player.Holds(item)) << item;

    // The parlour shows her saucer as the close-up fills it: the mended cup, and the tea once it is in.
    const std::string saucer = "Evening/ParlourView/";
    EXPECT_TRUE(player.IsShown(saucer + "ServedMendedCup"));
    EXPECT_FALSE(player.IsShown(saucer + "ServedCup"));
    EXPECT_FALSE(player.IsShown(saucer + "InTheCup/Tea"));
    Brew(player);
    for (const std::string poured : {"Water", "Tea", "Milk"})
        EXPECT_TRUE(player.IsShown(saucer + "InTheCup/" + poured)) << poured;
    player.Touch(kTea + "Ask");
    // As long as BrewAndServe waits after its press, 0.1 and 2.5 seconds.
    player.Wait(2.6);
    for (const std::string item : kTeaThings) EXPECT_FALSE(player.Holds(item)) << item;
    // The caddy and the sugar came from the parlour. They must be gone altogether, not put back
    // where they were taken from.
    player.WalkTo("Evening/ParlourView");
    for (const std::string thing : {"Evening/ParlourView/Caddy", "Evening/ParlourView/Sugar"})
        EXPECT_FALSE(player.IsShown(thing)) << thing;
}

/// Her thanks belong to the moment of serving: a game continued after it, here in the gallery, opens on no line.
TEST(Teatime, AGameContinuedAfterServingDoesNotThankThePlayerAgain) {
    Player player;
    PlayUpTo(player, Evening(), "go in to dinner");
    player.WalkTo("GalleryView");
    // Her lines have ended before the game is saved, so any line after the continue would be a new
    // one.
    player.WaitForSilence();
    player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());

    // Leaves a line that starts late the time to show itself.
    player.Wait(2);
    EXPECT_TRUE(Player::InView("GalleryView"));
    EXPECT_FALSE(UISpaceText::instance->IsShowing()) << UISpaceText::instance->talkText->Text();
    EXPECT_TRUE(player.IsShown(kTea + "Sipping")) << "she still holds her cup";
    EXPECT_TRUE(player.IsShown("Evening/Gallery/OpenDoor")) << "and the way to dinner is open";
}

TEST(EveningHouse, AWobblingCandlestickCarriesItsFlame) {
    Player player;
    // This is the chapter's first step, so nothing is played: the evening is only opened.
    PlayUpTo(player, Evening(), "hear what she wants");
    for (const std::string flamePath :
         {"/GalleryView/LeftCandle/Flame", "/GalleryView/RightCandle/Flame", "/KitchenView/MantelCandle/Flame",
          "/HallView/LeftSconce/Flames", "/StairsView/Sconce/Flames"}) {
        // Cuts the path at its last slash: /GalleryView/LeftCandle/Flame gives
        // /GalleryView/LeftCandle, the stick that is pressed.
        const std::string stick = flamePath.substr(0, flamePath.rfind('/'));
        SCOPED_TRACE(stick);
        const auto flame = player.Find(flamePath);
        ASSERT_TRUE(player.IsShown(flamePath));
        const Vec2 spot = player.Reach(stick);
        const Vec3 atRest = flame->Position();
        player.Tap(spot);
        // Keeps the greatest distance from rest over ten looks in half a second, as a single look
        // could catch the flame just as it swings through its resting place.
        float sway = 0;
        for (int frame = 0; frame < 10; ++frame) {
            player.Wait(0.05);
            sway = std::max(sway, glm::distance(flame->Position(), atRest));
        }
        EXPECT_GT(sway, 0.01f) << "the flame stayed behind while its stick wobbled";
        // A second later the flame must be back to within 0.001, so that a wobble leaves no
        // lasting shift.
        player.Wait(1);
        EXPECT_LT(glm::distance(flame->Position(), atRest), 0.001f);
    }
}

TEST(EveningHouse, TheParloursPropsAnswerAPressOnScreen) {
    // They stand in the margins that only a wide screen shows.
    Player player{{.device = {.screen = {2560, 1080}}}};
    PlayUpTo(player, Evening(), "hear what she wants");
    constexpr Press kProps[] = {{"Evening/ParlourView/House/Cage"},
                                {"Evening/ParlourView/House/Fern"},
                                {"Evening/ParlourView/House/RosePicture"},
                                {"Evening/ParlourView/House/Chair"}};
    ExpectEachPressMoves(player, kProps);
}

TEST(EveningHouse, TheGalleryAndLandingMarginsAnswerAPressOnScreen) {
    Player player{{.device = {.screen = {2560, 1080}}}};
    PlayUpTo(player, Evening(), "hear what she wants");
    constexpr Press kProps[] = {{"/GalleryView/Plant"}, {"/GalleryView/Sconce"}, {"/LandingView/Curtain"}};
    ExpectEachPressMoves(player, kProps);
}

TEST(Dinner, ACardHoldsSixSecondsTakesNoSecondRingAndBringsThePlayerBack) {
    Player player;
    PlayUpTo(player, Evening(), "ring for Soup");
    const auto contents = player.Get<UIGroup>(kDining + "Cards/Card/Canvas/Contents");
    // The bell's spot is kept, so that the second tap can go straight to it while the card is up.
    const Vec2 bell = player.Reach(kDining + "First/Serve");
    player.Tap(bell);
    // Counted from the first ring, the card's contents are still clear at 0.9 seconds, the second
    // ring and the scroll come at about 2.5, the card is still full at about 7.7, and it is gone
    // at about 10.2.
    player.Wait(0.9);
    EXPECT_EQ(contents->alpha, 0);
    player.Wait(1.6);
    player.Tap(bell);
    player.Scroll(-1);
    player.Wait(5.2);
    EXPECT_EQ(contents->alpha, 1);
    // Behind the card the player stands in the gallery; once it has gone, the dining room must be
    // in view again.
    EXPECT_TRUE(player.InView("GalleryView"));

    player.Wait(2.5);
    EXPECT_FALSE(player.IsShown(kDining + "Cards/Card"));
    EXPECT_TRUE(player.InView("DiningView"));
    // Had the second tap counted as a ring, dinner would have moved on to the next course.
    EXPECT_FALSE(player.Reached("Dinner", "Intermezzo"));
}

}  // namespace Brackwood
