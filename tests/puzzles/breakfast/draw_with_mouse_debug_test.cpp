/*
 * Saves a sprite's picture to the data folder, loads it back onto a second sprite, and tries files
 * and names that must be refused. The fixture builds a scene with a source, a target and the tool
 * between them. The first test compares pixels, the second watches a file outside the folder.
 */
#include "puzzles/breakfast/draw_with_mouse_debug.h"

#include "engine/platform/files.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

class DrawingDebug : public testing::Test {
protected:
    DrawingDebug() {
        game.LoadSceneText(R"(
            - {name: Source, art: morning/contract#signature}
            - name: Target
              components:
                - SpriteRenderer: {}
                - DrawWithMouseDebug: {sourceSpriteRenderer: /Source, targetSpriteRenderer: .}
        )");
        tool = game.Get<DrawWithMouseDebug>();
    }

    TestGame game;
    Ref<DrawWithMouseDebug> tool;
};

TEST_F(DrawingDebug, ShowsWhatItSavedAndKeepsItWhenALoadFails) {
    tool->SaveCurrentView("signature.png");
    tool->LoadAndApply("signature.png");

    Files::WriteText(game.DataFolder() / "empty.png", "");
    Files::WriteText(game.DataFolder() / "words.png", "not a picture");
    // A missing, an empty and an unreadable file each fail in their own way, and none may replace
    // the picture already shown.
    for (const char* name : {"missing.png", "empty.png", "words.png"}) tool->LoadAndApply(name);
    EXPECT_TRUE(game.Logged("No file found at path: "));
    EXPECT_TRUE(game.Logged("Loaded file is empty."));
    EXPECT_TRUE(game.Logged("Failed to load texture from bytes."));

    const auto pixelsOf = [&](const char* name) {
        return game.Get<SpriteRenderer>(name)->sprite->GetTexture()->ReadPixels().EncodePng();
    };
    EXPECT_EQ(pixelsOf("Target"), pixelsOf("Source"));
}

TEST_F(DrawingDebug, NoFileNameLeadsOutOfTheDataFolder) {
    const TemporaryFolder outside;
    const auto file = outside.Path() / "picture.png";
    Picture(1, 1).Save(file);
    const std::string before = Files::ReadText(file, 1 << 20);
    // The folder has to exist before a link can be put into it.
    std::filesystem::create_directories(game.DataFolder());
    std::filesystem::create_directory_symlink(outside.Path(), game.DataFolder() / "link");

    // Three ways out are tried: a full path, a relative one that climbs out of the folder, and a
    // plain name that passes through a link.
    for (const std::string& name :
         {file.string(), file.lexically_relative(game.DataFolder()).string(), std::string("link/picture.png")}) {
        tool->SaveCurrentView(name);
        EXPECT_FALSE(tool->LoadTexture(name)) << name;
        // The saved bytes are compared, so even a partly written file would show.
        EXPECT_EQ(Files::ReadText(file, 1 << 20), before) << name;
    }
    EXPECT_TRUE(game.Logged("is not a file in the data folder"));
}

}  // namespace
}  // namespace Brackwood
