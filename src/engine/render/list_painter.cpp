/*
 * Uploads a draw list's vertices and indices once, then issues one draw call for each batch whose
 * shader can be used, in list order, since later batches blend over earlier ones. Each batch sets
 * its shader, textures, uniforms, blending and clip before its call. The vertex array keeps the
 * attribute layout and the index buffer between calls. A GL context must be current whenever a
 * painter is made, used or destroyed.
 */
#include "engine/render/list_painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/material.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

using ClipVertex = DrawList::ClipVertex;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer
// has to be bound first.
void DeclareAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(ClipVertex), BufferOffset(offset));
}

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Alpha expects colours already multiplied by their alpha. Brighten gives destination * (1 +
// source) and keeps the destination's alpha: 0.4 under a light of 0.5 becomes 0.6.
void SetBlend(Blend blend) {
    switch (blend) {
        case Blend::Opaque: glDisable(GL_BLEND); return;
        case Blend::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Brighten: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE); break;
    }
    glEnable(GL_BLEND);
}

void Scissor(glm::ivec2 origin, glm::ivec2 size) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

}  // namespace

// Rounds the edges and not the size, so neighbours still meet: 0 to 10.6 and 10.6 to 20 become 0
// to 11 and 11 to 20. An inverted rectangle gets size 0, as GL rejects negative sizes.
Viewport Viewport::Round(const Rect& pixels) {
    const glm::ivec2 min(glm::round(pixels.min));
    return {min, glm::max(glm::ivec2(glm::round(pixels.max)) - min, 0)};
}

ListPainter::ListPainter(TextureStore& textures) : textures(textures) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // This binding is stored in the vertex array, which must therefore be bound already. Draw
    // relies on it and does not bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DeclareAttribute(0, 4, offsetof(ClipVertex, position));
    DeclareAttribute(1, 2, offsetof(ClipVertex, uv));
    DeclareAttribute(2, 4, offsetof(ClipVertex, color));
    glDisable(GL_DITHER);
}

ListPainter::~ListPainter() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

// glClear ignores the viewport but obeys the scissor, which is what confines the clearing.
void ListPainter::Clear(const Viewport& viewport, Color color) {
    Scissor(viewport.origin, viewport.size);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void ListPainter::Draw(const DrawList& list, const Viewport& viewport, const Shader* shader) {
    if (list.Batches().empty()) return;
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, list.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.Indices());

    for (const DrawList::Batch& batch : list.Batches()) {
        const Paint& paint = batch.paint;
        const Shader& used = shader != nullptr ? *shader : ShaderFor(batch);
        if (!used.Use()) continue;
        if (paint.texture != nullptr) {
            textures.Bind(paint.texture->Data(), 0, batch.mipLevel);
        } else if (paint.material != nullptr) {
            // Without this the material's shader would sample whatever an earlier batch left on
            // unit 0.
            textures.Bind(Texture::White().Data(), 0);
        }
        // Unit 0 is taken. The paint's own properties come second, so they overwrite uniforms of
        // the same name; a texture named in both uses units 1 and 2, and the uniform ends at 2.
        int nextUnit = 1;
        if (paint.material != nullptr) SetProperties(used, *paint.material, nextUnit);
        if (paint.properties != nullptr) SetProperties(used, *paint.properties, nextUnit);
        SetBlend(paint.blend);
        if (batch.clip) {
            const Viewport clip = Viewport::Round(*batch.clip);
            // A clip is relative to the viewport, while GL counts from the framebuffer's corner.
            Scissor(viewport.origin + clip.origin, clip.size);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        if (batch.clip) glDisable(GL_SCISSOR_TEST);
    }
}

// A material's shader is made at its first use and kept by name. References into a std::map stay
// valid as it grows.
const Shader& ListPainter::ShaderFor(const DrawList::Batch& batch) {
    if (const Material* material = batch.paint.material) {
        return materialShaders.try_emplace(material->shader, material->shader).first->second;
    }
    if (batch.paint.texture == nullptr) return flat;
    return batch.tinted ? textured : untinted;
}

void ListPainter::SetProperties(const Shader& shader, const PropertyBlock& properties, int& nextUnit) {
    for (const auto& [name, value] : properties.floats) shader.Set(name.c_str(), value);
    for (const auto& [name, value] : properties.colors) shader.Set(name.c_str(), value);
    for (const auto& [name, texture] : properties.textures) {
        textures.Bind(texture ? texture->Data() : Texture::White().Data(), nextUnit);
        shader.Set(name.c_str(), nextUnit++);
    }
}

}  // namespace Brackwood
