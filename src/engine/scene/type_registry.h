#pragma once

#include <map>

#include "engine/scene/type.h"

namespace Brackwood {

/// The component and data-asset classes that files can name. The application's is `Service<TypeRegistry>()`.
class TypeRegistry {
public:
    /// `registry.Add<Door>("Door")`. The class needs a `Describe` of its own.
    template <class T>
    TypeRegistry& Add(const std::string& name) {
        TypeInfo& info = NewType(name, typeid(T));
        Type<T> type(info);
        if constexpr (std::derived_from<T, Component>) type.template Base<Component>();
        T::Describe(type);
        if constexpr (std::default_initializable<T>) info.construct = []() -> Object* { return new T(); };
        return *this;
    }

    /// Null when there is no such type.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

private:
    TypeInfo& NewType(const std::string& name, std::type_index type);

    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

}  // namespace Brackwood
