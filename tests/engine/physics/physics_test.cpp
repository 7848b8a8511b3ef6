/*
 * Casts rays through a small scene in which each object has one reason to be hit or passed over,
 * and compares the names of the hits in order. The rays start at z -10, so Behind at -20 is never
 * met.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

TEST(Physics, RaysFindShownEnabledCollidersOfTheirLayersNearestFirst) {
    TestGame game;
    game.LoadSceneText(R"(
        - {name: Far, position: [0, 0, 2], components: [{BoxCollider: {}}]}
        - {name: Turned, rotation: 90, scale: [1, 1, 0], components: [{BoxCollider: {size: [4, 0.2]}}]}
        - {name: Masked, layer: 10, position: [0, 0, -1], components: [{BoxCollider: {}}]}
        - {name: Hidden, active: false, components: [{BoxCollider: {}}]}
        - {name: Disabled, components: [{BoxCollider: {enabled: false}}]}
        - {name: Shrunk, scale: 0, components: [{BoxCollider: {}}]}
        - {name: Behind, position: [0, 0, -20], components: [{BoxCollider: {}}]}
        - {name: Flat, components: [{BoxCollider2D: {}}]}
    )");
    const auto hitsAt = [](float x, float y, LayerMask layers = kAllLayers) {
        std::vector<std::string> names;
        for (const auto& hit : Physics::RaycastAll({{x, y, -10}}, layers)) names.push_back(hit.collider->Name());
        return names;
    };
    // Nearest first means z -1, then 0, then 2. Turned is hit although its scale flattens it to no
    // depth.
    EXPECT_THAT(hitsAt(0, 0), ElementsAre("Masked", "Turned", "Far"));
    // Clearing bit 10 leaves out the layer of Masked.
    EXPECT_THAT(hitsAt(0, 0, ~(1u << 10)), ElementsAre("Turned", "Far"));
    // The quarter turn makes the 4 by 0.2 box 0.2 wide and 4 high, so it reaches y 1.5 but not x
    // 1.5.
    EXPECT_THAT(hitsAt(0, 1.5f), ElementsAre("Turned"));
    EXPECT_THAT(hitsAt(1.5f, 0), ElementsAre());
    // The flat collider answers only the 2D query, and the solid ones do not get in its way.
    EXPECT_EQ(Physics::Raycast2D({{0, 0, -10}}).value().collider->Name(), "Flat");
}

}  // namespace
}  // namespace Brackwood
