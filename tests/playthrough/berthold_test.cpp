/*
 * Plays the bedroom chapter from the sleeper to his farewell, then tries the same room off the
 * straight path. Small helpers carry out one action each; Steps strings them together with the
 * states that tell when they are done, and the fixture's PlayUpTo plays whatever is still open
 * before a named step. The tests share these helpers, so a change in a gesture reaches the chapter
 * and the side tests alike. DiscBox models the one puzzle that needs planning, and its tests also
 * check the starting layout and random handling.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/localisation/localised_string.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "interaction/interactables/drags/peekhole_rotate_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "playthrough/chapters.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

using testing::Contains;
using testing::Not;

/// From five o'clock to twenty past seven.
constexpr float kToRisingHour = -840;

// The strings are copied into the returned function, because steps keep it long after the
// arguments are gone. Reaching goes by order, so a later state of the same item counts as well.
auto Reached(std::string item, std::string state) {
    return [=] { return Player::Reached(item, state); };
}

/// For shoes, whose "Worn" comes before "Carried".
auto Is(std::string item, int state) {
    // Compares for equality by number. With Reached, a shoe that is merely carried would already
    // pass as worn.
    return [=] { return Player::StateOf(item) == state; };
}

void DrawCurtain(Player& player) {
    player.Slide("/BedWall/Curtain", {-2, 0});
}

// Can be called at any point: it returns at once on the ledge and otherwise does only what is
// still undone. A drawn curtain is squeezed to the side, so a width scale above 0.5 means that it
// still hangs in front of the sash.
void OpenWindow(Player& player) {
    if (player.InView("/Ledge")) return;
    if (player.Find("/BedWall/Curtain")->LocalScale().x > 0.5f) DrawCurtain(player);
    if (!player.Reached("BedroomSash", "Raised")) player.Slide("/Window/Sash", {0, 1.2f});
}

void MendPicture(Player& player) {
    for (const std::string corner : {"BottomLeft", "BottomRight", "TopLeft", "TopRight"}) {
        player.SlideTo("/Picture/Scraps/" + corner, "/Picture/" + corner + "Goal");
    }
}

void TrapBug(Player& player) {
    const std::string berries = "/Porridge/Hunt/Berries/";
    for (const char* number : {"1", "2", "3"}) player.SlideTo(berries + "Berry" + number, berries + "Target" + number);
}

void Feed(Player& player) {
    for (int spoonful = 0; spoonful < 4; ++spoonful) player.Slide("/Feeding/Meal/Spoon", {-2.8f, -0.7f});
}

void PutOnSlippers(Player& player) {
    for (const auto& [foot, spot] : {std::pair{"LeftFoot", "/Feet/Left/For"}, {"RightFoot", "/Feet/Right/For"}}) {
        // Either slipper fits either foot, but the target's name holds both, as in
        // /Feet/Left/ForFloorSlipper. The floor slipper goes first; once it has left the
        // inventory, the second round picks the other one.
        const std::string slipper = player.Holds("FloorSlipper") ? "FloorSlipper" : "CabinetSlipper";
        if (!player.Reached(foot, "Slipper")) player.Use(slipper, spot + slipper);
    }
}

/// The disc box, as a player who has understood it works it. Sides count clockwise from the top.
class DiscBox {
public:
    // Only a reference is kept, so the player must outlive the box.
    explicit DiscBox(Player& player) : player(player) {}

    // Pushing goes against the outward direction and pulling along it. For side 0, the top, a push
    // slides by (0, -0.7) and a pull by (0, 0.7).
    void Push(int side) { player.Slide(Slider(side), -kOutwards[side] * kStroke, 0.2); }
    void Pull(int side) { player.Slide(Slider(side), kOutwards[side] * kStroke, 0.2); }
    void Turn(float degrees) { player.Turn("/Box/Carrier", degrees); }

    /// Brings whatever is in the carrier back out to the sides.
    void Unload() {
        // After each quarter turn the two sides that the carrier faces are pulled, so in a full
        // round its slots pass all four sides. The lock is asked again before every pull, because
        // one disc coming out can complete the pattern and open the box.
        for (int quarter = 0; quarter < 4 && IsShut(); ++quarter) {
            Turn(90);
            for (int side = 0; side < 4; ++side) {
                if (Faces(side) && IsShut()) Pull(side);
            }
        }
    }

    /// The side on which the disc that lies on `side` belongs.
    static long HomeOfDiscAt(int side) {
        // The answer is the disc's position in the pattern, so a WaveDisc gives 2, the bottom. A
        // disc must lie on the side when this is called. A name that is not in the pattern would
        // give 4, one past the last side.
        return std::ranges::find(kPattern, Player::Find(Slider(side))->Child(0)->Name()) - kPattern.begin();
    }

    void Sort() {
        // A bubble sort over neighbouring sides. Four discs need at most three passes: 3 2 1 0
        // becomes 2 1 0 3, then 1 0 2 3, then 0 1 2 3. Once they are in order no pair is swapped,
        // so further passes touch nothing. All discs must lie on the sides, with the carrier
        // empty.
        for (int pass = 0; pass < 3; ++pass) {
            for (int side = 0; side < 3; ++side) {
                if (HomeOfDiscAt(side) > HomeOfDiscAt(side + 1)) SwapWithNext(side);
            }
        }
    }

private:
    static constexpr float kStroke = 0.7f;
    static constexpr std::array kSides{"Top", "Right", "Bottom", "Left"};
    static constexpr std::array kOutwards{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)};
    /// As on the sampler.
    static constexpr std::array kPattern{"TriangleDisc", "StraightDisc", "WaveDisc", "DiagonalDisc"};

    static std::string Slider(int side) { return std::string("/Box/") + kSides[side]; }
    static bool IsShut() { return !Player::Reached("RazorBox", "Open"); }
    static bool Faces(int side) {
        // The carrier has two opposite slots. At index 0 they face sides 1 and 3, and at index 1
        // sides 0 and 2, so the sum of index and side is odd exactly where a slot faces.
        return (Player::Get<PeekholeRotateInteractable>("/Box/Carrier")->GetCurrentIndex() + side) % 2 == 1;
    }

    void SwapWithNext(int side) {
        // One quarter turn is enough here, since it changes which pair of sides is faced.
        if (!Faces(side)) Turn(90);
        // For side 0, disc A goes in at the top and the turn carries it anticlockwise to the left,
        // leaving an empty slot at the right for disc B. The next turn brings B to the top, where
        // it is pulled out. The last turn brings A from the bottom to the right, its new place.
        // Turning the other way would put A in front of B and block the second push.
        Push(side);
        Turn(90);
        Push(side + 1);
        Turn(90);
        Pull(side);
        Turn(90);
        Pull(side + 1);
    }

    Player& player;
};

/// One stroke along the jaw.
void Shave(Player& player, const std::string& from, const std::string& to) {
    player.WalkTo("/Shaving");
    // The razor comes out of the inventory and stays pressed until the release, so the whole jaw
    // is one stroke.
    player.Press(player.ReachItem("Razor"));
    player.Wait(0.3);
    player.MoveTo(Spot("/Shaving/Talk"));
    // The tufts run 1, 2, 3 down one side, over the chin, and 3, 2, 1 up the other. The order
    // decides the outcome: the side in which the stroke ends is the one whose ear is cut.
    for (const auto& tuft : {from + "Tuft1", from + "Tuft2", from + "Tuft3", std::string("ChinTuft"), to + "Tuft3",
                             to + "Tuft2", to + "Tuft1"}) {
        player.MoveTo(Spot::InWorld(player.Find("/Shaving/" + tuft)->Position()), 0.3);
    }
    player.Release();
    player.Wait(0.3);
}

void Exercise(Player& player, std::initializer_list<const char*> moves) {
    for (const char* move : moves) {
        player.Touch(std::string("/Dressing/Exercise/") + move);
        player.Wait(0.4);
    }
}

void DoTheDrill(Player& player) {
    // This is the complete sequence in its only accepted order. HeRefusesClothes plays it with one
    // crouch too many to show that a near miss does not count.
    Exercise(player, {"LeanRight", "LeanLeft", "Crouch", "LeanLeft", "LeanLeft", "Crouch"});
}

// Makes the gesture without checking that he accepts, so a test can also use it to be refused.
void Offer(Player& player, const std::string& garment) {
    const Vec2 grip = player.Reach("/Dressing/Wardrobe/" + garment + "/Cloth");
    player.Drag(grip, "/Dressing/Berthold/For" + garment);
    player.Wait(0.4);
}

// Since later states count as reached, such a step stays done after the thing has been used up.
// PlayUpTo relies on that to avoid fetching it twice.
StoryStep Take(std::string name, std::string item, std::string thing) {
    return {std::move(name), [=](Player& player) { player.Take(thing); }, Reached(item, "Carried")};
}

StoryStep Use(std::string name, std::string item, std::string place, std::string state) {
    return {std::move(name), [=](Player& player) { player.Use(item, place); }, Reached(item, state)};
}

StoryStep Dress(const std::string& garment) {
    return {"put on the " + garment, [=](Player& player) { Offer(player, garment); }, Reached(garment, "Worn")};
}

StoryStep Shoe(const std::string& side) {
    const std::string shoe = side + "Shoe";
    return {"put on the " + shoe,
            [=](Player& player) {
                // A shoe may already be in the inventory after a resumed game, and then there is
                // nothing left to take from the wardrobe.
                if (!player.Holds(shoe)) player.Take("/Dressing/Wardrobe/" + shoe);
                player.Use(shoe, "/Feet/" + side + "/ForShoe");
            },
            Is(shoe, 1)};
}

// The names double as the keys by which PlayUpTo finds its end. Two steps have nothing to play,
// carrying the bowl to the bed and watching the crow fly, because the game gets there by itself
// and only the state is awaited. Talks and glances without a condition leave no state by which to
// tell whether they were done.
std::vector<StoryStep> Steps() {
    return {
        {"listen to the sleeper", [](Player& player) { player.Talk("/BedWall/Lying/Talk"); }},
        {"mend the picture", MendPicture, Reached("TornPicture", "Mended")},
        Take("take the hand", "ClockHand", "/Mantel/ClockHand"),
        Use("put the hand back", "ClockHand", "/Clock/Dial", "Placed"),
        {"wake him",
         [](Player& player) {
             // Daylight must come before the alarm, since he does not wake in the dark.
             DrawCurtain(player);
             player.Look("daylight");
             // Two hours and twenty minutes are 140 minutes, and a minute hand turns 6 degrees in
             // each, which makes 840. The sign is negative because clockwise angles count down.
             player.Turn("/Clock/Body/MinuteHand", kToRisingHour);
         },
         Reached("BertholdState", "Awake")},
        {"hear his order", [](Player& player) { player.Talk("/Feeding/Talk"); }},
        {"pick the berries",
         [](Player& player) {
             OpenWindow(player);
             player.Take("/Ledge/Berries");
         },
         Reached("Berries", "Carried")},
        {"open the hatch", [](Player& player) { player.Touch("/DoorWall/SentUp/Hatch"); },
         Reached("MilkHatch", "Open")},
        Take("take the milk", "BreakfastMilk", "/DoorWall/OpenHatch/Milk"),
        Use("pour the milk", "BreakfastMilk", "/Porridge/ForMilk", "Poured"),
        Use("add the berries", "Berries", "/Porridge/ForBerries", "Added"),
        {"trap the bug", TrapBug, Reached("PorridgeBowl", "Clean")},
        Take("take the spoon", "PorridgeSpoon", "/Washstand/Spoon"),
        Use("lay the spoon", "PorridgeSpoon", "/Porridge/ForSpoon", "Laid"),
        {"carry it to the bed", [](Player&) {}, Reached("PorridgeBowl", "Served")},
        {"feed him", Feed, Reached("BertholdState", "Up")},
        Take("take one slipper", "FloorSlipper", "/BedWall/Slipper"),
        {"open the washstand", [](Player& player) { player.Touch("/Washstand/RightDoor"); },
         Reached("WashstandDoor", "Open")},
        Take("take the other", "CabinetSlipper", "/Washstand/Cupboard/Slipper"),
        {"put the slippers on", PutOnSlippers, Reached("MorningDuty", "Shave")},
        {"follow the portrait",
         [](Player& player) {
             player.Touch("/Portrait/Mother");
             player.WalkTo("/Sampler");
         }},
        {"open the box", [](Player& player) { DiscBox(player).Sort(); }, Reached("RazorBox", "Open")},
        Take("take the razor", "Razor", "/OpenBox/Razor"),
        {"shave him", [](Player& player) { Shave(player, "Left", "Right"); }, Reached("EarLobe", "CutOff")},
        {"take the lobe",
         [](Player& player) {
             // The lobe lies under whichever ear was cut, so the step looks at the left ear's
             // state and does not rely on the direction of the stroke.
             player.Take(player.Reached("LeftEar", "Cut") ? "/Shaving/CutLeft/Lobe" : "/Shaving/CutRight/Lobe");
         },
         Reached("EarLobe", "Carried")},
        {"feed the crow",
         [](Player& player) {
             OpenWindow(player);
             player.Use("EarLobe", "/Ledge/Perch/Saucer");
         },
         Reached("EarLobe", "Fed")},
        {"see it fly", [](Player&) {}, Reached("WardrobeKey", "Dropped")},
        Take("take the key", "WardrobeKey", "/Ledge/Key"),
        Use("open the wardrobe", "WardrobeKey", "/Dressing/Keyhole", "Used"),
        {"wind the soldier", [](Player& player) { player.Touch("/Mantel/WindUp"); }},
        {"do the exercise", DoTheDrill, Reached("MorningDuty", "Dressing")},
        Dress("Trousers"),
        Dress("Shirt"),
        Dress("Tie"),
        Dress("Jacket"),
        Dress("Hat"),
        Shoe("Left"),
        Shoe("Right"),
        {"hear his farewell", [](Player& player) { player.Talk("/Dressing/Talks/Farewell"); },
         Reached("FarewellTalk", "Leaving")},
        {"see him off",
         [](Player& player) {
             // The farewell ends outside the window, and the long waits let the drive and the card
             // play out before the hallway loads.
             player.WalkTo("/Window");
             player.WalkTo("/Outside");
             player.Wait(5);
             player.Look("the drive");
             player.Wait(15);
             player.Look("the card");
         },
         [] { return Player::InScene("DEMO_D1_Hallway"); }},
    };
}

}  // namespace

Chapter Berthold() {
    return {"Berthold", [](Player& player) { player.OpenScene("D1M"); }, Steps()};
}

INSTANTIATE_TEST_SUITE_P(Berthold, Playthrough, OnEveryDevice(Berthold), RunName);
// This long chapter is split into eight shards for the resume suite.
INSTANTIATE_TEST_SUITE_P(Berthold, Resume, InShards(Berthold, 8), RunName);

namespace {

/// The bedroom played off the straight path.
class BertholdsRoom : public testing::Test {
protected:
    BertholdsRoom() { player.OpenScene("D1M"); }

    /// Plays what is not done yet of the steps before the named one.
    void PlayUpTo(const std::string& name) {
        // Works on a fresh copy of the chapter and cuts it off at the named step, which is itself
        // not played. A misspelt name finds nothing, so nothing would be cut and the whole chapter
        // would be played.
        Chapter chapter = Berthold();
        chapter.steps.erase(std::ranges::find(chapter.steps, name, &StoryStep::name), chapter.steps.end());
        // Steps without a condition are left out, because with skipDone there is no telling
        // whether they have been played. This lets a test call PlayUpTo a second time, or after
        // doing some steps by hand.
        std::erase_if(chapter.steps, [](const StoryStep& step) { return !step.done; });
        PlaySteps(player, chapter, 0, /*skipDone=*/true);
    }

    Player player{{.frameRate = 30}};
};

