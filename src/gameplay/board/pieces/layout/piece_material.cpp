#include "gameplay/board/pieces/layout/piece_material.h"

#include "engine/render/shader.h"

namespace gameplay::layout {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Projection;
uniform mat4 u_View;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color;
    gl_Position = u_Projection * u_View * world;
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform vec4 _Color;
uniform float _Wrap;
uniform float _Fill;
uniform float _Rim;
uniform float _Glossiness;
uniform float _SpecularStrength;
uniform vec3 u_CameraPos;
uniform vec3 u_Ambient;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 tint = _Color * v_Color;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = normalize(u_LightDir);
    vec3 toEye = normalize(u_CameraPos - v_WorldPos);
    float wrapped = clamp((dot(n, toLight) + _Wrap) / (1.0 + _Wrap), 0.0, 1.0);
    float facing = max(dot(n, toEye), 0.0);
    float grey = dot(u_Ambient, vec3(0.3333));
    vec3 ambient = mix(vec3(grey), u_Ambient, 0.35);
    vec3 light = ambient + u_LightColor * wrapped + vec3(_Fill * facing);
    vec3 h = normalize(toLight + toEye);
    float shininess = mix(4.0, 128.0, _Glossiness);
    float specular = pow(max(dot(n, h), 0.0), shininess) * _SpecularStrength * wrapped;
    float rim = pow(1.0 - facing, 3.0) * _Rim;
    vec3 rgb = tint.rgb * light + vec3(specular) + rim * (0.5 + 0.5 * tint.rgb);
    o_Color = vec4(clamp(rgb, 0.0, 1.0) * tint.a, tint.a);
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
