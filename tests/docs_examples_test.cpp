#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "state/item_definition.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

/// A fenced YAML block of a document. One fenced as "yaml fragment" is a piece of a larger file, and is not loaded.
struct Example {
    std::string where;
    std::string text;
};

std::vector<Example> ExamplesIn(const std::filesystem::path& document) {
    std::vector<Example> examples;
    std::ifstream in(document);
    std::string line;
    Example* open = nullptr;
    bool skipping = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("```")) {
            if (open || skipping) {
                open = nullptr;
                skipping = false;
            } else if (line == "```yaml") {
                open = &examples.emplace_back(Example{document.filename().string() + ":" + std::to_string(number), ""});
            } else {
                skipping = true;
            }
        } else if (open) {
            open->text += line + "\n";
        }
    }
    return examples;
}

std::string FirstLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && !line.starts_with("#")) return line;
    }
    return "";
}

/// Every whole YAML example in `docs/` loads with the game's own loader, without a warning: a list of objects as a
/// scene, a map with a `name` as the prefab file that its comment names, and any other map as a data file. The
/// examples of one document share a game, so a scene may use the prefabs and items that the document shows.
TEST(Documents, EveryExampleLoadsAsWritten) {
    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DOCS_FOLDER)) {
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    }
    std::ranges::sort(documents);
    ASSERT_FALSE(documents.empty());

    const std::regex prefabName(R"(# prefabs/(\S+)\.yaml)");
    int loaded = 0;
    int dataFiles = 0;
    for (const auto& document : documents) {
        const std::vector<Example> examples = ExamplesIn(document);
        if (examples.empty()) continue;
        TestGame game;
        // Files first: data assets are read once.
        std::vector<std::pair<const Example*, std::string>> scenes;
        for (const Example& example : examples) {
            SCOPED_TRACE(example.where);
            const std::string first = FirstLine(example.text);
            std::smatch prefab;
            if (first.starts_with("- ")) {
                scenes.emplace_back(&example, example.text);
            } else if (std::regex_search(example.text, prefab, prefabName)) {
                game.WriteAsset("prefabs/" + prefab[1].str() + ".yaml", example.text);
                scenes.emplace_back(&example, "- {prefab: " + prefab[1].str() + "}\n");
            } else {
                ASSERT_FALSE(first.starts_with("name:") || first.starts_with("parameters:"))
                    << "a prefab example names its file in a comment, as # prefabs/<name>.yaml";
                game.WriteAsset("data/example-" + std::to_string(dataFiles++) + ".yaml", example.text);
            }
        }
        for (const auto& [example, scene] : scenes) {
            SCOPED_TRACE(example->where);
            try {
                game.LoadSceneText(scene, "Example");
                game.Step(2);
            } catch (const std::exception& fault) {
                ADD_FAILURE() << fault.what();
            }
            for (const std::string& line : game.UnexpectedLines()) ADD_FAILURE() << line;
            game.ClearLog();
            ++loaded;
        }
        Assets::LoadAll<ItemDefinitionSO>();
        for (const std::string& line : game.UnexpectedLines()) ADD_FAILURE() << document.filename() << ": " << line;
        game.ClearLog();
    }
    EXPECT_GT(loaded, 10);
}

}  // namespace
}  // namespace Brackwood
