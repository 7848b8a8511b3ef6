/*
 * Checks text from markup and UTF-8 decoding through line breaking and fitting to the handling of
 * a broken font. Most layout tests share a label 100 wide and 50 high at font size 20, and read
 * its layout after changing the text or size.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text_label.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

TEST(Markup, ShowsWhatItDoesNotUnderstand) {
    // Malformed or stray tags stay visible as typed, an unclosed but valid tag still works, and
    // broken UTF-8 bytes become U+FFFD.
    const std::pair<std::string, std::u32string> cases[] = {
        {"<b><color=#4CFF66>[->]</color></b> Open", U"[->] Open"},
        {"<b>never closed", U"never closed"},
        {"a <b", U"a <b"},
        {"1 < 2 </b> <color=#12>", U"1 < 2 </b> <color=#12>"},
        {"ключ\xD0", U"ключ\uFFFD"},
        {"\xFF钥😀", U"\uFFFD钥😀"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(ParseMarkup(written).characters, shown) << written;
    EXPECT_EQ(EncodeUtf8(U"aя钥😀"), "aя钥😀");

    // Styles are indexed by shown character, so 0 to 3 are a, b, c and d. Eight digits end with
    // alpha, which makes b green with alpha 0; closing that tag brings c back to red, still bold.
    const StyledText styled = ParseMarkup("<color=#ff0000>a<b><color=#00ff0000>b</color>c</b></color>d");
    EXPECT_EQ(styled.styles[1].color, (Color{0, 1, 0, 0}));
    EXPECT_EQ(styled.styles[2].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(styled.styles[2].bold);
    EXPECT_FALSE(styled.styles[3].bold || styled.styles[3].color);
}

class Label : public testing::Test {
protected:
    Label() {
        game.LoadSceneText("- {name: Label, components: [UIRect: {size: [100, 50]}, TextLabel: {fontSize: 20}]}");
        label = game.Get<TextLabel>();
    }

    // Rebuilds the lines from the layout by starting a new one whenever the caret's height
    // changes. Indices refer to the decoded text, so the text must hold no markup.
    std::vector<std::string> LinesOf(const std::string& text) {
        label->SetText(text);
        const std::u32string characters = DecodeUtf8(text);
        std::vector<std::string> lines;
        // No real caret has this height, so the first character always opens a line and
        // lines.back() is valid.
        float height = TextLayout::kNoLimit;
        for (size_t i = 0; i < characters.size(); ++i) {
            const float here = label->Layout().CaretAt(static_cast<int>(i)).min.y;
            if (std::exchange(height, here) != here) lines.emplace_back();
            lines.back() += EncodeUtf8(characters.substr(i, 1));
        }
        return lines;
    }

    TestGame game;
    Ref<TextLabel> label;
};

TEST_F(Label, WrapsByTheRulesOfEachScript) {
    using testing::ElementsAre;
    EXPECT_THAT(LinesOf("the brass key\nlies"), ElementsAre("the brass ", "key\n", "lies"));
    // At about 20 per character five would fit, but then the full stop would begin the second
    // line, so the character before it moves down too.
    EXPECT_THAT(LinesOf("黄铜钥匙在。后面"), ElementsAre("黄铜钥匙", "在。后面"));
    // A word wider than the box has to be broken inside.
    EXPECT_EQ(LinesOf("Достопримечательность").size(), 3u);
    EXPECT_LE(label->RenderedSize().x, 100);

    label->SetText("Aя钥<b>Aя钥</b>");
    // Glyph 0 is a font's sign for a missing character, so Latin, Cyrillic and Chinese must all be
    // found, in bold as well.
    for (const auto& glyph : label->Layout().Glyphs()) EXPECT_NE(glyph.shape.id, 0u);
}

TEST_F(Label, FitsABoxMadeFromItsOwnMeasure) {
    label->SetText("Rosalind’s little office ");
    // The box is exactly as wide as the measured text, so the slightest disagreement between
    // measuring and wrapping would add a line.
    label->GetRect().SetSize({label->PreferredSize(0), 50});
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_FLOAT_EQ(label->RenderedSize().x, label->PreferredSize(0));
    label->SetText("");
    EXPECT_EQ(label->RenderedSize(), Vec2(0));
}

TEST_F(Label, AutoSizeShrinksRatherThanCutAWordAndGrowsBack) {
    label->SetText("Продолжить");
    label->SetAutoSize(true);
    const float fitted = label->FontSize();
    EXPECT_LT(fitted, 20);
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_NEAR(label->RenderedSize().x, 100, 1);

    label->SetAutoSize(false);
    label->SetFontSize(fitted);
    label->SetText("Go");
    label->SetAutoSize(true);
    // The size must return to 20 even though the last one set by hand was the smaller fitted one.
    EXPECT_EQ(label->FontSize(), 20);
}

TEST(WorldText, TakesItsBoxFromAMarkOfADrawing) {
    TestGame game;
    game.LoadSceneText(R"(
        - name: View
          position: [40, 0]
          children:
            - {name: Words, at: fixtures/bedroom#sign, components: [TextLabel: {text: Dusk, fontSize: 0.3}]}
            - {name: Mark, at: fixtures/bedroom#sign, components: [BoxCollider: {}]}
    )");
    const Rect box = game.Get<TextLabel>()->GetRect().WorldRect();
    const Rect mark = game.Get<Collider>()->WorldBounds().Flat();
    // The label and the collider stand at the same mark, so both corners of their boxes must
    // agree.
    EXPECT_LT(glm::distance(box.min, mark.min) + glm::distance(box.max, mark.max), 0.001f);
}

TEST(Font, ADamagedFileIsNamedAndTheGameGoesOn) {
    TestGame game;
    // Must come before the scene is loaded, so that the label meets the damaged file.
    game.WriteAsset("fonts/Vollkorn-Regular.ttf", "not a font");
    game.LoadSceneText("- {name: Label, components: [TextLabel: {text: Hello}]}");
    EXPECT_EQ(game.Get<TextLabel>()->RenderedSize(), Vec2(0));
    EXPECT_TRUE(game.Logged("Vollkorn-Regular.ttf is not a usable font"));
}

}  // namespace
}  // namespace Brackwood
