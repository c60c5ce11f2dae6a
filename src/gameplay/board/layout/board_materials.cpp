/*
 * Lights the board per vertex from one ambient and one directional light, so the fragment stage
 * only passes a colour on or scales it by a light map. Both shaders share one vertex source and
 * differ in their fragment source. VertexLitMaterial picks between them by whether it gets a light
 * map, then sets gloss and highlight strength over the shader's defaults.
 */
#include "gameplay/board/layout/board_materials.h"

#include "engine/render/shader_source.h"

namespace gameplay::layout {

namespace {

// _Glossiness moves the highlight's exponent between 4 and 128: 0.3 gives 41.2. Vertices turned
// away from the light get no highlight. Colour leaves multiplied by alpha, so blending must expect
// premultiplied colour.
constexpr const char* kVertex = LUDO_MESH_VERTEX_PREAMBLE R"(uniform vec4 _Color;
uniform float _Glossiness;
uniform float _SpecularStrength;
uniform vec3 u_CameraPos;
uniform vec3 u_Ambient;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 n = normalize(u_NormalMatrix * a_Normal);
    vec3 toLight = normalize(u_LightDir);
    vec3 toEye = normalize(u_CameraPos - world.xyz);
    vec4 tint = _Color * a_Color;
    float diffuse = max(dot(n, toLight), 0.0);
    float shininess = mix(4.0, 128.0, _Glossiness);
    float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(toLight + toEye)), 0.0), shininess) * _SpecularStrength : 0.0;
    vec3 rgb = u_Ambient * tint.rgb + u_LightColor * (tint.rgb * diffuse + vec3(specular));
    v_Color = vec4(rgb * tint.a, tint.a);
    v_Uv = a_Uv;
    gl_Position = u_Projection * u_View * world;
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

// Alpha stays as it was; the ambient light and the highlight darken along with the diffuse light.
constexpr const char* kLightMappedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec4 v_Color;
in vec2 v_Uv;
out vec4 o_Color;
void main() { o_Color = vec4(v_Color.rgb * texture(_MainTex, v_Uv).r, v_Color.a); }
)";

std::shared_ptr<engine::Shader> Make(const char* name, const char* fragment) {
    auto made = std::make_shared<engine::Shader>(name, kVertex, fragment);
    made->SetDefault("_Color", glm::vec4(1));
    made->SetDefault("_Glossiness", 0.5f);
    made->SetDefault("_SpecularStrength", 0.25f);
    return made;
}

}  // namespace

const std::shared_ptr<engine::Shader>& VertexLitShader() {
    static const std::shared_ptr<engine::Shader> shader = Make("VertexLit", kFragment);
    return shader;
}

const std::shared_ptr<engine::Shader>& LightMappedShader() {
    static const std::shared_ptr<engine::Shader> shader = Make("VertexLitLightMapped", kLightMappedFragment);
    return shader;
}

std::shared_ptr<engine::Material> VertexLitMaterial(float gloss, float specular,
                                                    std::shared_ptr<engine::Texture> lightMap) {
    // The shader is chosen while lightMap still holds the texture; the move below empties it.
    auto material =
        std::make_shared<engine::Material>(lightMap ? LightMappedShader() : VertexLitShader(), "vertex_lit");
    material->SetFloat("_Glossiness", gloss);
    material->SetFloat("_SpecularStrength", specular);
    if (lightMap) material->SetMainTexture(std::move(lightMap));
    return material;
}

}  // namespace gameplay::layout