TEST_F(BertholdsRoom, HeWakesOnlyAtHisHourAndByDaylight) {
    PlayUpTo("wake him");
    // Ten degrees short of the hour the minute hand would read 250, and it springs on to 240,
    // twenty past. The hour hand stands 7 * 30 + 10 = 220 degrees clockwise, which reads as 360 -
    // 220 = 140.
    player.Turn("/Clock/Body/MinuteHand", kToRisingHour + 10);
    EXPECT_NEAR(player.Find("/BedWall/MinuteHand")->EulerAngles().z, 240, 0.1) << "it springs to the nearest mark";
    EXPECT_NEAR(player.Find("/BedWall/HourHand")->EulerAngles().z, 140, 0.5);
    EXPECT_FALSE(player.Reached("BertholdState", "Awake"));

    DrawCurtain(player);
    player.Talk("/BedWall/Lying/Talk");
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Berthold/SleepRing"}.Text())
        << "by daylight he asks to hear the alarm, which a hand set in the dark has not rung";
    // A full turn clockwise moves the clock on to twenty past eight, which must not ring. The full
    // turn back below arrives at the rising hour by daylight, and that does.
    player.Turn("/Clock/Body/MinuteHand", -360);
    EXPECT_THAT(player.SoundsPlayed(), Not(Contains("effects/alarm")));

    player.Turn("/Clock/Body/MinuteHand", 360);
    // The alarm shows as well as rings.
    float rattle = 0;
    for (int frame = 0; frame < 30; ++frame) {
        player.Wait(1.0 / 30);
        rattle = std::max(rattle, std::abs(player.Find("/Clock/Body")->LocalEulerAngles().z));
    }
    EXPECT_GT(rattle, 3.5);
    EXPECT_TRUE(player.IsShown("/BedWall/Sitting"));
    EXPECT_NEAR(player.Find("/Clock/Body/HourHand")->LocalEulerAngles().z, 140, 0.5);
}

