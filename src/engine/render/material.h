#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace Brackwood {

/// Values for a shader's uniforms, by name.
struct PropertyBlock {
    bool HasFloat(const std::string& name) const { return floats.contains(name); }
    /// 0 if it is not set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetTexture(const std::string& name, Ref<Texture> value) { textures[name] = value; }

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Ref<Texture>> textures;
};

/// A fragment shader from `assets/shaders/` with the values that it is given.
class Material : public Asset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    /// The shader's file name, without ".frag".
    std::string shader = "textured";
};

}  // namespace Brackwood
