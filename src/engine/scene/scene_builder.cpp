/*
 * Turns plain object nodes into objects and components in two passes. The first walks the tree,
 * creates everything and places it, handing drawing positions and orders down from parent to
 * child. It only queues the component fields, because a field may refer to an object further on in
 * the file. The second pass reads the queued fields, then checks them for faults, and logs doubts
 * last. Everything hangs below a holder that the caller gets, so a throw on the way destroys what
 * was built.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/scene/drawing.h"
#include "engine/scene/type_registry.h"

namespace Brackwood {
namespace {

/// What is drawn later also stands a little nearer, so that a press finds what the player sees.
constexpr float kDepthPerOrder = -0.001f;

/// What an object hands down to the pieces below it.
struct Placing {
    /// Where the nearest ancestor that was placed by a drawing stands in it.
    Vec3 origin{0};
    // The sum of the "order" fields of the ancestors and of the object itself: a parent's 10 and a
    // child's 2 make 12 for the child.
    int orderOffset = 0;
};

template <class V>
V ValueOr(const Node& object, std::string_view key, V value) {
    if (const Node* node = object.Find(key)) Codec<V>::Read(*node, nullptr, value);
    return value;
}

// Any failure to find the piece is thrown again from the reference, so the message names the line
// that asked for it.
const Piece& ReadPiece(const Node& reference) {
    const std::string& name = reference.Text();
    try {
        return FindPiece(name);
    } catch (const std::exception& fault) {
        reference.Fail(fault.what());
    }
}

void ReadTransform(const Node& node, SceneObject& object, Vec3 position) {
    // Each step refines the one before: from a default of (0, 0, -0.005), a depth of 2 and an
    // offset of (1, 0, 0) lead to (1, 0, 2).
    position = ValueOr(node, "position", position);
    position.z = ValueOr(node, "depth", position.z);
    object.SetLocalPosition(position + ValueOr(node, "offset", Vec3(0)));
    if (const Node* rotation = node.Find("rotation")) {
        object.SetLocalEulerAngles(rotation->IsScalar() ? Vec3(0, 0, Decode<float>(*rotation))
                                                        : Decode<Vec3>(*rotation));
    }
    if (const Node* scale = node.Find("scale")) {
        // A single 2 scales to (2, 2, 1) and leaves the depth alone.
        object.SetLocalScale(scale->IsScalar() ? Vec3(Vec2(Decode<float>(*scale)), 1)
                                               : ValueOr(node, "scale", Vec3(1)));
    }
}

Node Scalar(const Node& near, std::string key, std::string text) {
    return {Node::Kind::Scalar, std::move(key), std::move(text), {}, near.file, near.line};
}

/// Gives the object's sprite renderer, which is added when it has none, the piece and its drawing order.
void AddSprite(std::vector<Node>& components, const Node& art, int order) {
    auto renderer = std::ranges::find(components, "SpriteRenderer", &Node::key);
    if (renderer == components.end()) {
        renderer = components.insert(components.begin(), Scalar(art, "SpriteRenderer", ""));
    } else {
        // Called for its check alone: a scalar or a list fails here, while an entry with no fields
        // passes and becomes a map below.
        renderer->Entries();
    }
    renderer->kind = Node::Kind::Map;
    for (const Node& field : {Scalar(art, "sprite", art.text), Scalar(art, "sortingOrder", std::to_string(order))}) {
        // Fields written in the file win over the ones from the drawing.
        if (!renderer->Find(field.key)) renderer->items.push_back(field);
    }
}

/// The entry or the field that a doubt is about, or the component's own fields when the file does not give it.
const Node& Near(const Node& fields, const Component::Doubt& doubt) {
    const Node* field = doubt.field.empty() ? nullptr : fields.Find(doubt.field);
    if (!field) return fields;
    if (doubt.entry < 0 || !field->IsList() || doubt.entry >= std::ssize(field->List())) return *field;
    return field->List()[static_cast<size_t>(doubt.entry)];
}

class Builder {
public:
    void AddObjects(const Node& objects, SceneObject& parent, const Placing& placing) {
        for (const Node& node : objects.List()) AddObject(node, parent, placing);
    }

    /// Comes last, when every object that a field may refer to exists.
    void SetFields() const {
        for (const Unset& entry : unset) {
            entry.type->Read(static_cast<Object*>(entry.component), entry.fields, entry.component->Owner());
        }
        // Waits until all fields are read, so that a check can count on the other components'
        // fields being set.
        for (const Unset& entry : unset) {
            if (const std::string fault = entry.component->FindFault(); !fault.empty()) entry.fields.Fail(fault);
        }
        for (const Unset& entry : unset) {
            for (const Component::Doubt& doubt : entry.component->FindDoubts()) {
                Log::Warning("{}", Near(entry.fields, doubt).Where(doubt.text));
            }
        }
    }

private:
    struct Unset {
        Component* component;
        const TypeInfo* type;
        Node fields;
    };

    void AddObject(const Node& node, SceneObject& parent, Placing placing) {
        node.AllowOnly({"name", "active", "layer", "position", "depth", "offset", "rotation", "scale", "art", "at",
                        "order", "components", "children"});
        const Node& name = node.At("name");
        if (name.Text().empty() || name.text.find('/') != std::string::npos) name.Fail("is empty or holds a '/'");
        SceneObject& object = parent.Adopt(std::make_unique<SceneObject>(name.text));
        object.SetActive(ValueOr(node, "active", true));
        object.SetLayer(ValueOr(node, "layer", 0));
        if (object.Layer() < 0 || object.Layer() > 31) node.At("layer").Fail("expected a layer from 0 to 31");
        placing.orderOffset += ValueOr(node, "order", 0);

        std::vector<Node> components;
        if (const Node* list = node.Find("components")) {
            for (const Node& entry : list->List()) {
                if (entry.Entries().size() != 1) entry.Fail("expected one 'Type: {fields}'");
                components.push_back(entry.items[0]);
            }
        }

        const Node* art = node.Find("art");
        const Node* at = node.Find("at");
        const Piece* drawn = art ? &ReadPiece(*art) : nullptr;
        const Piece* spot = at ? &ReadPiece(*at) : drawn;
        Vec3 position(0);
        if (spot) {
            const int order = spot->order + placing.orderOffset;
            const Vec3 place(spot->place, static_cast<float>(order) * kDepthPerOrder);
            // The place is taken relative to the nearest placed ancestor, and becomes the origin
            // for the children. With the parent at (2, 0) and this piece at (3, 1), the position
            // is (1, 1). A written "position" moves the object but not this origin, so the
            // children keep their arrangement around it.
            position = place - std::exchange(placing.origin, place);
            if (art) AddSprite(components, *art, order);
        }
        ReadTransform(node, object, position);

        // With both "art" and "at", the mark gives the place and the order, but the art gives the
        // rectangle to fit.
        for (Node& fields : components) AddComponent(object, std::move(fields), drawn ? drawn : spot);
        if (const Node* children = node.Find("children")) AddObjects(*children, object, placing);
    }

    void AddComponent(SceneObject& object, Node fields, const Piece* piece) {
        const TypeInfo* type = Service<TypeRegistry>().Find(fields.key);
        if (!type || !type->construct || !type->IsA(typeid(Component))) fields.Fail("unknown component");
        auto component = type->CreateAs<Component>();
        unset.push_back({component.get(), type, std::move(fields)});
        object.Attach(std::move(component));
        // Runs before the fields are read, so a value in the file can replace a fitted one.
        if (piece) unset.back().component->FitTo(piece->LocalRect());
    }

    std::vector<Unset> unset;
};

}  // namespace

std::unique_ptr<SceneObject> BuildObjects(const Node& objects) {
    auto holder = std::make_unique<SceneObject>("");
    Builder builder;
    builder.AddObjects(objects, *holder, {});
    builder.SetFields();
    return holder;
}

}  // namespace Brackwood
