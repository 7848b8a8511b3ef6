/*
 * Plays with each kind of widget through a simulated pointer, once with a mouse and once with a
 * finger, on the same scene. Every test gets its own game and a click counter, which handlers
 * raise and the checks read afterwards. Where the two pointers must differ, as when a finger
 * leaves the screen or only a mouse has a wheel, the test asks for its parameter.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_scroll_list.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;

// Writes down each event in the order it arrives, so that one string comparison checks both the
// order and that nothing extra came.
struct PointerDiary : Component, HoverListener, PressListener {
    void OnPointerEnter(const PointerEvent&) override { entries += "enter "; }
    void OnPointerExit(const PointerEvent&) override { entries += "exit "; }
    void OnPointerDown(const PointerEvent&) override { entries += "down "; }
    void OnPointerUp(const PointerEvent&) override { entries += "up "; }
    void OnPointerClick(const PointerEvent&) override { entries += "click "; }

    std::string entries;
};

/// The parameter says whether a finger stands in for the mouse.
class Widgets : public testing::TestWithParam<bool> {
protected:
    Widgets() : game({.device = GetParam() ? SimulatedDevice::Phone() : SimulatedDevice::Desktop()}) {
        game.LoadScene("Widgets");
    }

    void CountClicksOf(const char* name) {
        const auto button = game.Get<UIButton>(name);
        button->onClick.Add(button.Get(), [this] { ++clicks; });
    }

    // Takes fractions of the object's rectangle from its lower left corner. Values outside 0 to 1
    // are allowed and reach beyond it: a y of -1.5 is one and a half heights below the bottom
    // edge.
    Spot Within(const char* name, float x, float y) {
        const Rect area = game.Get<UIRect>(name)->WorldRect();
        return area.min + area.Size() * Vec2(x, y);
    }

    TestGame game;
    int clicks = 0;
};

INSTANTIATE_TEST_SUITE_P(UI, Widgets, testing::Bool(), [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(Widgets, PointerEventsComeInOrder) {
    const auto diary = game.Find("Button")->AddComponent<PointerDiary>();
    game.Tap("Button");
    game.Step();
    // A lifted finger is no longer over anything, so touch ends with an exit, while the mouse
    // stays on the button.
    EXPECT_EQ(diary->entries, GetParam() ? "enter down up click exit " : "enter down up click ");

    game.Press("Button");
    diary->entries.clear();
    game.MoveTo("Title");
    game.Release();
    // The release still goes to the button that was pressed, but it makes no click because the
    // pointer has left.
    EXPECT_EQ(diary->entries, "exit up ");
}

TEST_P(Widgets, AButtonClicksOnlyWhenItMay) {
    CountClicksOf("Button");
    const auto button = game.Get<UIButton>("Button");
    const auto page = game.Get<UIGroup>("Page");
    game.Press("Button");
    // Gives the tint time to reach the pressed colour, which is compared exactly.
    game.Wait(0.2);
    EXPECT_EQ(button->targetGraphic->StateTint(), button->pressedColor);
    game.Release();
    EXPECT_EQ(clicks, 1);

    // One permission is withdrawn at a time and given back after the tap, so each must block the
    // click by itself.
    for (bool* permission : {&button->interactable, &page->interactable, &page->blocksRaycasts}) {
        *permission = false;
        game.Tap("Button");
        *permission = true;
    }
    game.Press("Button");
    game.SetFocus(false);
    // Still the one click from above: neither the three taps nor the press cut short by the loss
    // of focus added any.
    EXPECT_EQ(clicks, 1);
}

TEST_P(Widgets, AButtonMayDestroyItsOwnPage) {
    const auto button = game.Get<UIButton>("Button");
    button->onClick.Add(button.Get(), [this] { Destroy(game.Find("Page")); });
    // The point is taken now, since the button can no longer be looked up once its page is gone.
    const Spot place("Button");
    game.Tap(place);
    game.Step();
    EXPECT_FALSE(UI::IsOverUI(place.point));
}

TEST_P(Widgets, TogglesSwitchAndAGroupKeepsOneOn) {
    const auto lone = game.Get<UIToggle>("Switch");
    const auto first = game.Get<UIToggle>("First");
    const auto second = game.Get<UIToggle>("Second");
    std::vector<std::string> heard;
    for (const auto& toggle : {lone, first, second}) {
        // The toggle is captured by copy because the list in the loop's head is gone when the
        // handler runs. Indexing "-+" with the bool gives '-' for off and '+' for on.
        toggle->onValueChanged.Add(toggle.Get(), [&, toggle](bool on) { heard.push_back(toggle->Name() + "-+"[on]); });
    }
    for (const char* name : {"Switch", "Switch", "Second", "Second"}) game.Tap(name);
    first->SetIsOnWithoutNotify(true);
    game.Step();
    // First was on and goes off before Second comes on. The second tap on Second is not heard,
    // since a group does not let its last toggle be switched off. The silent change adds nothing
    // here either, though it still moves the checkmark from Second to First.
    EXPECT_THAT(heard, ElementsAre("Switch+", "Switch-", "First-", "Second+"));
    EXPECT_EQ(first->checkmark->DrawnAlpha(), 1);
    EXPECT_EQ(second->checkmark->DrawnAlpha(), 0);
}

TEST_P(Widgets, ASliderFollowsThePointer) {
    const auto slider = game.Get<UISlider>();
    slider->onReleased.Add(slider.Get(), [this] { ++clicks; });
    game.Press(Within("Track", 0.6f, 0.5f));
    EXPECT_NEAR(slider->Value(), 0.6f, 0.01f);
    EXPECT_NEAR(Spot("Handle").point.x, Within("Track", 0.6f, 0).point.x, 1);
    // The pointer leaves the track while held, and the slider goes on following it, stopping at
    // exactly 1.
    game.MoveTo(Spot::OnScreen(0.9f, 0.1f), 0.1);
    EXPECT_EQ(clicks, 0);
    game.Release();
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_P(Widgets, AListScrollsWithoutClickingAndClipsThePointer) {
    const auto list = game.Get<UIScrollList>("List");
    CountClicksOf("Row4");
    CountClicksOf("Row7");
    // Row7 is still scrolled out of sight here, so this tap falls on the clipped part and must not
    // click.
    game.Tap("Row7");
    game.Drag("Row4", "Row1");
    game.Wait(1);
    EXPECT_EQ(clicks, 0);
    // The end of the list is at 280 + 8 - 180 = 108. The drag covers three rows, or 120, so it
    // reaches that end.
    EXPECT_NEAR(list->Offset(), 7 * 40 + 8 - 180, 0.01);
    game.Tap("Row7");
    EXPECT_EQ(clicks, 1);

    const auto added = Instantiate(game.Find("Row7"), game.Find("Rows"));
    game.Step();
    // The copy joins the end of the list, one row of 40 below Row7.
    EXPECT_NEAR(game.Find("Row7")->LocalPosition().y - added->LocalPosition().y, 40, 0.01);
    if (GetParam()) return;
    game.Scroll(10);
    EXPECT_EQ(list->Offset(), 0);
}

TEST_P(Widgets, ADropdownOpensAboveTheRestAndClosesOnAnyClick) {
    const auto dropdown = game.Get<UIDropdown>();
    CountClicksOf("Row1");
    game.Tap("Dropdown");
    // One and a half heights below the dropdown lies its second option, whose index is 1.
    game.Tap(Within("Dropdown", 0.5f, -1.5f));
    EXPECT_EQ(dropdown->caption->Text(), "Often");
    EXPECT_FALSE(dropdown->IsOpen() || UI::IsTyping());

    game.Tap("Dropdown");
    game.Tap("Row1");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Value(), 1);
    // The tap that closed the open list was used up by it and did not reach the row beneath.
    EXPECT_EQ(clicks, 0);

    game.Tap("Dropdown");
    game.Find("Page")->SetActive(false);
    EXPECT_FALSE(dropdown->IsOpen());
    game.Find("Page")->SetActive(true);
    game.Tap("Dropdown");
    // Loading a scene while the list is open only has to go through without trouble; nothing is
    // checked after it.
    game.LoadScene("Widgets");
}

TEST_P(Widgets, AFieldEditsWholeCharactersAtItsCaret) {
    const auto field = game.Get<UITextField>("Field");
    game.Tap("Field");
    EXPECT_TRUE(Input::IsTextEntryActive());
    game.TypeText("ключ钥<b>");
    // Removes the second letter, as one character although it takes two bytes; the Delete at the
    // end of the text does nothing.
    for (const Key key : {Key::Home, Key::RightArrow, Key::Delete, Key::End, Key::Delete}) game.PressKey(key);
    // Three steps left pass the characters of "<b>", which count as plain text, so Backspace takes
    // the three-byte character before them.
    for (const Key key : {Key::LeftArrow, Key::LeftArrow, Key::LeftArrow, Key::Backspace}) game.PressKey(key);
    EXPECT_EQ(field->Text(), "кюч<b>");
    game.Tap(Within("Field", 0.02f, 0.5f));
    game.TypeText("!");
    EXPECT_EQ(field->Text(), "!кюч<b>");

    game.TypeText(std::string(80, 'w'));
    const Ref<SceneObject> caret = field->label->Owner()->Child(0);
    // The text is now wider than the field and must shift to keep the caret in view.
    EXPECT_TRUE(game.Get<UIRect>("Field")->ContainsScreenPoint(Vec2(caret->Position())));

    game.Tap("Notes");
    game.TypeText("one");
    game.PressKey(Key::Return);
    game.TypeText("two");
    game.PressKey(Key::UpArrow);
    game.TypeText("!");
    // Return starts a new line in this field, and the up arrow goes from the end of "two" to the
    // end of "one".
    EXPECT_EQ(game.Get<UITextField>("Notes")->Text(), "one!\ntwo");
    EXPECT_FALSE(field->IsFocused());
    game.Tap("Title");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

}  // namespace
}  // namespace Brackwood
