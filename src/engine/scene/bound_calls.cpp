/*
 * Turns the call entries of a data file into `BoundCall`s on an event, and carries them over when
 * a hierarchy is copied. Each entry is read in steps: find the target, look up the operation by
 * the target's dynamic type, then either read fixed arguments from `with` or check that the
 * event's own arguments fit. Faults throw, and the event is bound only after the whole list has
 * been read.
 */
#include "engine/core/service.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {
namespace {

/// The asset, component or object on which a call is made. `typeName` is empty for an object.
Ref<Object> ReadTarget(const Node& node, Scope scope, std::string_view typeName) {
    // Read as a plain `Asset`, which has no file loader, so only declared assets and ones written
    // in place can be called.
    if (const Node* asset = node.Find("asset")) return Decode<Ref<Asset>>(*asset);

    const Node* target = node.Find("target");
    if (!target && !scope) node.Fail("a call in a data asset needs an 'asset'");
    SceneObject& object = target ? ResolveObject(*target, scope) : *const_cast<SceneObject*>(scope);
    if (typeName.empty()) return &object;

    const TypeInfo* type = Service<TypeRegistry>().Find(typeName);
    if (!type) node.At("call").Fail(fmt::format("there is no component type '{}'", typeName));
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // A component also matches by the name of a base type; the first match in the object's
        // order wins.
        if (Service<TypeRegistry>().Find(typeid(candidate))->IsA(type->lineage.front())) return component.get();
    }
    node.At("call").Fail(fmt::format("'{}' has no {}", object.Name(), typeName));
}

std::vector<std::any> ReadFixedArguments(const Node& with, Scope scope, const TypeInfo::Operation& operation) {
    const auto& parameters = operation.parameters;
    // With one parameter the whole `with` is its value, so a list parameter is not wrapped in
    // another list. With none there is still one value, 1 against 0, and the call fails.
    const std::span<const Node> values = parameters.size() > 1 ? std::span(with.List()) : std::span(&with, 1);
    if (values.size() != parameters.size()) {
        with.Fail(fmt::format("{} takes {} argument(s)", operation.name, parameters.size()));
    }
    std::vector<std::any> arguments;
    for (size_t index = 0; index < values.size(); ++index) {
        arguments.push_back(parameters[index].read(values[index], scope));
    }
    return arguments;
}

// An operation may take fewer arguments than the event gives: one with an int fits an event of int
// and string. Types must match exactly, and one without parameters always fits.
bool TakesEventArguments(const TypeInfo::Operation& operation, std::span<const std::type_info* const> eventTypes) {
    if (operation.parameters.size() > eventTypes.size()) return false;
    for (size_t index = 0; index < operation.parameters.size(); ++index) {
        if (*operation.parameters[index].packedType != *eventTypes[index]) return false;
    }
    return true;
}

BoundCall ReadCall(const Node& node, Scope scope, std::span<const std::type_info* const> eventTypes) {
    node.AllowOnly({"target", "asset", "call", "with"});
    const Node& call = node.At("call");
    const std::string_view text = call.Text();
    const size_t dot = text.rfind('.');

    // `Door.Open` splits at 4 into `Door` and `Open`. Without a dot, `npos + 1` wraps to 0 below,
    // and the whole text is the operation's name.
    const Ref<Object> target = ReadTarget(node, scope, dot == std::string_view::npos ? "" : text.substr(0, dot));
    const Object* callee = target.Get();
    const TypeInfo* type = callee ? Service<TypeRegistry>().Find(typeid(*callee)) : nullptr;
    const TypeInfo::Operation* operation = type ? type->FindOperation(text.substr(dot + 1)) : nullptr;
    if (!operation) call.Fail(fmt::format("there is no operation '{}'", text));

    if (const Node* with = node.Find("with")) {
        return {target, &operation->invoke, ReadFixedArguments(*with, scope, *operation)};
    }
    if (!TakesEventArguments(*operation, eventTypes)) {
        call.Fail(fmt::format("'{}' cannot take this event's arguments, and needs a 'with'", text));
    }
    return {target, &operation->invoke, {}};
}

/// Lists may nest, so that a prefab can put a parameter's calls among its own.
void CollectCalls(const Node& node, Scope scope, std::span<const std::type_info* const> eventTypes,
                  std::vector<BoundCall>& calls) {
    if (node.IsMap()) return calls.push_back(ReadCall(node, scope, eventTypes));
    for (const Node& item : node.List()) CollectCalls(item, scope, eventTypes, calls);
}

}  // namespace

void ReadBoundCalls(const Node& node, Scope scope, std::span<const std::type_info* const> eventTypes,
                    EventBase& event) {
    std::vector<BoundCall> calls;
    CollectCalls(node, scope, eventTypes, calls);
    event.Bind(std::move(calls));
}

void CopyBoundCalls(const EventBase& from, EventBase& to, const Copies& copies) {
    std::vector<BoundCall> calls(from.BoundCalls().begin(), from.BoundCalls().end());
    for (BoundCall& call : calls) {
        // A target outside the copied hierarchy is not in `copies` and stays as it is.
        Remap(call.target, copies);
        for (std::any& argument : call.fixedArguments) {
            // `any_cast` gives null for other stored types, such as numbers, which are kept as
            // copied.
            if (auto* reference = std::any_cast<Ref<Object>>(&argument)) Remap(*reference, copies);
        }
    }
    to.Bind(std::move(calls));
}

}  // namespace Brackwood
