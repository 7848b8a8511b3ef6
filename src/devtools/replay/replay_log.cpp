/*
 * Converts a replay log to and from JSON text, with one shared field list driving both directions
 * so that keys cannot drift apart.
 */
#include "devtools/replay/replay_log.h"

#include <nlohmann/json.hpp>

namespace Brackwood {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;

/// In the order of the file.
void ForEachField(auto& step, const auto& visit) {
    // A field added to this list is both read and written. The ordered JSON type keeps this
    // sequence in the output.
    visit("type", step.type);
    visit("frame", step.frame);
    visit("time", step.time);
    visit("message", step.message);
    visit("interactableName", step.interactableName);
    visit("interactableId", step.interactableId);
    visit("causeInteractableName", step.causeInteractableName);
    visit("causeInteractableId", step.causeInteractableId);
    visit("puzzleName", step.puzzleName);
    visit("puzzleId", step.puzzleId);
    visit("puzzlePrev", step.puzzlePrev);
    visit("puzzleCurr", step.puzzleCurr);
    visit("itemName", step.itemName);
    visit("itemPrev", step.itemPrev);
    visit("itemCurr", step.itemCurr);
}

}  // namespace

ReplayLogWrapper ReplayLogWrapper::FromJson(const std::string& json) {
    // Malformed text throws here, whereas a missing or null "steps" yields an empty log.
    const auto root = nlohmann::json::parse(json);
    const auto records = root.find("steps");
    if (records == root.end() || records->is_null()) return {};

    ReplayLogWrapper log;
    // Throws if "steps" is something other than an array.
    for (const auto& record : records->get_ref<const nlohmann::json::array_t&>()) {
        ForEachField(log.steps.emplace_back(), [&](const char* key, auto& value) {
            // An absent or null key leaves the step's default value, so records lacking some
            // fields still load.
            if (const auto found = record.find(key); found != record.end() && !found->is_null()) found->get_to(value);
        });
    }
    return log;
}

std::string ReplayLogWrapper::ToJson() const {
    Json root;
    // Made an array up front, so an empty log is written as [] and not as null.
    Json& records = root["steps"] = Json::array();
    for (const ReplayStep& step : steps) {
        Json& record = records.emplace_back();
        ForEachField(step, [&](const char* key, const auto& value) { record[key] = value; });
    }
    // Invalid UTF-8 in a string is replaced instead of making dump throw.
    return root.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Brackwood
