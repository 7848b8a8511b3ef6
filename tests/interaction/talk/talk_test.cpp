/*
 * Makes characters speak by tapping them and checks the text, size, timing, sound and mouth
 * movement of each line. A tap starts a line in the shared bubble, which stays for a time that
 * grows with the number of characters and then closes, after which the talk may go on by itself or
 * wait for another tap. The tests wait on the bubble's own state rather than on fixed times where
 * a line has to run out, because its length differs between languages.
 */
#include "engine/audio/audio_source.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_canvas.h"
#include "interaction/talk/random_mouth_talk.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using Names = std::vector<std::string>;

class Talk : public testing::Test {
protected:
    Talk() { game.LoadScene("Parlour"); }

    static UISpaceText& Bubble() { return *UISpaceText::instance; }
    /// What the player can read now.
    static std::string Readable() {
        // The group and the text fade separately, so their opacities are multiplied: either one
        // near 0 makes the line unreadable.
        const float opacity = Bubble().totalGroup->alpha * Bubble().talkText->color.a;
        return opacity > 0.9f && Bubble().background->Owner()->LocalScale().x > 0.9f ? Bubble().talkText->Text() : "";
    }

    void ExpectLine(const std::string& term) {
        game.Wait(0.6);
        EXPECT_EQ(Readable(), Localisation::Translate(term));
        const Rect box = Bubble().background->WorldRect();
        // The background is sized to the translated text, so the difference between the two must
        // be the same in each language.
        const Vec2 margin = Bubble().background->Size() - Bubble().talkText->RenderedSize();
        EXPECT_NEAR(glm::distance(margin, Vec2(30, 13)), 0, 0.01f);
        EXPECT_GT(box.min.x, 0.1f * Screen::Size().x);
        EXPECT_LT(box.max.y, Screen::Size().y);
    }

    double WaitOutLine() {
        const double seconds = game.WaitUntil([] { return !Bubble().IsShowing(); });
        // Two more frames give a following line the chance to open, so IsShowing afterwards tells
        // whether the talk went on by itself.
        game.Step(2);
        return seconds;
    }

    TestGame game;
};

class TalkInLanguage : public Talk, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(All, TalkInLanguage, testing::Values("English", "Russian", "Chinese (Simplified)"));

TEST_P(TalkInLanguage, RunsByTapsThroughItsProgressions) {
    Localisation::SetLanguage(GetParam());
    const auto mouth = game.Get<SpriteRenderer>("Mouth");
    const auto closed = mouth->sprite;
    game.SoundsPlayed().clear();

    game.Tap("Maid");
    ExpectLine("Parlour/Hello");
    EXPECT_NE(mouth->sprite, closed);
    EXPECT_EQ(game.Get<AudioSource>("Maid")->group, AudioGroup::Voices);
    game.Tap("Maid");  // She is not to be interrupted.
    WaitOutLine();
    EXPECT_EQ(Readable(), "");
    EXPECT_EQ(mouth->sprite, closed);

    game.Tap("Maid");
    ExpectLine("Parlour/Rules");
    WaitOutLine();
    EXPECT_TRUE(Bubble().IsShowing()) << "the next line follows by itself";
    WaitOutLine();

    game.Tap("Maid");
    EXPECT_EQ(Bubble().talkText->Text(), Localisation::Translate("Parlour/Sign")) << "the next needs a signature";
    // Nothing waits between the tap and this measurement, so the whole life of the line is timed:
    // 0.2 seconds, 0.07 per character and 0.4 more. A line of 20 characters takes 2 seconds.
    const double characters = Bubble().talkText->CharacterCount();
    EXPECT_NEAR(WaitOutLine(), 0.2 + 0.07 * characters + 0.4, 0.07);

    game.Tap("Pen");
    // The last line is repeated on a further tap, but the door sound listed below is heard once,
    // after the first time.
    for (int time = 0; time < 2; ++time) {
        game.Tap("Maid");
        ExpectLine("Parlour/Thanks");
        WaitOutLine();
    }
    EXPECT_EQ(game.SoundsPlayed(), Names({"voices/maid-4", "voices/maid-2", "effects/ink-dip", "voices/maid-5",
                                          "effects/door-open", "voices/maid-5"}));
}

