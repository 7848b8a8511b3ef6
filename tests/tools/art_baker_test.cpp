/*
 * Tests the art baker from outside, as a command-line program. Each test draws SVG files into a
 * fresh folder, runs the tool there, and checks its exit status, its output and the files it
 * wrote. Drawings go into `art` and results into `out`, while `cache` stays between the runs of
 * one test, so that a test can tell what was baked again from what was reused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ArtBakerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = fs::temp_directory_path() / "art-baker-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }

    void TearDown() override { fs::remove_all(folder); }

    /// The body starts on the file's second line.
    void Draw(const std::string& file, const std::string& body) {
        const fs::path path = folder / "art" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>\n" << body << "</svg>";
    }

    // The tile gets its colour through the gradient, so a change of `paint` reaches a drawing only
    // by way of two references. `more` adds further definitions beside them.
    void DrawKit(const std::string& paint, const std::string& more = "") {
        Draw("kit/base.svg", "<defs><linearGradient id='paint'><stop stop-color='" + paint +
                                 "'/></linearGradient><rect id='tile' width='10' height='10' fill='url(#paint)'/>" +
                                 more + "</defs>");
    }

    bool Run(const std::string& arguments) {
        // The tool's path is made absolute because the command first changes into the test's
        // folder. Output and errors both go to the file `log`, which is then read into the member
        // of that name.
        const std::string command = "cd '" + folder.string() + "' && '" + fs::absolute(ART_BAKER_PATH).string() + "' " +
                                    arguments + " --cache cache >log 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        log = Read("log");
        return succeeded;
    }

    bool Bake() { return Run("bake art out"); }

    // A missing file reads as an empty string, so the tests check that the run succeeded before
    // they compare contents.
    std::string Read(const std::string& file) const {
        std::ostringstream contents;
        contents << std::ifstream(folder / file).rdbuf();
        return contents.str();
    }

    fs::path folder;
    std::string log;
};

TEST_F(ArtBakerTest, TrimsAndPlacesPiecesAndMarks) {
    // Places are hundredths of the 200 by 100 view, counted from its middle with y upwards, and
    // pictures have two pixels per unit unless scaled. The door's pivot at 110, 50 thus gives
    // place 0.1, 0. Its hidden knob is a piece apart and does not widen it. The wall is cut to the
    // view, while `data-clip` lets the arm reach past it.
    Draw("hall/view.svg", R"svg(
        <g class="piece" id="wall" data-scale="0.5"><rect x="-10" y="-10" width="220" height="120"/></g>
        <g transform="translate(100 10)">
          <g class="piece" id="door" data-pivot="110 50" data-border="1 2 3 4">
            <rect x="10" width="40" height="50"/>
            <g class="piece hidden" id="knob"><rect x="70" y="20" width="10" height="10"/></g>
          </g>
          <rect class="mark" id="slot" width="20" height="10" transform="rotate(90) scale(2)"/>
        </g>
        <circle class="mark" id="spot" cx="50" cy="75" r="5"/>
        <g class="piece" id="arm" data-clip="0 0 400 100"><rect x="180" width="120" height="10"/></g>)svg");

    ASSERT_TRUE(Bake()) << log;
    // Pieces and marks share one count for `order`. The slot's 20 by 10 becomes 40 by 20 when
    // scaled and 20 by 40 when turned, hence the size 0.2 by 0.4. The border is doubled like the
    // pixels, and its second and fourth numbers change places.
    EXPECT_EQ(Read("out/hall/view.yaml"), R"(pieces:
  wall: {order: 0, place: [0, 0], size: [2, 1], pivot: [0.5, 0.5], pixels: [100, 50]}
  door: {order: 1, place: [0.1, 0], size: [0.4, 0.5], pivot: [0, 0.2], pixels: [80, 100], border: [2, 8, 6, 4]}
  knob: {order: 2, place: [0.75, 0.15], size: [0.1, 0.1], pivot: [0.5, 0.5], pixels: [20, 20]}
  arm: {order: 5, place: [1.4, 0.45], size: [1.2, 0.1], pivot: [0.5, 0.5], pixels: [240, 20]}
marks:
  slot: {order: 3, place: [-0.1, 0.2], size: [0.2, 0.4]}
  spot: {order: 4, place: [-0.5, -0.25], size: [0.1, 0.1]}
)");
    EXPECT_TRUE(fs::exists(folder / "out/hall/view/knob.png"));
}

TEST_F(ArtBakerTest, KeepsWhatAFilterThrowsFarFromItsShape) {
    Draw("hall/view.svg", R"svg(
        <filter id="echo" x="0" width="900%">
          <feOffset dx="15"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
        </filter>
        <g class="piece" id="bar" filter="url(#echo)"><rect x="20" y="20" width="20" height="10"/></g>)svg");

    ASSERT_TRUE(Bake()) << log;
    // The bar spans 20 to 40 and its echo 35 to 55, together 35 units or 70 pixels. Trimming to
    // the shape alone would give 40.
    EXPECT_THAT(Read("out/hall/view.yaml"), HasSubstr("pixels: [70, 20]"));
}

TEST_F(ArtBakerTest, PaintsASmallPieceWithAllOfALargeTranslucentPattern) {
    Draw("hall/view.svg", R"svg(
        <pattern id="wash" width="200" height="100" patternUnits="userSpaceOnUse">
          <rect width="200" height="100" opacity=".5"/>
        </pattern>
        <g class="piece" id="chip"><rect x="150" y="70" width="10" height="10" fill="url(#wash)"/></g>)svg");

    ASSERT_TRUE(Bake()) << log;
    EXPECT_THAT(Read("out/hall/view.yaml"), HasSubstr("pixels: [20, 20]"));
}

TEST_F(ArtBakerTest, ADrawingsDefinitionHidesTheKitsButAPiecesNameDoesNot) {
    DrawKit("red");
    // The drawing's own tile is 30 wide against the kit's 10, so 60 pixels show which one was
    // used.
    Draw("hall/own.svg",
         "<defs><rect id='tile' width='30' height='30'/></defs><g class='piece' id='a'><use href='#tile'/></g>");
    // Here `#tile` and `#paint` must still mean the kit's definitions, although pieces bear those
    // names. The second piece spans 0 to 60 by 0 to 10, which makes 120 by 20 pixels.
    Draw("hall/named.svg",
         "<g class='piece' id='tile'><use href='#tile'/></g>"
         "<g class='piece' id='paint'><use href='#tile' x='50'/><rect width='5' height='5' fill='url(#paint)'/></g>");

    ASSERT_TRUE(Bake()) << log;
    EXPECT_THAT(Read("out/hall/own.yaml"), HasSubstr("pixels: [60, 60]"));
    EXPECT_THAT(Read("out/hall/named.yaml"), HasSubstr("pixels: [120, 20]"));
}

TEST_F(ArtBakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string floor = "<g class='piece' id='floor'><use href='#tile'/></g>";
    DrawKit("red");
    Draw("hall/view.svg", floor + "<g class='piece' id='ball'><circle cx='50' cy='50' r='5'/></g>");
    Draw("attic/view.svg", "<g class='piece' id='box'><rect width='5' height='5'/></g>");
    ASSERT_TRUE(Bake()) << log;
    const std::string redFloor = Read("out/hall/view/floor.png");

    // The kit file changes, but nothing that the pieces use does, so the empty log shows that none
    // was baked again.
    DrawKit("red", "<rect id='unrelated' width='1' height='1'/>");
    ASSERT_TRUE(Bake()) << log;
    EXPECT_EQ(log, "");

    // The ball grows and the two pieces swap places. Only the ball needs a new picture, since
    // order is not part of the floor's.
    Draw("hall/view.svg", "<g class='piece' id='ball'><circle cx='50' cy='50' r='9'/></g>" + floor);
    ASSERT_TRUE(Bake()) << log;
    EXPECT_EQ(log, "[1/1] Baked hall/view#ball\n");

    // The floor's own text stays the same, so it is baked again only because the kit's colour
    // behind it changed. The ball and the attic are gone, and their output must go too.
    DrawKit("blue");
    Draw("hall/view.svg", floor);
    fs::remove_all(folder / "art/attic");
    ASSERT_TRUE(Bake()) << log;
    EXPECT_EQ(log, "[1/1] Baked hall/view#floor\n");
    EXPECT_NE(Read("out/hall/view/floor.png"), redFloor);
    EXPECT_FALSE(fs::exists(folder / "out/hall/view/ball.png"));
    EXPECT_FALSE(fs::exists(folder / "out/attic"));
}

TEST_F(ArtBakerTest, PreviewLeavesOutHiddenPiecesUntilAskedForThem) {
    const std::string wall = "<g class='piece' id='wall'><rect width='90' height='90'/></g>";
    Draw("hall/bare.svg", wall);
    // A quarter of the white circle lies inside the view and falls on the wall, which is black by
    // default, so showing the ghost must change the picture.
    Draw("hall/view.svg", wall + "<g class='piece hidden' id='ghost'><circle r='40' fill='white'/></g>");

    ASSERT_TRUE(Run("preview art/hall/bare.svg -o bare.png")) << log;
    ASSERT_TRUE(Run("preview art/hall/view.svg -o plain.png")) << log;
    ASSERT_TRUE(Run("preview art/hall/view.svg -o haunted.png --show ghost")) << log;
    EXPECT_EQ(Read("plain.png"), Read("bare.png"));
    EXPECT_NE(Read("haunted.png"), Read("bare.png"));
}

TEST_F(ArtBakerTest, NamesTheFileAndLineOfAFault) {
    // The expected line is one more than the line within the body, because `Draw` puts the opening
    // tag first: a fault on the body's second line is reported at 3.
    const struct {
        const char* file;
        const char* body;
        const char* message;
    } cases[] = {
        {"hall/a.svg", "<g class='piece' id='x'>\n<use href='#nothing'/></g>", "hall/a.svg:3: neither the drawing"},
        {"hall/a.svg", "<g>\n</rect>\n\n", "hall/a.svg:3: "},
        {"hall/a.svg", "<g id='x'/>\n<g id='x'/>", "hall/a.svg:3: the id 'x' is already used"},
        {"hall/a.svg", "<g class='piece' id='x'/>", "hall/a.svg:2: the piece 'x' draws nothing"},
        {"hall/a.svg", "<g class='piece' id='../x'/>", "hall/a.svg:2: a piece or a mark needs an id"},
        {"hall/a.svg", "<g class='piece' id='x' data-pivot='1'/>", "hall/a.svg:2: data-pivot takes 2 numbers"},
        {"kit/more.svg", "<defs>\n<g id='tile'/></defs>", "kit/more.svg:3: the kit already defines 'tile'"},
    };
    // The last case needs this kit, as it defines `tile` a second time.
    DrawKit("red");
    for (const auto& fault : cases) {
        Draw(fault.file, fault.body);
        EXPECT_FALSE(Bake()) << fault.body;
        EXPECT_THAT(log, HasSubstr(fault.message));
        // Removed so that the next case meets only its own fault.
        fs::remove(folder / "art" / fault.file);
    }
}

}  // namespace
