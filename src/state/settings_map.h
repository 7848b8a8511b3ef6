#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Brackwood {

using SettingValue = std::variant<bool, std::int64_t, double, std::string>;

/// What the settings file holds: values by key, in the order in which the keys first came.
class SettingsMap {
public:
    /// Blank text is an empty map, and a null, list or object is no value. Throws when the text is not a JSON object.
    static SettingsMap FromJson(const std::string& json);
    /// A `double` is always written with a fraction or an exponent, so that it reads back as one.
    std::string ToJson() const;

    std::optional<SettingValue> Get(const std::string& key) const;
    void Set(const std::string& key, SettingValue value);

private:
    using Entry = std::pair<std::string, SettingValue>;

    std::vector<Entry> entries;
};

}  // namespace Brackwood