TEST_F(BertholdsRoom, AContinueKeepsTheDrawnCurtainAndTheRaisedSash) {
    PlayUpTo("wake him");
    DrawCurtain(player);
    // A short pull of 0.4, against the 1.2 used in OpenWindow, is already enough for the sash to
    // count as raised.
    player.Slide("/Window/Sash", {0, 0.4f});
    player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());

    EXPECT_TRUE(player.Reached("BedroomSash", "Raised"));
    EXPECT_LT(player.Find("/BedWall/Curtain")->LocalScale().x, 0.5f);
    EXPECT_TRUE(player.IsShown("/Clock/Dark/CurtainDrawn")) << "the clock's close view has it drawn back too";
    EXPECT_FALSE(player.IsShown("/Clock/Dark/Curtain"));
    player.Talk("/BedWall/Lying/Talk");
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Berthold/SleepRing"}.Text())
        << "he no longer complains of the dark";
    player.Turn("/Clock/Body/MinuteHand", kToRisingHour);
    EXPECT_TRUE(player.Reached("BertholdState", "Awake")) << "the alarm wakes him without a second pull";
}

TEST_F(BertholdsRoom, ASashRaisedBeforeAContinueIsStillRaisedWhenHeLeaves) {
    // PlayUpTo is used on both sides of the continue. The second call skips what the loaded state
    // shows as done, so the sash is not pulled again and its place comes from the save alone.
    PlayUpTo("wake him");
    DrawCurtain(player);
    player.Slide("/Window/Sash", {0, 0.4f});
    player.ContinueFrom(Serializer::instance->SerializeGameData().ToJson());
    PlayUpTo("see him off");
    player.Wait(1);
    EXPECT_LT(glm::distance(player.Find("/Window/Sash")->Position(), player.Find("/Window/SashUp")->Position()), 0.01f)
        << "his farewell half-shut the sash";
}

