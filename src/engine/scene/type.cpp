/*
 * Keeps the table of what files may set, bind and call on a class, and applies it to instances.
 * Create makes an object, Read sets its fields from a node, and Copy carries them over to another
 * instance. The concrete class is reached through the functions stored with each entry, so the
 * table must be filled before any of these run.
 */
#include "engine/scene/type.h"

#include <algorithm>

namespace Brackwood {

TypeInfo::TypeInfo() = default;

TypeInfo::~TypeInfo() = default;

// A class that describes a name again replaces its base's entry.
void TypeInfo::AddField(Field field) {
    // The new entry goes to the end, so a field described again is copied after those already
    // listed.
    std::erase_if(fields, [&](const Field& other) { return other.name == field.name; });
    fields.push_back(std::move(field));
}

void TypeInfo::AddOperation(Operation operation) {
    std::erase_if(operations, [&](const Operation& other) { return other.name == operation.name; });
    operations.push_back(std::move(operation));
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view wanted) const {
    const auto found = std::ranges::find(operations, wanted, &Operation::name);
    // Points into the vector, so adding or replacing an operation later can invalidate it.
    return found == operations.end() ? nullptr : &*found;
}

bool TypeInfo::IsA(std::type_index other) const {
    // Knows the bases whose tables were taken over, not every C++ base.
    return std::ranges::find(lineage, other) != lineage.end();
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct) return nullptr;
    std::unique_ptr<Object> instance(construct());
    for (const Field& field : fields) {
        if (field.prepare) field.prepare(instance.get());
    }
    return instance;
}

void TypeInfo::Read(void* self, const Node& node, Scope scope) const {
    for (const Node& entry : node.Entries()) {
        const auto field = std::ranges::find(fields, entry.key, &Field::name);
        // Fail has to throw here, because the next line dereferences the iterator.
        if (field == fields.end()) entry.Fail(name.empty() ? "unknown field" : name + " has no such field");
        if (field->required && entry.IsNull()) entry.Fail("a required field cannot be empty");
        field->read(self, entry, scope);
    }
    // This pass runs last, so when a required field is missing the given ones have already been
    // set.
    for (const Field& field : fields) {
        if (field.required) node.At(field.name);
    }
}

void TypeInfo::Copy(void* from, void* to, const Copies& copies) const {
    for (const Field& field : fields) field.copy(from, to, copies);
}

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
}

void SceneObject::Describe(Type<SceneObject>& type) {
    using Self = SceneObject;
    type.Operation("SetActive", &Self::SetActive)
        .Operation("SetLocalPosition", &Self::SetLocalPosition)
        .Operation("SetLocalEulerAngles", &Self::SetLocalEulerAngles)
        .Operation("SetLocalScale", &Self::SetLocalScale);
}

}  // namespace Brackwood
