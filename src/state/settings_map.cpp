/*
 * Turns the settings text into an ordered list of typed values and back. `FromJson` keeps the
 * plain top-level values, `Get` and `Set` search the list by key, and `ToJson` writes it out in
 * the same order.
 */
#include "state/settings_map.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace Brackwood {
namespace {

using Json = nlohmann::ordered_json;

// The unsigned test must come first, because the library counts unsigned numbers as integers too.
// A value above the signed range is capped: 18446744073709551615 becomes 9223372036854775807.
// Null, lists and objects give nothing.
std::optional<SettingValue> ToSetting(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

}  // namespace

SettingsMap SettingsMap::FromJson(const std::string& json) {
    SettingsMap map;
    if (IsBlank(json)) return map;
    // Nested values are dropped as they are parsed: an ordered object copies its members, recursively, as it grows.
    const Json root = Json::parse(json, [](int depth, Json::parse_event_t, Json&) { return depth <= 1; });
    if (!root.is_object() && !root.is_null()) throw std::runtime_error("not a JSON object");
    for (const auto& entry : root.items()) {
        if (auto value = ToSetting(entry.value())) map.entries.emplace_back(entry.key(), std::move(*value));
    }
    return map;
}

// Starts from an object, so that an empty map gives {} and not null. Invalid UTF-8 in a string is
// replaced, where the default handler would throw.
std::string SettingsMap::ToJson() const {
    Json root = Json::object();
    for (const auto& entry : entries) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SettingValue> SettingsMap::Get(const std::string& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

// An existing key keeps its place and may change its type; a new one goes to the end.
void SettingsMap::Set(const std::string& key, SettingValue value) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

}  // namespace Brackwood