TEST_F(BertholdsRoom, APressOnTheClockUnderTheDrawnCurtainsHemStepsUpToTheClock) {
    DrawCurtain(player);
    const Vec3 clock = player.Find("/BedWall/BedsideClock")->Position();
    // The point lies 0.2 to the left of the clock's centre and 0.25 above it, where the hem of the
    // drawn curtain overlaps the clock. The press has to go to the clock all the same.
    player.Tap(Spot::InWorld(clock + Vec3(-0.2f, 0.25f, 0)));
    player.Wait(1);
    EXPECT_TRUE(player.InView("/Clock"));
}

TEST_F(BertholdsRoom, ScrapsLaidRoughlyInPlaceMendThePictureAndTheLastOneHandledLiesOnTop) {
    player.SlideTo("/Picture/Scraps/TopLeft", "/Picture/TopLeftGoal");
    // The second scrap is laid on the first one's goal on purpose, so that the two overlap and
    // their drawing order can be compared.
    player.SlideTo("/Picture/Scraps/BottomLeft", "/Picture/TopLeftGoal");
    const auto drawnOver = [&](const std::string& upper, const std::string& lower) {
        const auto a = player.Get<SpriteRenderer>("/Picture/Scraps/" + upper);
        const auto b = player.Get<SpriteRenderer>("/Picture/Scraps/" + lower);
        return a->sortingOrder > b->sortingOrder;
    };
    EXPECT_TRUE(drawnOver("BottomLeft", "TopLeft")) << "the scrap let go last lies on top";
    const Vec3 before = player.Find("/Picture/Scraps/BottomLeft")->Position();
    // Both scraps lie under the starting point of this drag, so which of them moves tells which
    // one takes the press. The lower y checked below shows that it was the last one handled.
    player.Drag(Spot("/Picture/TopLeftGoal"), Spot("/Picture/BottomLeftGoal"));
    player.Wait(0.3);
    EXPECT_LT(player.Find("/Picture/Scraps/BottomLeft")->Position().y, before.y - 0.5f) << "and is the one taken up";

    // As a fingertip lays them: these two lie 0.38 farther apart than they should.
    for (const auto& [corner, slip] :
         {std::pair{"BottomLeft", Vec2(-0.18f, -0.12f)}, {"BottomRight", Vec2(0.18f, 0.1f)}}) {
        player.SlideTo(fmt::format("/Picture/Scraps/{}", corner), fmt::format("/Picture/{}Goal", corner));
        player.Slide(fmt::format("/Picture/Scraps/{}", corner), slip);
    }
    // Three scraps are down, two of them askew, and the picture is still open only because the
    // fourth is not laid. When that one lands, the slips of the others must be forgiven.
    EXPECT_FALSE(player.Reached("TornPicture", "Mended"));
    player.SlideTo("/Picture/Scraps/TopRight", "/Picture/TopRightGoal");
    EXPECT_TRUE(player.Reached("TornPicture", "Mended"));
    EXPECT_TRUE(player.IsShown("/Picture/Mended"));
}

