// The sources of the built-in programs. Every fragment shader writes premultiplied colour.
#include <array>

#include "engine/render/shader.h"
#include "engine/render/shader_source.h"

namespace engine {

namespace {

// Positions go straight through the projection at z 0, with no model or view matrix, so vertices
// must already be placed in the space u_Projection expects. The straight vertex colour is
// premultiplied here, once per vertex, which lets the fragment shaders paired with it simply
// multiply.
constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Projection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
}
)";

// Expects a premultiplied texture: the product of two premultiplied colours is premultiplied
// again. A texel (0.5, 0.5, 0.5, 0.5) under red at half alpha, (0.5, 0, 0, 0.5), gives (0.25, 0,
// 0, 0.25).
constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_Uv) * v_Color; }
)";

// Luma is a weighted sum, so taken from premultiplied colour it comes out already scaled by alpha
// and needs no divide. Opaque red turns into grey 0.299; red at half alpha turns into 0.1495 with
// alpha 0.5.
constexpr const char* kGrayscaleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 c = texture(_MainTex, v_Uv) * v_Color;
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(vec3(luma), c.a);
}
)";

// Hue turns about the grey axis; then brightness adds, contrast scales about mid-grey and saturation blends
// from the grey of the same luma. All on straight colour, premultiplied again at the end.
constexpr const char* kHsbcFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float _Hue;
uniform float _Brightness;
uniform float _Contrast;
uniform float _Saturation;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
vec3 turnHue(vec3 c, float degrees) {
    float a = radians(degrees);
    vec3 k = vec3(0.57735);
    float cosA = cos(a);
    return c * cosA + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - cosA);
}
void main() {
    vec4 c = texture(_MainTex, v_Uv) * v_Color;
    if (c.a <= 0.0) { o_Color = vec4(0.0); return; }
    vec3 rgb = c.rgb / c.a;
    rgb = turnHue(rgb, _Hue);
    rgb += _Brightness;
    rgb = (rgb - 0.5) * _Contrast + 0.5;
    float luma = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(luma), rgb, _Saturation);
    o_Color = vec4(clamp(rgb, 0.0, 1.0) * c.a, c.a);
}
)";

// Reads only the red channel, as glyph coverage. Scaling all four channels of the premultiplied
// tint by it keeps the result premultiplied.
constexpr const char* kTextFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color * texture(_MainTex, v_Uv).r; }
)";

// The preamble macro is joined in front as a string literal and has to bring the version line, the
// attributes and the matrices used below. _MainTex_ST holds the UV scale in xy and the offset in
// zw: (2, 2, 0.5, 0) takes UV (0.25, 0.5) to (1, 1). Unlike the sprite vertex shader, this one
// passes the vertex colour on straight, so the fragment shaders paired with it premultiply it
// themselves.
constexpr const char* kMeshVertex = LUDO_MESH_VERTEX_PREAMBLE R"(uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_Projection * u_View * world;
}
)";

// Lighting works on straight colour, so the texel is divided by its alpha first (black where alpha
// is 0) and the sum is premultiplied at the end, highlights included. Normals flip on back faces,
// which lights both sides of a thin mesh. A point light's fade is squared: with range 10 at
// distance 5 it is 0.5, so a quarter of the light arrives. The array size here must match
// Light::kMaxPointLights.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
const int kMaxPointLights = 4;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _SpecularStrength;
uniform vec3 u_CameraPos;
uniform vec3 u_Ambient;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform int u_PointCount;
uniform vec3 u_PointPos[kMaxPointLights];
uniform vec3 u_PointColor[kMaxPointLights];
uniform float u_PointRange[kMaxPointLights];
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
vec3 shade(vec3 n, vec3 toLight, vec3 toEye, vec3 light, vec3 albedo, float shininess) {
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 h = normalize(toLight + toEye);
    float specular = diffuse > 0.0 ? pow(max(dot(n, h), 0.0), shininess) * _SpecularStrength : 0.0;
    return light * (albedo * diffuse + vec3(specular));
}
void main() {
    vec4 tint = _Color * v_Color;
    vec4 tex = texture(_MainTex, v_Uv);
    vec3 albedo = tint.rgb * (tex.a > 0.0 ? tex.rgb / tex.a : vec3(0.0));
    float alpha = tint.a * tex.a;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(u_CameraPos - v_WorldPos);
    float shininess = mix(4.0, 128.0, _Glossiness);
    vec3 rgb = u_Ambient * albedo + shade(n, normalize(u_LightDir), toEye, u_LightColor, albedo, shininess);
    for (int i = 0; i < kMaxPointLights; ++i) {
        if (i >= u_PointCount) break;
        vec3 d = u_PointPos[i] - v_WorldPos;
        float dist = length(d);
        float fade = clamp(1.0 - dist / u_PointRange[i], 0.0, 1.0);
        rgb += shade(n, d / max(dist, 1e-4), toEye, u_PointColor[i] * fade * fade, albedo, shininess);
    }
    o_Color = vec4(rgb * alpha, alpha);
}
)";

