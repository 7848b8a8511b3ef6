#include "engine/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/assets.h"

namespace Brackwood {
namespace {

using Message = std::array<char, 1024>;

constexpr std::uintmax_t kMostShaderBytes = 1 << 20;

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    std::string body;
    try {
        body = Files::ReadText(Assets::Resolve("shaders/" + file), kMostShaderBytes, Files::Links::Followed);
    } catch (const std::system_error&) {
        throw std::runtime_error(fmt::format("shaders/{} cannot be read", file));
    }
    std::ostringstream text;
    text << "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" << defines << "#line 1\n" << body;
    const std::string source = text.str();
    const char* sourceText = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &sourceText, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glDeleteShader(shader);
    if (compiled == GL_FALSE) throw std::runtime_error(fmt::format("shaders/{}: {}", file, message.data()));
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error(message.data());
}

}  // namespace

Shader::Shader(const std::string& name, std::string_view defines) : program(glCreateProgram()) {
    try {
        Attach(program, GL_VERTEX_SHADER, "common.vert", {});
        Attach(program, GL_FRAGMENT_SHADER, name + ".frag", defines);
        Link(program);
    } catch (const std::exception& fault) {
        Log::Error("Cannot build the shader \"{}\": {}", name, fault.what());
        glDeleteProgram(program);
        program = 0;
    }
}

Shader::~Shader() {
    glDeleteProgram(program);
}

bool Shader::Use() const {
    glUseProgram(program);
    return program != 0;
}

void Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(program, uniform), value.r, value.g, value.b, value.a);
}

}  // namespace Brackwood
