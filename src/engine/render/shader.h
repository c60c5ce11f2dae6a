#pragma once
// A GPU program described by its GLSL ES 3.00 sources. It is compiled the first time the renderer uses it, so
// materials can be built with no window. The built-in programs cover the sprite batch, text, the background
// colour adjustment, black-and-white pictures, lit and unlit meshes and particles.
//
// Vertex attribute locations are fixed, per vertex layout:
//   sprite batch: 0 position (vec2, pixels), 1 uv, 2 colour (straight, normalised bytes)
//   meshes:       0 position (vec3), 1 normal, 2 uv, 3 colour
// Uniforms a program may declare, set by the renderer: u_Projection, u_View, u_Model, u_NormalMatrix, and the
// lighting block (see light.h). A material property "_X" sets the uniform "_X"; texture properties bind to
// consecutive units starting at 0 with "_MainTex".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class BuiltinShader {
    Sprite,           // textured, tinted quads (premultiplied output)
    SpriteGrayscale,  // the same, turned black and white
    SpriteHsbc,       // hue shift and brightness/contrast/saturation: "_Hue" (degrees), "_Brightness",
                      // "_Contrast", "_Saturation" (1 = unchanged, brightness 0 = unchanged)
    Text,             // 8-bit coverage tinted by the vertex colour
    Lit,              // meshes: Lambert + Blinn-Phong + ambient, "_Color", "_MainTex", "_MainTex_ST",
                      // "_Glossiness" (0..1), "_SpecularStrength"
    Unlit,            // meshes: "_Color" × "_MainTex" × vertex colour
    Particle,         // camera-facing quads, texture × vertex colour
    BlobShadow,       // a soft round dark spot on the ground: "_Color" (alpha = darkness)
};

class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // One shared instance of each built-in program.
    static const std::shared_ptr<Shader>& Builtin(BuiltinShader which);

    [[nodiscard]] const std::string& name() const { return _name; }

    // Values a material gets for the uniforms it does not set (a contrast of 1 rather than GL's 0).
    using DefaultValue = std::variant<float, glm::vec4>;
    void SetDefault(std::string name, DefaultValue value) { _defaults.emplace_back(std::move(name), value); }
    [[nodiscard]] const std::vector<std::pair<std::string, DefaultValue>>& defaults() const { return _defaults; }

    // A cheaper program that draws the same as this one while every float uniform with a default holds it (a
    // colour adjustment left neutral, say); materials are then drawn with it (see Material::DrawnShader).
    void SetNeutralVariant(std::shared_ptr<Shader> variant) { _neutral = std::move(variant); }
    [[nodiscard]] const std::shared_ptr<Shader>& neutralVariant() const { return _neutral; }

    // Renderer side (GL context current). Compiles and links on first use; false (error logged once) when the
    // sources do not compile.
    bool Use() const;
    // The location of uniform `name`, or -1 when the program has none (cached).
    [[nodiscard]] int Uniform(std::string_view name) const;
    [[nodiscard]] unsigned glProgram() const { return _program; }

private:
    bool Build() const;

    std::string _name, _vertexSource, _fragmentSource;
    mutable unsigned _program = 0;
    mutable std::uint64_t _glContext = 0;
    mutable bool _failed = false;
    std::vector<std::pair<std::string, DefaultValue>> _defaults;
    std::shared_ptr<Shader> _neutral;
    // Looked up by any string type without making a std::string (a frame asks for many names).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> _uniforms;
};

}  // namespace engine
