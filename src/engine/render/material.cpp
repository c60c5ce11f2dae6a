/*
 * Stores a material's named values and sends them to a shader's uniforms for drawing. The setters
 * go through Set, which raises the version, and the getters answer with a fallback when a name is
 * missing or holds another type. DrawnShader picks the program, then Apply uploads defaults, main
 * texture and properties. The glUniform calls write to the program in use, so the shader given to
 * Apply must be bound before.
 */
#include "engine/render/material.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(BuiltinShader shader, std::string name) {
    auto material = std::make_shared<Material>(Shader::Builtin(shader), std::move(name));
    // Particles add light and blob shadows blend over the ground; other kinds keep the blend mode
    // a new material starts with.
    if (shader == BuiltinShader::Particle) material->blend = BlendMode::Additive;
    if (shader == BuiltinShader::BlobShadow) material->blend = BlendMode::Alpha;
    return material;
}

// The values are copied, so later changes stay apart, but the shader and textures are shared by
// pointer.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::Set(std::string_view name, Value value) {
    // Rises on every call, even when the value stays the same.
    ++_version;
    // Looks up by view, so a string is built only for a new name.
    auto found = _properties.find(name);
    if (found != _properties.end())
        found->second = std::move(value);
    else
        _properties.emplace(std::string(name), std::move(value));
}

void Material::SetFloat(std::string_view name, float value) { Set(name, value); }
void Material::SetColor(std::string_view name, const Color& value) { Set(name, value.ToVec4()); }
void Material::SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }

float Material::GetFloat(std::string_view name, float fallback) const {
    auto found = _properties.find(name);
    if (found == _properties.end()) return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    // Colours are stored as plain vectors, so either getter reads what either setter wrote.
    const glm::vec4 v = GetVector(name, fallback.ToVec4());
    return {v.r, v.g, v.b, v.a};
}

glm::vec4 Material::GetVector(std::string_view name, const glm::vec4& fallback) const {
    auto found = _properties.find(name);
    if (found == _properties.end()) return fallback;
    const glm::vec4* value = std::get_if<glm::vec4>(&found->second);
    return value ? *value : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto found = _properties.find(name);
    if (found == _properties.end()) return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&found->second);
    return value ? *value : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return _properties.contains(name); }

glm::vec2 Material::mainTextureScale() const { return glm::vec2(GetVector(kMainTexST, {1, 1, 0, 0})); }
glm::vec2 Material::mainTextureOffset() const {
    const glm::vec4 st = GetVector(kMainTexST, {1, 1, 0, 0});
    return {st.z, st.w};
}
void Material::SetMainTextureScale(glm::vec2 scale) {
    // Scale and offset share one vector, so the other half is read back first: scale 2 on (1, 1,
    // 0.5, 0) gives (2, 2, 0.5, 0).
    const glm::vec2 offset = mainTextureOffset();
    SetVector(kMainTexST, {scale, offset});
}
void Material::SetMainTextureOffset(glm::vec2 offset) {
    const glm::vec2 scale = mainTextureScale();
    SetVector(kMainTexST, {scale, offset});
}

namespace {
// Visits the shader's defaults; a new type among them needs an overload here, or std::visit won't
// compile.
struct UniformSetter {
    int location;
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(const glm::vec4& value) const { glUniform4fv(location, 1, glm::value_ptr(value)); }
};
}  // namespace

// Chooses the neutral variant when no float property departs from its default. Only floats that
// have a default are compared; vectors and textures don't affect the choice.
const Shader& Material::DrawnShader() const {
    const Shader* neutral = _shader->neutralVariant().get();
    if (!neutral) return *_shader;
    for (const auto& [name, value] : _shader->defaults()) {
        const float* fallback = std::get_if<float>(&value);
        if (!fallback) continue;
        const auto found = _properties.find(name);
        if (found == _properties.end()) continue;
        const float* set = std::get_if<float>(&found->second);
        // The comparison is exact: with a default of 1, a set 1 still allows the variant, while
        // 1.01 keeps the material's own shader.
        if (set && *set != *fallback) return *_shader;
    }
    return *neutral;
}

int Material::Apply(int firstUnit, const Texture* overrideMainTex) const {
    return Apply(*_shader, firstUnit, overrideMainTex);
}

// Returns the first texture unit left free. From unit 0, a main texture and one other used texture
// take 0 and 1, and the result is 2.
int Material::Apply(const Shader& shader, int firstUnit, const Texture* overrideMainTex) const {
    // The material's own shader holds the defaults; a variant takes them too.
    for (const auto& [name, value] : _shader->defaults()) {
        // Set properties are uploaded further down, so their defaults are skipped here.
        if (_properties.contains(name)) continue;
        const int location = shader.Uniform(name);
        if (location >= 0) std::visit(UniformSetter{location}, value);
    }
    // "_MainTex" always takes the first unit, white when nothing is given.
    int unit = firstUnit;
    const Texture* mainTex = overrideMainTex;
    if (!mainTex) {
        auto own = GetTexture(kMainTex);
        mainTex = own ? own.get() : Texture::White().get();
    }
    // Bound even if the shader has no such uniform, so the numbering of later units doesn't depend
    // on it.
    mainTex->Bind(unit);
    if (const int location = shader.Uniform(kMainTex); location >= 0) glUniform1i(location, unit);
    ++unit;
    for (const auto& [name, value] : _properties) {
        const int location = shader.Uniform(name);
        // A property the shader doesn't use is skipped and takes no unit; variants may lack some.
        if (location < 0) continue;
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) {
            // Already bound above; binding it again would undo overrideMainTex.
            if (name == kMainTex) continue;
            (*texture ? texture->get() : Texture::White().get())->Bind(unit);
            glUniform1i(location, unit);
            ++unit;
        } else if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else {
            glUniform4fv(location, 1, glm::value_ptr(std::get<glm::vec4>(value)));
        }
    }
    return unit;
}

}  // namespace engine
