/*
 * Draws the things of ReferenceRoom with plain OpenGL. The constructor uploads each picture and
 * puts all quads into one vertex buffer; Draw paints them in that order into the `stage` texture,
 * then copies the stage through the saturation pass to framebuffer 0. A thing's index links its
 * texture to its four vertices, so both must be filled in the same order. Everything here needs a
 * current OpenGL context.
 */
#include "bare_room.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "reference_room.h"

namespace Brackwood {
namespace {

using ReferenceRoom::kScreen;

// `fragmentBody` runs after the picture is sampled and may change `result`; an empty one leaves a
// plain textured quad.
GLuint MakeProgram(const std::string& fragmentBody) {
    const std::pair<GLenum, std::string> stages[] = {
        {GL_VERTEX_SHADER,
         "layout(location = 0) in vec4 corner; out vec2 uv;"
         "void main() { gl_Position = vec4(corner.xy, 0, 1); uv = corner.zw; }"},
        {GL_FRAGMENT_SHADER,
         "uniform highp sampler2D picture; in vec2 uv; out vec4 result;"
         "void main() { result = texture(picture, uv);" +
             fragmentBody + "}"}};
    const GLuint program = glCreateProgram();
    for (const auto& [stage, body] : stages) {
        // GLSL ES takes the version only from the very start of the source, so it goes before
        // either body.
        const std::string source = "#version 300 es\nprecision highp float;\n" + body;
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

GLuint MakeTexture(Picture picture) {
    // Colours are multiplied by their alpha to suit the GL_ONE blending in Draw: white at alpha
    // 0.5 becomes 0.5 in all four channels. The picture is a copy, so the caller's stays as it
    // was.
    for (Pixel& pixel : picture.Pixels()) {
        const Color color = pixel.ToColor();
        pixel = Pixel::From((color * color.a).WithAlpha(color.a));
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps; without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    return texture;
}

}  // namespace

BareRoom::BareRoom()
    : stage(MakeTexture(Picture(kScreen.x, kScreen.y))),
      spriteProgram(MakeProgram("")),
      passProgram(
          MakeProgram(fmt::format("result.rgb = mix(vec3(dot(result.rgb, vec3(.299, .587, .114))), result.rgb, {});",
                                  ReferenceRoom::kSaturation))) {
    std::vector<Vec4> corners;
    for (const ReferenceRoom::Thing& thing : ReferenceRoom::Things()) {
        textures.push_back(MakeTexture(thing.picture));
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // Pixels become clip space in xy, with the texture coordinate in zw. The background's
            // corner for uv (1, 0) is pixel (1280, 0), which gives (1, -1, 1, 0). The order of the
            // four uvs makes a triangle strip.
            corners.emplace_back(glm::mix(thing.area.min, thing.area.max, uv) / Vec2(kScreen) * 2.0f - 1.0f, uv);
        }
    }
    GLuint buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec4)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stage, 0);
}

void BareRoom::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kScreen.x, kScreen.y);
    // The game's frames run between these draws in Yardstick::Measure, so bindings and programs
    // are set anew each time.
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(spriteProgram);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    for (int thing = 0; thing < std::ssize(textures); ++thing) {
        // Thing 0, the background, is opaque and overwrites the whole stage, so no clear is
        // needed; blending starts with the first prop.
        if (thing == 1) glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, textures[thing]);
        glDrawArrays(GL_TRIANGLE_STRIP, thing * 4, 4);
    }

    // The background's quad covers the screen, so the pass uses it too.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glUseProgram(passProgram);
    glBindTexture(GL_TEXTURE_2D, stage);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Brackwood