TEST_F(BertholdsRoom, EveryTrifleThatLooksPressableAnswersOnScreen) {
    const auto rocks = [&](const std::string& thing) {
        player.Press(player.Reach(thing));
        player.Wait(0.05);
        const float angle = player.Find(thing)->LocalEulerAngles().z;
        // Angles run from 0 to 360, so a tilt of -2 degrees reads as 358. Taking the smaller of
        // 358 and 360 - 358 = 2 makes a swing to either side count alike.
        EXPECT_GT(std::min(angle, 360 - angle), 0.5f) << thing << " does not stir";
        player.Release();
        // The thing has to come to rest before the next press, or a leftover swing could pass for
        // an answer.
        player.Wait(1);
    };
    const auto remarks = [&](const std::string& thing, const char* line) {
        player.Touch(thing);
        EXPECT_TRUE(UISpaceText::instance->IsShowing()) << thing;
        EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{line}.Text()) << thing;
        // Waiting for the end of the line keeps it from being mistaken for the next thing's
        // remark.
        player.WaitForSilence();
    };
    for (const char* thing :
         {"/BedWall/Moths", "/BedWall/Curtain", "/BedWall/Sconce", "/Clock/Body", "/Clock/Spectacles", "/Washstand/Jug",
          "/Washstand/Towel", "/Washstand/LeftDoor", "/HearthWall/Dome", "/HearthWall/Sconce", "/HearthWall/Footstool",
          "/WardrobeWall/Sconce", "/Mantel/Vase", "/Sampler/Cloth"}) {
        rocks(thing);
    }
    // What lies out towards the margins, and the door and the bone, which also have a word to say.
    static constexpr Press kMoreTrifles[] = {
        {"/BedWall/Plant"},        {"/Clock/Candle"},       {"/Mantel/Dome"},           {"/Washstand/Soap"},
        {"/Porridge/Toast"},       {"/Porridge/Cup"},       {"/WardrobeWall/Screen"},   {"/WardrobeWall/Gown"},
        {"/WardrobeWall/Antlers"}, {"/WardrobeWall/Glass"}, {"/WardrobeWall/BootJack"}, {"/WardrobeWall/Brush"},
        {"/DoorWall/Door"},        {"/DoorWall/BellPull"},  {"/DoorWall/Glass"},        {"/Portrait/Soldier"},
    };
    ExpectEachPressMoves(player, kMoreTrifles);
    player.WaitForSilence();
    remarks("/BedWall/Pot", "Bedroom/ChamberPot");
    remarks("/Clock/Bottle", "Bedroom/Draught");
    remarks("/DoorWall/Door", "Bedroom/DoorLocked");
    remarks("/DoorWall/LockedHatch", "Bedroom/HatchShut");
    remarks("/HearthWall/Fire", "Bedroom/Fire");
    remarks("/Porridge/Bowl", "Bedroom/Oats");
    // The window opens only now, since the ledge behind it cannot be visited before.
    OpenWindow(player);
    static constexpr Press kByTheWindow[] = {{"/Window/Plant"}, {"/Window/Sconce"}};
    ExpectEachPressMoves(player, kByTheWindow);
    player.WalkTo("/Ledge");
    rocks("/Ledge/Plate");
    rocks("/Ledge/Bone");
    player.WaitForSilence();
    remarks("/Ledge/Bone", "Bedroom/Bone");
    // Sorting the discs opens the box and uncovers the four things inside that are tried last.
    DiscBox(player).Sort();
    player.WaitForControl();
    for (const char* thing : {"/OpenBox/Brush", "/OpenBox/Soap", "/OpenBox/Comb", "/OpenBox/Rag"}) rocks(thing);
}

