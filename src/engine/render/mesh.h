#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Brackwood {

/// Flat textured triangles.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    std::vector<Vec2> vertices;
    /// One for each vertex.
    std::vector<Vec2> uv;
    /// One for each vertex; white where there is none.
    std::vector<Color> colors;
    /// Three vertex numbers each. If there are none, every four vertices make a quad, in order round its edge.
    std::vector<int> triangles;
};

/// Names the mesh that its object's `MeshRenderer` shows.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    Ref<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshFilter`, once with each material.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    std::vector<Ref<Material>> materials;
    /// This renderer's own values, which win over the materials'.
    PropertyBlock properties;

private:
    const Mesh* ShownMesh() const;

    std::vector<Vertex> corners;
    std::vector<std::uint32_t> order;
};

}  // namespace Brackwood
