#include "gameplay/board/pieces/layout/piece_material.h"

#include "engine/render/shader.h"
#include "engine/render/shader_source.h"

namespace gameplay::layout {

namespace {

// The soft light (ambient, wrapped sun and fill) changes slowly over a figure, so it is worked out at the
// vertices; the highlight and the rim, which are small and sharp, per pixel. The highlight's power is raised
// as (1 - s (1 - x) / 8)^8, three squarings, which follows x^s closely where the highlight shows. The renderer
// hands the light's direction already normalised.
constexpr const char* kVertex = LUDO_MESH_VERTEX_PREAMBLE R"(uniform vec4 _Color;
uniform float _Wrap;
uniform float _Fill;
uniform vec3 u_CameraPos;
uniform vec3 u_Ambient;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
out vec3 v_Normal;
out vec3 v_ToEye;
out vec4 v_Tint;
out vec3 v_Lit;
out float v_Wrapped;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 n = normalize(u_NormalMatrix * a_Normal);
    vec3 toEye = u_CameraPos - world.xyz;
    float wrapped = clamp((dot(n, u_LightDir) + _Wrap) / (1.0 + _Wrap), 0.0, 1.0);
    float facing = max(dot(n, normalize(toEye)), 0.0);
    vec3 ambient = mix(vec3(dot(u_Ambient, vec3(0.3333))), u_Ambient, 0.35);
    v_Tint = _Color * a_Color;
    v_Lit = v_Tint.rgb * (ambient + u_LightColor * wrapped + vec3(_Fill * facing));
    v_Wrapped = wrapped;
    v_Normal = n;
    v_ToEye = toEye;
    gl_Position = u_Projection * u_View * world;
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform float _Rim;
uniform float _Glossiness;
uniform float _SpecularStrength;
uniform vec3 u_LightDir;
in vec3 v_Normal;
in vec3 v_ToEye;
in vec4 v_Tint;
in vec3 v_Lit;
in float v_Wrapped;
out vec4 o_Color;
void main() {
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(v_ToEye);
    float facing = max(dot(n, toEye), 0.0);
    float shininess = mix(4.0, 128.0, _Glossiness);
    float s = max(1.0 - shininess * 0.125 * (1.0 - max(dot(n, normalize(u_LightDir + toEye)), 0.0)), 0.0);
    s *= s;
    s *= s;
    s *= s;
    float back = 1.0 - facing;
    float rim = back * back * back * _Rim;
    vec3 rgb = v_Lit + vec3(s * _SpecularStrength * v_Wrapped) + rim * (0.5 + 0.5 * v_Tint.rgb);
    o_Color = vec4(clamp(rgb, 0.0, 1.0) * v_Tint.a, v_Tint.a);
}
)";

const std::shared_ptr<engine::Shader>& PieceShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>("PieceFigure", kVertex, kFragment);
        made->SetDefault("_Color", glm::vec4(1));
        made->SetDefault("_Wrap", 0.6f);
        made->SetDefault("_Fill", 0.3f);
        made->SetDefault("_Rim", 0.18f);
        made->SetDefault("_Glossiness", 0.55f);
        made->SetDefault("_SpecularStrength", 0.3f);
        return made;
    }();
    return shader;
}

}  // namespace

const std::shared_ptr<engine::Material>& PieceFigureMaterial() {
    static const std::shared_ptr<engine::Material> material =
        std::make_shared<engine::Material>(PieceShader(), "piece figure");
    return material;
}

}  // namespace gameplay::layout