TEST_F(BertholdsRoom, ASlipperDroppedOnHisFeetFromAcrossTheRoomStepsDownToThem) {
    PlayUpTo("put the slippers on");
    // This spot on the standing figure only leads down to the close view of the feet. The slipper
    // must come back to the inventory there, ready for PutOnSlippers.
    player.Use("FloorSlipper", "/Dressing/Berthold/ToFeet");
    player.WaitForControl();
    EXPECT_TRUE(player.InView("/Feet"));
    EXPECT_TRUE(player.Holds("FloorSlipper")) << "it goes on there, not from afar";
    PutOnSlippers(player);
    player.Wait(1);
    EXPECT_TRUE(player.Reached("MorningDuty", "Shave"));
}

TEST_F(BertholdsRoom, APictureLaidUpsideDownIsNotMended) {
    // Each scrap goes to the corner diagonally opposite its own. The four goals are filled and the
    // outline looks complete, but no scrap lies beside its neighbours as it should.
    for (const auto& [scrap, goal] : {std::pair{"BottomLeft", "TopRight"},
                                      {"BottomRight", "TopLeft"},
                                      {"TopLeft", "BottomRight"},
                                      {"TopRight", "BottomLeft"}}) {
        player.SlideTo(fmt::format("/Picture/Scraps/{}", scrap), fmt::format("/Picture/{}Goal", goal));
    }
    EXPECT_FALSE(player.Reached("TornPicture", "Mended"));
}

