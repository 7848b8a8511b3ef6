#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace Brackwood {

/// The common vertex shader linked with one fragment shader of `assets/shaders/`.
class Shader {
public:
    /// `defines` is put before the fragment shader's text. A fault is logged, and leaves a shader that cannot be used.
    explicit Shader(const std::string& name, std::string_view defines = {});
    Shader(const Shader&) = delete;
    ~Shader();

    /// Makes it the current shader, if it is sound.
    bool Use() const;

    /// These set a uniform of the current shader, if it has one of that name.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Color value) const;

private:
    unsigned program = 0;
};

}  // namespace Brackwood
