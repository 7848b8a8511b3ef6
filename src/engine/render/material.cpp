/*
 * Describes a material's stored fields and reads its maps of named values.
 */
#include "engine/render/material.h"

#include "engine/scene/type.h"

namespace Brackwood {

// Must stand before Describe, which uses these maps as fields. Entries are merged: a name that is
// read replaces its value, and other names already in the map stay.
template <class V>
struct Codec<std::map<std::string, V>> {
    static void Read(const Node& node, Scope scope, std::map<std::string, V>& values) {
        for (const Node& entry : node.Entries()) values[entry.key] = Decode<V>(entry, scope);
    }
};

float PropertyBlock::GetFloat(const std::string& name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Material::Describe(Type<Material>& type) {
    using Self = Material;
    type.Field("shader", &Self::shader)
        .Field("floats", &Self::floats)
        .Field("colors", &Self::colors)
        .Field("textures", &Self::textures);
}

}  // namespace Brackwood
