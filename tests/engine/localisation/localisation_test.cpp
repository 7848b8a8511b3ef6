/*
 * Checks translation inside a running test game: lookups by term and language, the fall back to
 * English, the order in which labels and listeners learn of a new language, and a start with a
 * damaged file. A TestGame comes first in each test, because the free functions of Localisation
 * act on the running game. The last test reads the game's own language files and compares their
 * terms with the English ones.
 */
#include "engine/localisation/localisation.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using namespace Localisation;
using testing::ElementsAre;

TEST(Localisation, TranslatesAndFallsBackToEnglish) {
    TestGame game;
    EXPECT_THAT(Languages(), ElementsAre("English", "Russian", "Chinese (Simplified)"));
    EXPECT_EQ(Translate("LanguageName", "Chinese (Simplified)"), "简体中文");
    EXPECT_EQ(LanguageCode("chinese"), "zh-CN");
    EXPECT_TRUE(HasLanguage("English (Canada)"));
    EXPECT_FALSE(HasLanguage(""));

    SetLanguage("Russian");
    // An unknown language is ignored and does not reset the choice, so Russian stays current.
    SetLanguage("Elvish");
    EXPECT_EQ(CurrentLanguageCode(), "ru");
    EXPECT_EQ(Translate("Widgets/Sound"), "Звук");
    // A term that only English has gives the English text, while one that no file has gives an
    // empty string.
    EXPECT_EQ(Translate("Widgets/OnlyEnglish"), "Untranslated");
    EXPECT_EQ(Translate("No/Such/Term"), "");
}

TEST(Localisation, LabelsChangeBeforeListenersHearAndHiddenOnesWhenShown) {
    TestGame game;
    game.LoadScene("Widgets");
    const auto shown = game.Get<TextLabel>("SoundLabel");
    const auto hidden = game.Get<TextLabel>("ButtonLabel");
    std::vector<std::string> heard;
    LanguageChanged().Add(shown.Get(), [&] { heard.push_back(shown->Text()); });
    hidden->Owner()->SetActive(false);

    SetLanguage("Chinese (Simplified)");
    // Choosing the current language again must not notify, so the listener hears one change, not
    // two.
    SetLanguage("Chinese (Simplified)");
    hidden->Owner()->SetActive(true);
    // The listener records the label's text at the moment it is called, so the Chinese word proves
    // that the label had changed by then.
    EXPECT_THAT(heard, ElementsAre("声音"));
    EXPECT_EQ(hidden->Text(), "打开门");
}

TEST(Localisation, SurvivesADamagedFileAndHidesDisabledLanguages) {
    TestGame game;
    game.WriteAsset("locales/languages.yaml", "[{name: English, code: en}, {name: Welsh, code: cy, disabled: true}]");
    // The quote is never closed, so this file cannot be parsed, and the Welsh lookup below ends at
    // the English text.
    game.WriteAsset("locales/cy.yaml", "LanguageName: \"Cymraeg");
    game.Restart();
    EXPECT_THAT(Languages(), ElementsAre("English"));
    EXPECT_FALSE(HasLanguage("Welsh"));
    EXPECT_TRUE(HasLanguage("Welsh", false));
    EXPECT_EQ(Translate("LanguageName", "Welsh"), "English");
    EXPECT_TRUE(game.Logged("locales/cy.yaml"));
}

TEST(Localisation, AnUnknownTermStopsASceneFromLoading) {
    TestGame game;
    EXPECT_ANY_THROW(game.LoadSceneText("- {name: A, components: [TextLabel: {}, LocalisedText: {term: Misspelt}]}"));
    EXPECT_TRUE(game.Logged("unknown term 'Misspelt'"));
}

/// A scene that names a term English lacks does not load, so this holds every term that the game shows.
TEST(Localisation, TheGamesFilesTranslateEveryTermOnceAndOnlyKnownOnes) {
    TestGame game;
    const Node englishFile = Assets::Read("locales/en.yaml");
    std::set<std::string> english;
    for (const Node& entry : englishFile.Entries()) english.insert(entry.key);
    for (const std::string& language : Languages(false)) {
        const Node file = Assets::Read("locales/" + LanguageCode(language) + ".yaml");
        std::set<std::string> translated;
        for (const Node& entry : file.Entries()) {
            EXPECT_TRUE(entry.IsScalar() && HasTerm(entry.key)) << language << ": " << entry.key;
            // An empty translation counts as missing.
            if (entry.IsScalar() && !entry.Text().empty()) translated.insert(entry.key);
        }
        std::vector<std::string> missing;
        // The difference needs both ranges sorted, which std::set ensures.
        std::ranges::set_difference(english, translated, std::back_inserter(missing));
        EXPECT_THAT(missing, testing::IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace Brackwood