TEST_F(Talk, TurningAwayClosesTheBubbleAndEndsTheChain) {
    // Starts at the line about the rules, which is followed by another without a tap; that
    // follower must not appear once the player has turned away.
    game.Get<TalkInteractable>()->SetTalkIndex(1);
    game.Tap("Maid");
    game.Wait(0.5);
    game.Tap("LeftArrow");
    game.Wait(1.5);
    EXPECT_EQ(Readable(), "");
    game.Wait(3);
    EXPECT_FALSE(Bubble().IsShowing());
}

TEST_F(Talk, ALineIsNotHiddenByTheFadeOfAStoppedOne) {
    game.Tap("Maid");
    game.Wait(1);
    Bubble().StopShowing();
    // The first line is still fading out when this tap opens the next one, and that older fade
    // must not hide it. The stopped line also counts as said.
    game.Tap("Maid");
    ExpectLine("Parlour/Rules");
}

TEST_F(Talk, ALineThatDoesNotExistIsOnlyAWarning) {
    // Both indices are out of range, one above and one below. The talk must keep its position, so
    // the next tap still says the first line.
    game.Get<TalkInteractable>()->ShowText(9);
    game.Get<TalkInteractable>()->SetTalkIndex(-1);
    EXPECT_TRUE(game.Logged("has no line"));
    game.Tap("Maid");
    ExpectLine("Parlour/Hello");
}

TEST_F(Talk, ABobbingMouthKeepsMovingAndComesToRest) {
    game.LoadSceneText("[{name: Jaw, position: [0, 0.3], components: [RandomMouthTalk: {}]}]");
    const auto jaw = game.Find("Jaw");
    game.Get<RandomMouthTalk>()->StartTalkingFor(1);
    // Two rounds down and up again show that the jaw keeps going and does not stop after one dip
    // from its rest height of 0.3.
    for (int time = 0; time < 2; ++time) {
        game.WaitUntil([&] { return jaw->LocalPosition().y < 0.285f; }, 0.3);
        game.WaitUntil([&] { return jaw->LocalPosition().y > 0.297f; }, 0.3);
    }
    game.Wait(1);
    EXPECT_FALSE(game.Get<RandomMouthTalk>()->IsTalking());
    EXPECT_FLOAT_EQ(jaw->LocalPosition().y, 0.3f);

    game.Get<RandomMouthTalk>()->StartTalking();
    game.Get<RandomMouthTalk>()->StopTalking();
    game.Wait(0.3);
    // DeltaAngle measures across the turn from 360 to 0, so a leftover angle of 359.9995 counts as
    // almost none.
    EXPECT_NEAR(DeltaAngle(0, jaw->LocalEulerAngles().z), 0, 1e-3) << "stopped in mid-step, it is not left askew";
}

TEST_F(Talk, TheDriverSaysOneLineToATap) {
    game.LoadSceneText(R"(
        - {prefab: gameplay, with: {startView: /Driver}}
        - name: Driver
          components:
            - Camera2DView: {}
            - BoxCollider: {}
            - Day_1_CarriageTalkInteractable:
                coinSO: ParlourTalk
                myTalkingInstructions: [{TalkLocalizedLingo: Parlour/Hello}, {TalkLocalizedLingo: Parlour/Sign}]
    )");
    // Unlike the maid's chained lines, these wait for a tap each.
    for (const char* term : {"Parlour/Hello", "Parlour/Sign"}) {
        game.Tap("Driver");
        ExpectLine(term);
        WaitOutLine();
    }
}

}  // namespace
}  // namespace Brackwood