TEST_F(BertholdsRoom, BreakfastCanBeMadeBackToFrontAndOnlyFullSpoonfulsCount) {
    player.Take("/Washstand/Spoon");
    player.Use("PorridgeSpoon", "/Porridge/ForSpoon");
    OpenWindow(player);
    player.Take("/Ledge/Berries");
    player.Use("Berries", "/Porridge/ForBerries");
    // The berries can be laid on their targets before there is any milk, but that must not count
    // yet, as the check three seconds later shows.
    TrapBug(player);
    player.Wait(3);
    EXPECT_FALSE(player.Reached("PorridgeBowl", "Clean")) << "the bug comes up only for milk";

    // Plays the steps still open, among them waking him and pouring the milk. Berries, spoon and
    // targets were dealt with above, so the milk is the last thing wanting and the view must move
    // on to the feeding without another touch.
    PlayUpTo("add the berries");
    player.WaitUntil([] { return Player::InView("/Feeding"); });
    // These strokes reach only -1.5 across, and four of them must leave him unfed. The full
    // strokes of Feed that follow then have to suffice by themselves.
    for (int dab = 0; dab < 4; ++dab) player.Slide("/Feeding/Meal/Spoon", {-1.5f, -0.7f});
    EXPECT_FALSE(player.Reached("BertholdState", "Up"));
    Feed(player);
    EXPECT_TRUE(player.IsShown("/WardrobeWall/Berthold"));

    // Once he has said where he is going, nothing shows him still in bed.
    player.WaitUntil([] { return UISpaceText::instance->IsShowing(); }, 2);
    EXPECT_EQ(UISpaceText::instance->talkText->Text(), LocalisedString{"Berthold/Fed"}.Text());
    player.WaitForSilence();
    player.WaitForControl();
    EXPECT_TRUE(Player::InView("/BedWall"));
    EXPECT_TRUE(player.IsShown("/BedWall/EmptyBed"));
}

TEST(DiscBox, StartsWithNoDiscAtHomeAndNoTwoThatSimplyChangePlaces) {
    Player player;
    player.OpenScene("D1M");
    for (int side = 0; side < 4; ++side) {
        EXPECT_NE(DiscBox::HomeOfDiscAt(side), side) << side;
        // If the disc on side 0 belonged on side 2 and the one on side 2 belonged on side 0, a
        // single exchange would settle both. With such pairs and discs at home both ruled out, the
        // four must form one ring.
        EXPECT_NE(DiscBox::HomeOfDiscAt(static_cast<int>(DiscBox::HomeOfDiscAt(side))), side) << side << " only swaps";
    }
}

