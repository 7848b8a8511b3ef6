#pragma once

#include <typeindex>

#include "engine/scene/codec.h"

namespace Brackwood {

/// What a file may set, bind and call on one class. Filled through `Type<T>`.
class TypeInfo {
public:
    // `self` points at an instance of the class that declared the field, or at the `Object` within it.
    struct Field {
        std::string name;
        bool required = false;
        std::function<void(void* self, const Node&, Scope)> read;
        /// `from` may be `to`.
        std::function<void(void* from, void* to, const Copies&)> copy;
        std::function<void(void* self)> prepare;
    };

    struct Parameter {
        const std::type_info* packedType;
        std::any (*read)(const Node&, Scope);
    };

    struct Operation {
        std::string name;
        std::vector<Parameter> parameters;
        std::function<void(Object&, Arguments)> invoke;
    };

    TypeInfo();
    ~TypeInfo();

    void AddField(Field field);
    void AddOperation(Operation operation);
    const Operation* FindOperation(std::string_view wanted) const;
    bool IsA(std::type_index other) const;

    /// A new instance with its defaults; null for an abstract class.
    std::unique_ptr<Object> Create() const;
    template <class T>
    std::unique_ptr<T> CreateAs() const {
        return std::unique_ptr<T>(static_cast<T*>(Create().release()));
    }
    /// Sets the fields in the order in which the file gives them. Throws `LoadError`.
    void Read(void* self, const Node& node, Scope scope) const;
    void Copy(void* from, void* to, const Copies& copies) const;

    std::string name;
    /// The class itself and its described bases.
    std::vector<std::type_index> lineage;
    Object* (*construct)() = nullptr;

private:
    std::vector<Field> fields;
    std::vector<Operation> operations;
};

void ReadBoundCalls(const Node& node, Scope scope, std::span<const std::type_info* const> eventTypes, EventBase& event);
void CopyBoundCalls(const EventBase& from, EventBase& to, const Copies& copies);

/// The table that a class fills in its `static void Describe(Type<Self>& type)`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) { info.lineage.emplace_back(typeid(T)); }

    /// Takes over the table of the base class. Not needed for `Component` itself.
    template <class B>
    Type& Base() {
        static_assert(std::derived_from<T, B> && std::derived_from<B, Object>);
        Type<B> base(info);
        B::Describe(base);
        return *this;
    }

    template <class V, class Owner>
    Type& Field(const char* name, V Owner::*member) {
        static_assert(!std::derived_from<V, EventBase>, "an event is described with Bindable");
        return AddMember<V>(name, member, false);
    }

    /// A field that every file must give.
    template <class V, class Owner>
    Type& Required(const char* name, V Owner::*member) {
        return AddMember<V>(name, member, true);
    }

    /// A field that is reached through a getter and a setter.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        using V = std::decay_t<std::invoke_result_t<Getter, T&>>;
        info.AddField({name, false,
                       [=](void* self, const Node& node, Scope scope) {
                           V value = std::invoke(get, Self(self));
                           Codec<V>::Read(node, scope, value);
                           std::invoke(set, Self(self), value);
                       },
                       [=](void* from, void* to, const Copies& copies) {
                           V value = std::invoke(get, Self(from));
                           Remap(value, copies);
                           std::invoke(set, Self(to), value);
                       }});
        return *this;
    }

    /// An event to which scenes can bind calls.
    template <class Owner, class... Args>
    Type& Bindable(const char* name, Event<Args...> Owner::*event) {
        info.AddField({name, false,
                       [=](void* self, const Node& node, Scope scope) {
                           const std::array<const std::type_info*, sizeof...(Args)> types{&typeid(Packed<Args>)...};
                           ReadBoundCalls(node, scope, types, Self(self).*event);
                       },
                       [=](void* from, void* to, const Copies& copies) {
                           CopyBoundCalls(Self(from).*event, Self(to).*event, copies);
                       },
                       [=](void* self) { (Self(self).*event).Bind({}); }});
        return *this;
    }

    /// A member function that scenes can call.
    template <class Result, class Owner, class... Params>
    Type& Operation(const char* name, Result (Owner::*method)(Params...)) {
        return AddOperation<Params...>(name, method, std::index_sequence_for<Params...>());
    }

    template <class Result, class Owner, class... Params>
    Type& Operation(const char* name, Result (Owner::*method)(Params...) const) {
        return AddOperation<Params...>(name, method, std::index_sequence_for<Params...>());
    }

private:
    template <class V>
    using Packed = typename Argument<std::decay_t<V>>::Packed;

    static T& Self(void* self) {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T&>(*static_cast<Object*>(self));
        } else {
            return *static_cast<T*>(self);
        }
    }

    template <class V>
    Type& AddMember(const char* name, V T::*member, bool required) {
        info.AddField(
            {name, required,
             [=](void* self, const Node& node, Scope scope) { Codec<V>::Read(node, scope, Self(self).*member); },
             [=](void* from, void* to, const Copies& copies) {
                 if (from != to) Self(to).*member = Self(from).*member;
                 Remap(Self(to).*member, copies);
             }});
        return *this;
    }

    template <class V>
    static std::any ReadArgument(const Node& node, Scope scope) {
        return Packed<V>(Decode<V>(node, scope));
    }

    template <class... Params, class Method, size_t... Index>
    Type& AddOperation(const char* name, Method method, std::index_sequence<Index...>) {
        info.AddOperation({name,
                           {{&typeid(Packed<Params>), &ReadArgument<std::decay_t<Params>>}...},
                           [=](Object& self, [[maybe_unused]] Arguments arguments) {
                               (static_cast<T&>(self).*
                                method)(Argument<std::decay_t<Params>>::Unpack(arguments[Index])...);
                           }});
        return *this;
    }

    TypeInfo& info;
};

/// A plain record with a `Describe` of its own is written as a map of its fields.
template <class V>
requires requires(Type<V>& type) {
    V::Describe(type);
}
struct Codec<V> {
    static void Read(const Node& node, Scope scope, V& value) { Info().Read(&value, node, scope); }
    static void Remap(V& value, const Copies& copies) { Info().Copy(&value, &value, copies); }

private:
    struct Described : TypeInfo {
        Described() {
            Type<V> type(*this);
            V::Describe(type);
        }
    };

    static const TypeInfo& Info() {
        static const Described info;
        return info;
    }
};

}  // namespace Brackwood
