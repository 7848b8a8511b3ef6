/*
 * Feeds a mesh to the draw list: MeshRenderer finds it through the MeshFilter on the same object,
 * builds vertices in a reused buffer, and submits them again for each material that is set, in the
 * order of the list.
 */
#include "engine/render/mesh.h"

#include "engine/scene/type.h"

namespace Brackwood {

void Mesh::Describe(Type<Mesh>& type) {
    using Self = Mesh;
    type.Field("vertices", &Self::vertices)
        .Field("uv", &Self::uv)
        .Field("colors", &Self::colors)
        .Field("triangles", &Self::triangles);
}

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::mesh);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("materials", &MeshRenderer::materials);
}

// Null if the object has no filter or the filter names no mesh; both callers treat that as nothing
// to show.
const Mesh* MeshRenderer::ShownMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.Get() : nullptr;
}

Rect MeshRenderer::LocalBounds() const {
    const Mesh* mesh = ShownMesh();
    if (mesh == nullptr || mesh->vertices.empty()) return {};
    Rect bounds{mesh->vertices.front(), mesh->vertices.front()};
    for (const Vec2& vertex : mesh->vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* mesh = ShownMesh();
    if (mesh == nullptr) return;
    corners.clear();
    for (std::size_t index = 0; index < mesh->vertices.size(); ++index) {
        // Lists of uv or colours may be shorter than the vertices: the rest get (0, 0) and white.
        corners.push_back({mesh->vertices[index], index < mesh->uv.size() ? mesh->uv[index] : Vec2(0),
                           index < mesh->colors.size() ? mesh->colors[index] : kWhite});
    }
    order.assign(mesh->triangles.begin(), mesh->triangles.end());
    for (const Ref<Material>& material : materials) {
        if (!material) continue;
        // The paint points to the material and to this renderer's properties, so both must outlive
        // the list's painting.
        const Paint paint{.material = material.Get(), .properties = &properties};
        // Without triangles, eight vertices make two quads.
        if (order.empty()) {
            list.AddQuads(paint, corners);
        } else {
            list.AddTriangles(paint, corners, order);
        }
    }
}

}  // namespace Brackwood