// The material and vertex tints multiply as straight colours and are premultiplied once, then
// scale the premultiplied texel. Premultiplying each tint on its own would give the same result
// with an extra step.
constexpr const char* kUnlitFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 tint = _Color * v_Color;
    o_Color = texture(_MainTex, v_Uv) * vec4(tint.rgb * tint.a, tint.a);
}
)";

// Particles arrive in world space, already facing the camera.
constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Projection;
uniform mat4 u_View;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
    gl_Position = u_Projection * u_View * vec4(a_Position, 1.0);
}
)";

// A round spot that fades out from its centre, drawn on a quad with 0..1 UVs.
constexpr const char* kBlobShadowFragment = R"(#version 300 es
precision mediump float;
uniform vec4 _Color;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    float a = _Color.a * v_Color.a * (1.0 - smoothstep(0.2, 1.0, r));
    o_Color = vec4(_Color.rgb * a, a);
}
)";

// Builds a new program on each call; Shader::Builtin keeps the results. A pair must agree on its
// varyings, which is why sprite fragments go with kSpriteVertex and lit, unlit and shadow ones
// with kMeshVertex. Defaults are the values Material::Apply uploads for properties the material
// hasn't set.
std::shared_ptr<Shader> Make(BuiltinShader which) {
    switch (which) {
        case BuiltinShader::Sprite:
            return std::make_shared<Shader>("Sprite", kSpriteVertex, kSpriteFragment);
        case BuiltinShader::SpriteGrayscale:
            return std::make_shared<Shader>("SpriteGrayscale", kSpriteVertex, kGrayscaleFragment);
        case BuiltinShader::SpriteHsbc: {
            auto shader = std::make_shared<Shader>("SpriteHsbc", kSpriteVertex, kHsbcFragment);
            // These four leave the colour as it was, apart from the final clamp: no turn, nothing
            // added, and factors of 1. Material::DrawnShader compares set floats with such
            // defaults when a shader has a neutral variant, so they must stay the values that
            // change nothing.
            shader->SetDefault("_Hue", 0.0f);
            shader->SetDefault("_Brightness", 0.0f);
            shader->SetDefault("_Contrast", 1.0f);
            shader->SetDefault("_Saturation", 1.0f);
            return shader;
        }
        case BuiltinShader::Text:
            return std::make_shared<Shader>("Text", kSpriteVertex, kTextFragment);
        case BuiltinShader::Lit: {
            auto shader = std::make_shared<Shader>("Lit", kMeshVertex, kLitFragment);
            // White tint, and below it UV scale 1 with offset 0, so an untouched material shows
            // its texture as it is.
            shader->SetDefault("_Color", glm::vec4(1));
            shader->SetDefault("_MainTex_ST", glm::vec4(1, 1, 0, 0));
            // Glossiness runs from 0 to 1 and maps to a highlight exponent from 4 to 128; 0.5
            // gives 66.
            shader->SetDefault("_Glossiness", 0.5f);
            shader->SetDefault("_SpecularStrength", 0.25f);
            return shader;
        }
        case BuiltinShader::Unlit: {
            auto shader = std::make_shared<Shader>("Unlit", kMeshVertex, kUnlitFragment);
            shader->SetDefault("_Color", glm::vec4(1));
            shader->SetDefault("_MainTex_ST", glm::vec4(1, 1, 0, 0));
            return shader;
        }
        case BuiltinShader::Particle:
            // The particle vertex shader writes the same premultiplied v_Color and v_Uv as the
            // sprite one, so the sprite fragment shader serves both.
            return std::make_shared<Shader>("Particle", kParticleVertex, kSpriteFragment);
        case BuiltinShader::BlobShadow: {
            auto shader = std::make_shared<Shader>("BlobShadow", kMeshVertex, kBlobShadowFragment);
            // Black with half darkness at the centre, for materials that set no colour. UV (0.5,
            // 0.5) gets the full 0.5, while the middle of an edge, (1, 0.5), is at radius 1 and
            // gets 0, as do the corners.
            shader->SetDefault("_Color", glm::vec4(0, 0, 0, 0.5f));
            shader->SetDefault("_MainTex_ST", glm::vec4(1, 1, 0, 0));
            return shader;
        }
    }
    // Reached only by a value that none of the cases names.
    return nullptr;
}

}  // namespace

// Creates each program on first request and then hands out the same one, so materials of one kind
// share it. The reference points into static storage and stays valid while the program runs.
const std::shared_ptr<Shader>& Shader::Builtin(BuiltinShader which) {
    // Indexed by the enum's value, so the size must cover every BuiltinShader; a ninth kind needs
    // a larger array.
    static std::array<std::shared_ptr<Shader>, 8> shaders;
    auto& slot = shaders[static_cast<std::size_t>(which)];
    if (!slot) slot = Make(which);
    return slot;
}

}  // namespace engine
