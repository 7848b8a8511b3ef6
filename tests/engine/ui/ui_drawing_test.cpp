/*
 * Draws the UI for real and judges it by counting pixels of a given redness in screenshots, which
 * shows what no layout value can: whether text is bright, clipped, faded or sharp. The last test
 * needs no graphics; it drives the stages of a UI frame by hand and compares counters of
 * allocations and layout work before and after.
 */
#include <cstdlib>

#include "engine/core/service.h"
#include "engine/localisation/localisation.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_image.h"
#include "support/allocations.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

/// How many pixels of an area have a red channel within a range.
int CountReds(const Picture& picture, const Rect& area, int least, int most = 255) {
    // The maximum edge is left out, so an area from 0 to 100 covers exactly 100 columns. Both
    // bounds of the redness are included.
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
            count += picture.At(x, y).r >= least && picture.At(x, y).r <= most;
        }
    }
    return count;
}

/// Set BRACKWOOD_SHOTS to a folder to keep the pictures.
TEST(UIDrawing, EveryLanguageFitsEveryScreen) {
    // Every device gets a fresh game, with the typed notes and the open dropdown in place before
    // the languages change, so those must survive a change of language on a live page.
    for (const auto& device : {SimulatedDevice::Desktop(), SimulatedDevice::Phone(), SimulatedDevice::Tablet()}) {
        TestGame game({.device = device, .graphics = true});
        game.LoadScene("Widgets");
        game.Tap("Notes");
        game.TypeText("Typed, набрано, 输入的文字 and long enough to wrap");
        game.Tap("Dropdown");
        for (const std::string& language : Localisation::Languages()) {
            Localisation::SetLanguage(language);
            // The labels take up the new language and are laid out again in this step, before they
            // are measured.
            game.Step();
            const Picture picture = game.Screenshot();
            for (const char* name : {"Title", "ButtonLabel", "SoundLabel", "LetterText"}) {
                const auto label = game.Get<TextLabel>(name);
                const Vec2 spare = label->GetRect().ActualSize() - label->RenderedSize();
                EXPECT_GT(std::min(spare.x, spare.y), -0.1f) << language << ": " << name;
                // Fitting alone would pass for text that is never drawn, so some nearly white
                // pixels must lie in the label's box as well.
                EXPECT_GT(CountReds(picture, label->GetRect().WorldRect(), 230), 20) << language << ": " << name;
            }
            if (const char* folder = std::getenv("BRACKWOOD_SHOTS")) {
                // The width and the language in the name keep the pictures of one run apart.
                picture.Save(fmt::format("{}/widgets-{}-{}.png", folder, picture.Width(), language));
            }
        }
    }
}

TEST(UIDrawing, GroupsClipsFillsAndBoxesShapeThePicture) {
    TestGame game({.graphics = true});
    game.LoadSceneText(R"(
        - name: Canvas
          components: [UICanvas: {}, UIGroup: {alpha: 0.5}]
          children:
            - name: Window
              components: [UIRect: {anchor: BottomLeft, size: [100, 100]}, UIClip: {}]
              children:
                - name: Bar
                  components:
                    - UIRect: {anchor: BottomLeft, size: [120, 400]}
                    - UIImage: {fillAmount: 0.5, drawnAlpha: 0.5}
    )");
    // The fill leaves 60 of the bar's 120 columns, and the clip leaves 100 of its 400 rows. The
    // group's alpha and the drawn alpha multiply to 0.25, and a quarter of 255 is about 64. There
    // is no scaler, so units are pixels.
    EXPECT_EQ(CountReds(game.Screenshot(), {{0, 0}, {200, 200}}, 62, 66), 60 * 100);

    const Rect box{{300, 300}, {500, 400}};
    UI::DrawTextBox(box, "Mode", {.fontSize = 32});
    // Only the upper left quarter of the box is counted, because the text starts there.
    EXPECT_GT(CountReds(game.Screenshot(), {{300, 350}, {400, 400}}, 230), 100);
    game.Step();
    // A text box lasts for one frame and must be asked for again in the next; even a red of 1
    // would count as a trace.
    EXPECT_EQ(CountReds(game.Screenshot(), box, 1), 0);
}

TEST(UIDrawing, TextInTheWorldStaysSharpAsTheWindowGrowsAndCanGlow) {
    TestGame game({.graphics = true});
    game.LoadSceneText(R"(
        - {name: Camera, position: [0, 0, -10], components: [Camera: {}]}
        - {name: Word, components: [UIRect: {size: [4, 1]}, TextLabel: {text: Brackwood, fontSize: 0.4}]}
    )");
    const auto count = [&](int least, int most) {
        return CountReds(game.Screenshot(), Rect::Around(Screen::Size() / 2.f, Screen::Size() / 2.f), least, most);
    };
    // Half-lit pixels lie along the edges of the letters. Edges grow with the size of the text but
    // areas with its square, so the share falls when letters are drawn afresh at a larger size,
    // and stays put when a small picture is merely stretched.
    const auto softShare = [&] { return static_cast<float>(count(30, 225)) / static_cast<float>(count(30, 255)); };
    const float atFirst = softShare();
    game.Resize(2560, 1440);
    EXPECT_LT(softShare(), atFirst * 0.7f);

    // Counted after the resize, so that the glow is compared with plain text of the same size.
    const int plain = count(30, 255);
    game.Get<TextLabel>()->glow = true;
    EXPECT_GT(count(30, 255), 2 * plain);
}

TEST(UIDrawing, AUIAtRestIsNotLaidOutAndAllocatesNothing) {
    TestGame game;
    game.LoadScene("Widgets");
    game.MoveTo("Button");
    // Kept outside the lambda so that the same list serves every frame and its storage can be
    // reused.
    DrawList list;
    const auto runFrame = [&] {
        UI::ProcessInput();
        UI::DrawTextBox({{0, 0}, {300, 50}}, "The same words as in the last frame");
        UI::PrepareDrawing();
        list.Begin(Mat4(1), Screen::Size());
        UI::Draw(list);
    };
    // The first frame may allocate, and the wait lets the button's hover change finish, so what is
    // measured afterwards is a UI at rest.
    runFrame();
    game.Wait(0.5);

    const int work = Service<UIChanges>().layoutWork;
    const std::size_t allocations = AllocationCount();
    for (int frame = 0; frame < 5; ++frame) runFrame();
    // Compared before the whole game is stepped, so that only the UI's own stages count here. The
    // steps after it are held to the layout count alone.
    EXPECT_EQ(AllocationCount(), allocations);
    game.Step(5);
    EXPECT_EQ(Service<UIChanges>().layoutWork, work);
    // Guards against passing because nothing was drawn.
    EXPECT_GT(list.Vertices().size(), 500u);
}

}  // namespace
}  // namespace Brackwood
