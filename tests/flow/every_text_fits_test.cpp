#include "engine/core/world.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "flow/dinner_frame_fade.h"
#include "flow/tutorial_manager.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "state/item_definition.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

struct Case {
    std::string scene;
    std::string language;
    std::string device;

    friend void PrintTo(const Case& test, std::ostream* out) {
        *out << test.scene << " in " << test.language << " on a " << test.device;
    }
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* scene : {"D1_Intro", "D1_Prologue", "D1M", "DEMO_D1_Hallway"}) {
        for (const char* language : {"English", "Russian", "Chinese (Simplified)"}) {
            for (const char* device : {"Desktop", "Phone"}) cases.push_back({scene, language, device});
        }
    }
    return cases;
}

/// Every text that a chapter shows, laid out in every language in the box that shows it: the spoken lines and hints
/// in the speech bubble, the names of the items in the inventory, the title cards and the dinner cards. The menus
/// have their own test.
class EveryText : public testing::TestWithParam<Case> {
protected:
    EveryText()
        : game({.device = GetParam().device == "Phone" ? SimulatedDevice::Phone() : SimulatedDevice::Desktop()}) {
        game.LoadScene(GetParam().scene);
        Localisation::SetLanguage(GetParam().language);
    }

    /// The words lie within their box; a box in the screen's canvas lies within the screen too.
    static void ExpectFits(const TextLabel& label, const std::string& term, bool onScreen = true) {
        SCOPED_TRACE(term + " in " + label.Owner()->Path());
        EXPECT_FALSE(label.Text().empty());
        const Vec2 spare = label.GetRect().ActualSize() - label.RenderedSize();
        EXPECT_GE(std::min(spare.x, spare.y), -0.5f) << label.Text();
        if (!onScreen) return;
        const Rect box = label.GetRect().WorldRect();
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= Screen::Width() && box.max.y <= Screen::Height())
            << label.Text();
    }

    /// The label on an object of that name or on its child, hidden or not.
    static Ref<TextLabel> LabelOn(const std::string& name) {
        for (const auto& label : World::FindAll<TextLabel>(Include::Inactive)) {
            if (label->Owner()->Parent()->Name() == name || label->Owner()->Name() == name + "Text") return label;
        }
        throw std::runtime_error("no label on " + name);
    }

    /// Lays a term out in a label, as the component that owns the label would.
    void Show(TextLabel& label, const std::string& term) {
        label.SetText(Localisation::Translate(term));
        game.Step();
    }

    TestGame game;
};

INSTANTIATE_TEST_SUITE_P(All, EveryText, testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.scene + "_" + info.param.language + "_" + info.param.device;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
    return name;
});

TEST_P(EveryText, FitsTheSpeechBubble) {
    std::vector<std::string> terms;
    for (const auto& talker : World::FindAll<TalkInteractable>(Include::Inactive)) {
        for (const TalkStruct& line : talker->GetConversation()) terms.push_back(line.TalkLocalizedLingo.term);
    }
    for (const auto& tutorial : World::FindAll<TutorialManager>(Include::Inactive)) {
        for (const auto* hint :
             {&tutorial->rightArrowText, &tutorial->inventoryPulseText, &tutorial->verticalDragText}) {
            terms.push_back(hint->term);
        }
    }
    std::erase(terms, "");
    ASSERT_FALSE(terms.empty());

    UISpaceText& bubble = *UISpaceText::instance;
    for (const std::string& term : terms) {
        bubble.StopShowing();
        game.Step();
        bubble.ShowText(LocalisedString{term}, 1, false);
        game.Step();
        // The words wrap at the width of their rectangle, and the bubble fits around them.
        ExpectFits(*bubble.talkText, term, false);
        const Rect box = bubble.background->WorldRect();
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= Screen::Width() && box.max.y <= Screen::Height())
            << term;
    }
}

TEST_P(EveryText, FitsBesideTheInventory) {
    const auto name = LabelOn("NameBubble");
    const auto panel = name->Owner()->Parent()->Parent()->GetComponent<UIRect>();
    const Rect column = panel->WorldRect();
    const float pixels = (column.max.x - column.min.x) / panel->ActualSize().x;
    for (const auto& item : Assets::LoadAll<ItemDefinitionSO>()) {
        if (!item->Inventory() || item->Inventory()->displayNameLingo.term.empty()) continue;
        const std::string& term = item->Inventory()->displayNameLingo.term;
        Show(*name, term);
        // The bubble grows to the left from beside the column, as wide as the name and its padding.
        const float width = (name->RenderedSize().x + 20) * pixels;
        EXPECT_GT(column.min.x - width, 0.f) << term;
        EXPECT_LE(name->RenderedSize().y, 30.f) << term;
    }
}

TEST_P(EveryText, FitsTheCards) {
    for (const char* card : {"TitleCard", "DayCard"}) {
        const auto label = LabelOn(card);
        for (Ref<SceneObject> shown = label->Owner(); shown; shown = shown->Parent()) shown->SetActive(true);
        for (const char* term : {"Card/Morning", "Card/Afternoon", "Card/Evening", "Card/Night", "Card/DayOne",
                                 "Card/DayTwo", "Card/DayThree", "Card/BrackwoodHouse", "Card/PreparingBreakfast",
                                 "Card/WakingBerthold", "Card/DustAndCandles", "Card/TeaAndDinner", "Card/TheWatch"}) {
            Show(*label, term);
            ExpectFits(*label, term);
        }
    }
    for (const auto& dinner : World::FindAll<DinnerFrameFade>(Include::Inactive)) {
        dinner->root->SetActive(true);
        for (const auto* course : {&dinner->soupText, &dinner->mainText, &dinner->intermezzoText, &dinner->harpText,
                                   &dinner->dessertText, &dinner->thanksText}) {
            Show(*dinner->lbl, course->term);
            ExpectFits(*dinner->lbl, course->term, false);
        }
    }
}

}  // namespace
}  // namespace Brackwood
