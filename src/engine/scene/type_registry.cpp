/*
 * Finds type tables by the name used in files or by C++ class. The tables live in the name map,
 * whose nodes never move, so the class map can point at them while more types are added.
 */
#include "engine/scene/type_registry.h"

namespace Brackwood {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byClass.find(type);
    return found == byClass.end() ? nullptr : found->second;
}

TypeInfo& TypeRegistry::NewType(const std::string& name, std::type_index type) {
    const auto [entry, isNew] = byName.try_emplace(name);
    if (!isNew) throw std::logic_error("two types are registered as " + name);
    entry->second.name = name;
    // A class registered under a second name is found by class under the later one.
    byClass[type] = &entry->second;
    return entry->second;
}

}  // namespace Brackwood
