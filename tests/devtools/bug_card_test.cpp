/*
 * Checks the texts that a bug report derives from a typed title and from a place given as scene,
 * view, node and moment.
 */
#include "devtools/bug_report/bug_card.h"

#include <gtest/gtest.h>

namespace Brackwood {
namespace {

constexpr BugPlace::Moment kFirstMorning{1, DayPhase::Morning};

TEST(BugCard, TheTitleBeginsWithTheDayThatThePlaceTells) {
    // The fourth case tells a day in each of the four members and takes the view's, "[2_E]". With
    // the view empty the node wins over the scene, as in "[3_N]", and a hallway scene takes the
    // moment instead of the view.
    const std::pair<BugCard, std::string> cases[] = {
        {{.typedTitle = " [bug]  door sticks ", .place = {"D1M", "Bed", "", kFirstMorning}}, "[1_M] door sticks"},
        {{.typedTitle = "door", .place = {"D1M"}}, "door"},
        {{.typedTitle = "[BUG]", .place = {"D1M"}}, ""},
        {{.typedTitle = "[BUG]", .place = {"1_Night", "2_evening", "Day3-Night", kFirstMorning}}, "[2_E]"},
        {{.place = {"1_Night", "", "Day3-Night"}}, "[3_N]"},
        {{.place = {"12-n"}}, "[12_N]"},
        {{.place = {"", "Room 2-a_view"}}, "[2_A]"},
        {{.place = {"", "Room_2-a_view"}}, ""},
        {{.place = {"DEMO_D1_Hallway", "2_Evening", "", kFirstMorning}}, "[HW_1_M]"},
        {{.place = {"", "", "hallway"}}, "[HW]"},
    };
    for (const auto& [card, title] : cases) EXPECT_EQ(card.Title(), title);
}

TEST(BugCard, OnlyTheHallwayNamesItsDayAndPhase) {
    EXPECT_EQ((BugPlace{"Hallway", "Stairs", "Top", {{2, DayPhase::Night}}}).LevelContext(),
              "**Scene:** Hallway\n**View:** Stairs\n**Node:** Top\n**Day:** 2\n**Phase:** night");
    // The moment is given but left out, as the scene is no hallway.
    EXPECT_EQ((BugPlace{" ", "", "", kFirstMorning}).LevelContext(), "**Scene:** Unknown");
}

}  // namespace
}  // namespace Brackwood