TEST(DiscBox, NoFiddlingJamsItWhateverTheSeed) {
    for (const unsigned seed : {1u, 4u, 9u, 16u, 25u}) {
        SCOPED_TRACE(seed);
        // The seed makes the random moves repeatable, so a failure named by its seed and move
        // number can be played again.
        Player player({.frameRate = 30, .seed = seed});
        player.OpenScene("D1M");
        DiscBox box(player);
        for (int move = 0; move < 150 && !player.Reached("RazorBox", "Open"); ++move) {
            const int side = Random::Range(0, 4);
            // Of the four equally likely numbers two lead to a push, so discs go in about twice as
            // often as they are pulled out, which crowds the carrier.
            switch (Random::Range(0, 4)) {
                case 0: box.Turn(Random::Range(-200.f, 200.f)); break;
                case 1: box.Pull(side); break;
                default: box.Push(side);
            }
            for (const char* holder : {"Top", "Right", "Bottom", "Left", "Carrier/LeftSlot", "Carrier/RightSlot"}) {
                // No holder may ever have two discs in it. This is checked after every move, so
                // that the message names the one that broke the rule.
                ASSERT_LE(player.Find(fmt::format("/Box/{}", holder))->ChildCount(), 1) << holder << ", move " << move;
            }
        }
        // Random play can leave discs in the carrier, while Sort expects them on the sides. If the
        // box has already come open, Unload does nothing and Sort finds no pair to swap.
        box.Unload();
        box.Sort();
        EXPECT_TRUE(player.Reached("RazorBox", "Open"));
        // Home, each disc stands as the sampler draws it, however it was carried there.
        for (const char* side : {"Top", "Right", "Bottom", "Left"}) {
            const float angle = player.Find(fmt::format("/Box/{}", side))->Child(0)->EulerAngles().z;
            // The remainder brings angles into the range from -180 to 180, so 359.5 becomes -0.5
            // and passes as upright.
            EXPECT_NEAR(std::remainder(angle, 360.f), 0, 1) << side;
        }
    }
}

TEST_F(BertholdsRoom, TheLastStrokeChoosesTheEarAndAFrameOfNoTimeLeavesTheRazorsSoundSane) {
    PlayUpTo("shave him");
    player.WalkTo("/Shaving");
    // Takes the second audio source in the order in which the scene lists them, so adding one
    // before it would make the test listen to another sound.
    const auto razorSound = player.Find("/Shaving")->GetComponentsInChildren<AudioSource>().at(1);
    player.Press(player.ReachItem("Razor"));
    player.Wait(0.3);
    player.MoveTo(Spot::InWorld(player.Find("/Shaving/RightTuft1")->Position()), 0.3);
    EXPECT_TRUE(razorSound->IsPlaying());
    EXPECT_GT(razorSound->volume, 0);
    // A frame that lasts no time is the hard case for a volume that follows movement, because
    // dividing a distance by it gives infinity or no number at all.
    player.StepLong(0);
    EXPECT_TRUE(std::isfinite(razorSound->volume));
    player.Wait(0.3);
    EXPECT_LT(razorSound->volume, 0.1f) << "a razor held still is soon quiet";
    player.Release();
    player.Wait(0.5);

    // This stroke runs from right to left and so ends on the left, which is the opposite of the
    // one in the chapter. The left ear must be the one that is cut.
    Shave(player, "Right", "Left");
    EXPECT_TRUE(player.IsShown("/Shaving/CutLeft/Lobe"));
    EXPECT_FALSE(player.IsShown("/Shaving/CutRight/Lobe"));
    EXPECT_FALSE(razorSound->IsPlaying());
    EXPECT_TRUE(player.IsShown("/Shaving/LeftBrowInPain"));
    // Talking to him replaces the look of pain, so the brow must be gone afterwards.
    player.Talk("/Shaving/Talk");
    EXPECT_FALSE(player.IsShown("/Shaving/LeftBrowInPain"));
}

TEST_F(BertholdsRoom, HeRefusesClothesUntilTheWholeExerciseIsRightAndShoesMayComeFirst) {
    PlayUpTo("do the exercise");
    // The fourth move is a crouch where a lean to the left is due. If the wrong move were simply
    // ignored, the rest would complete the sequence, so the refusal of the hat shows that a
    // mistake sets him back.
    Exercise(player, {"LeanRight", "LeanLeft", "Crouch", "Crouch", "LeanLeft", "LeanLeft", "Crouch"});
    Offer(player, "Hat");
    EXPECT_FALSE(player.Reached("Hat", "Worn"));
    EXPECT_TRUE(UISpaceText::instance->IsShowing());

    DoTheDrill(player);
    // The shoes go on before any garment by playing their steps directly. PlayUpTo then finds them
    // done and adds only the clothes, and he must still end up fully dressed.
    Shoe("Left").play(player);
    Shoe("Right").play(player);
    PlayUpTo("hear his farewell");
    EXPECT_TRUE(player.Reached("FarewellTalk", "Dressed"));
}

}  // namespace
}  // namespace Brackwood
