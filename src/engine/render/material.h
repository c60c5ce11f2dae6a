#pragma once
// A material: a shader plus named properties (floats, colours, vectors, textures) and how it blends. The same
// type serves 2D (a sprite batch's material: the background colour adjustment, black-and-white pictures) and
// 3D (mesh renderers). Property names are the shader's uniform names ("_Color", "_MainTex", "_Hue", ...).
// Materials are shared by pointer: changing a shared one changes everything drawn with it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "engine/render/render_types.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

// How drawn colour meets what is already there. Colours are premultiplied throughout (see texture.h).
enum class BlendMode {
    Opaque,    // no blending; meshes write depth
    Alpha,     // over: src + dst × (1 − src alpha)
    Additive,  // src + dst
};

enum class CullMode { Back, Front, None };

class Material {
public:
    // Well-known property names.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kMainTexST = "_MainTex_ST";  // xy scale, zw offset

    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    static std::shared_ptr<Material> Create(BuiltinShader shader, std::string name = {});
    // A new material with the same shader, properties and states (a per-object copy).
    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::shared_ptr<Shader>& shader() const { return _shader; }
    // The program a draw uses: the shader's neutral variant while the material leaves every float default of
    // the shader at its value, else the shader itself.
    [[nodiscard]] const Shader& DrawnShader() const;
    void SetShader(std::shared_ptr<Shader> shader) {
        _shader = std::move(shader);
        ++_version;
    }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // The value set under `name`, or `fallback` when none (or one of another kind) was set.
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0) const;
    [[nodiscard]] Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    [[nodiscard]] glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0)) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;

    // Shorthands for the well-known names.
    [[nodiscard]] Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    // Scale (1, 1) and offset (0, 0) unless set.
    [[nodiscard]] glm::vec2 mainTextureScale() const;
    [[nodiscard]] glm::vec2 mainTextureOffset() const;
    void SetMainTextureScale(glm::vec2 scale);
    void SetMainTextureOffset(glm::vec2 offset);

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    // Defaults to true for opaque materials; transparent ones normally leave depth alone.
    std::optional<bool> depthWrite;
    [[nodiscard]] bool WritesDepth() const { return depthWrite.value_or(blend == BlendMode::Opaque); }
    // Larger draws later among 3D objects of the same camera (transparent objects draw after opaque ones anyway).
    int renderQueue = 0;

    using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;
    // Grows with every change of a property or of the shader (not of the public states above).
    [[nodiscard]] std::uint64_t version() const { return _version; }

    // Every property, by name (colours are stored as vec4).
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& properties() const { return _properties; }

    // Renderer side: sets the shader's uniforms from the properties and binds the textures, starting at
    // `firstUnit`; the texture property `overrideMainTex`, when given, replaces "_MainTex". Returns the next
    // free texture unit.
    int Apply(int firstUnit = 0, const Texture* overrideMainTex = nullptr) const;
    // The same for the program `shader` (DrawnShader's choice).
    int Apply(const Shader& shader, int firstUnit = 0, const Texture* overrideMainTex = nullptr) const;

private:
    void Set(std::string_view name, Value value);

    std::shared_ptr<Shader> _shader;
    std::string _name;
    std::map<std::string, Value, std::less<>> _properties;
    std::uint64_t _version = 1;
};

}  // namespace engine
