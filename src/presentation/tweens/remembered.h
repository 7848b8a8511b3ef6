#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"

namespace Brackwood {

/// One value for each of a few objects, such as the place where it rests.
template <class V>
class Remembered {
public:
    struct Entry {
        Ref<SceneObject> object;
        V value;
    };

    /// Null for an object that has none.
    const V* Find(const Ref<SceneObject>& object) const {
        const auto entry = std::ranges::find_if(entries, [&](const Entry& other) { return other.object == object; });
        return entry == entries.end() ? nullptr : &entry->value;
    }

    /// The object's value; `current` becomes it if it has none yet.
    V FindOrAdd(const Ref<SceneObject>& object, const V& current) {
        if (const V* known = Find(object)) return *known;
        entries.push_back({object, current});
        return current;
    }

    void Clear() { entries.clear(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace Brackwood
