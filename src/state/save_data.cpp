/*
 * Turns a save into JSON text and back. Reading is lenient: `Reader` hands out a value only when
 * it has the right type, and notes the key of a wrong one in `wrongTypes`, while the caller fills
 * in a default or drops the entry. Only text that does not parse, or a root that is neither an
 * object nor null, throws. Writing puts out every field in a fixed order, whatever its value.
 */
#include "state/save_data.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace Brackwood {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// Takes typed values out of a parsed save. It never copies or prints one, which would recurse as deep as it nests.
class Reader {
public:
    // Holds a reference to the list, which must outlive the reader.
    explicit Reader(std::vector<std::string>& wrongTypes) : wrongTypes(wrongTypes) {}

    std::optional<std::string> Text(const Json& object, const char* key) {
        const Json* value = Find(object, key, &Json::is_string);
        return value ? std::optional(value->get<std::string>()) : std::nullopt;
    }

    std::optional<int> Integer(const Json& object, const char* key) {
        const Json* value = Find(object, key, &Json::is_number);
        if (!value) return {};
        // Clamped before the cast, because converting a double outside the range of `int` is
        // undefined. 1e12 becomes `INT_MAX`, and 2.7 is rounded to 3.
        return static_cast<int>(std::nearbyint(std::clamp<double>(value->get<double>(), INT_MIN, INT_MAX)));
    }

    bool Flag(const Json& object, const char* key) {
        const Json* value = Find(object, key, &Json::is_boolean);
        // A missing flag and one of the wrong type both read as false.
        return value && value->get<bool>();
    }

    // The pointers lead into the parsed document and hold only as long as it lives.
    std::vector<const Json*> Objects(const Json& object, const char* key) {
        std::vector<const Json*> objects;
        const Json* list = Find(object, key, &Json::is_array);
        if (!list) return objects;
        for (const Json& entry : *list) {
            // One bad entry is left out and noted under the list's key; the others are still read.
            if (Accept(entry, key, &Json::is_object)) objects.push_back(&entry);
        }
        return objects;
    }

private:
    using TypeTest = bool (Json::*)() const noexcept;

    const Json* Find(const Json& object, const char* key, TypeTest isRightType) {
        // On a null root `find` gives `end()`, so such a save reads as all defaults.
        const auto found = object.find(key);
        return found != object.end() && Accept(*found, key, isRightType) ? &*found : nullptr;
    }

    bool Accept(const Json& value, const char* key, TypeTest isRightType) {
        if ((value.*isRightType)()) return true;
        // Null counts as absent and is not noted. A key is noted once, however many entries have
        // it wrong.
        if (!value.is_null() && std::ranges::count(wrongTypes, key) == 0) wrongTypes.emplace_back(key);
        return false;
    }

    std::vector<std::string>& wrongTypes;
};

}  // namespace

CombinedSaveData CombinedSaveData::FromJson(const std::string& json) {
    const Json root = Json::parse(json);
    if (!root.is_object() && !root.is_null()) throw std::runtime_error("not a JSON object");

    CombinedSaveData save;
    Reader read(save.wrongTypes);
    for (const Json* puzzle : read.Objects(root, "puzzles")) {
        const auto id = read.Text(*puzzle, "Id");
        if (!id) continue;
        // Step and state stay optional, so that a missing one can be told from a saved 0.
        save.puzzles.push_back(
            {*id, read.Integer(*puzzle, "CurrentPuzzleStep"), read.Integer(*puzzle, "MyCurrentState")});
    }
    for (const Json* item : read.Objects(root, "itemDefinitions")) {
        const std::string name = read.Text(*item, "itemName").value_or("");
        // A missing index means state 0, but one that is present and null or not a number drops
        // the item below.
        const auto index = item->contains("stateIndex") ? read.Integer(*item, "stateIndex") : 0;
        if (!name.empty() && index) save.itemDefinitions.push_back({name, *index});
    }
    save.cameraViewPath = read.Text(root, "cameraViewPath").value_or("");
    save.sceneName = read.Text(root, "sceneName").value_or("");
    save.sceneBuildIndex = read.Integer(root, "sceneBuildIndex").value_or(0);
    save.hasHallwayDayPhase = read.Flag(root, "hasHallwayDayPhase");
    save.hallwayDayIndex = read.Integer(root, "hallwayDayIndex").value_or(0);
    save.hallwayPhase = static_cast<DayPhase>(read.Integer(root, "hallwayPhase").value_or(0));
    return save;
}

std::string CombinedSaveData::ToJson() const {
    // The ordered type writes keys in the order they are added. Both arrays are made up front, so
    // an empty list is written as [] and not left out.
    OrderedJson root{{"puzzles", OrderedJson::array()}, {"itemDefinitions", OrderedJson::array()}};
    // An absent step or state is written as 0, and so reads back as a real 0.
    for (const SavedPuzzleState& puzzle : puzzles) {
        root["puzzles"].push_back({{"Id", puzzle.Id},
                                   {"CurrentPuzzleStep", puzzle.CurrentPuzzleStep.value_or(0)},
                                   {"MyCurrentState", puzzle.MyCurrentState.value_or(0)}});
    }
    for (const SavedItemDefinitionState& item : itemDefinitions) {
        root["itemDefinitions"].push_back({{"itemName", item.itemName}, {"stateIndex", item.stateIndex}});
    }
    // An empty path is written as null, which `FromJson` reads back as empty without noting a
    // wrong type.
    root["cameraViewPath"] = cameraViewPath.empty() ? OrderedJson() : OrderedJson(cameraViewPath);
    root["sceneName"] = sceneName;
    root["sceneBuildIndex"] = sceneBuildIndex;
    root["hasHallwayDayPhase"] = hasHallwayDayPhase;
    root["hallwayDayIndex"] = hallwayDayIndex;
    root["hallwayPhase"] = static_cast<int>(hallwayPhase);
    // The -1 keeps it all on one line. With `replace`, invalid UTF-8 in a name becomes a
    // replacement character, where the default handler would throw and no text would come out.
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace Brackwood
