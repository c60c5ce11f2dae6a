#include "gameplay/layout/backdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"

namespace gameplay::layout {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_Projection;
uniform mat4 u_View;
uniform mat4 u_Model;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0);
}
)";

// Hue turns about the grey axis; then brightness adds, contrast scales about mid-grey and saturation blends
// from the grey of the same luma.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float _Hue;
uniform float _Brightness;
uniform float _Contrast;
uniform float _Saturation;
in vec2 v_Uv;
out vec4 o_Color;
void main() {
    vec3 rgb = texture(_MainTex, v_Uv).rgb;
    float a = radians(_Hue);
    vec3 k = vec3(0.57735);
    float cosA = cos(a);
    rgb = rgb * cosA + cross(k, rgb) * sin(a) + k * dot(k, rgb) * (1.0 - cosA);
    rgb += _Brightness;
    rgb = (rgb - 0.5) * _Contrast + 0.5;
    float luma = dot(rgb, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(clamp(mix(vec3(luma), rgb, _Saturation), 0.0, 1.0), 1.0);
}
)";

}  // namespace

const std::shared_ptr<engine::Shader>& BackdropShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>("Backdrop", kVertex, kFragment);
        made->SetDefault("_MainTex_ST", glm::vec4(1, 1, 0, 0));
        made->SetDefault("_Hue", 0.0f);
        made->SetDefault("_Brightness", 0.0f);
        made->SetDefault("_Contrast", 1.0f);
        made->SetDefault("_Saturation", 1.0f);
        return made;
    }();
    return shader;
}

void BackdropFit::Fit() {
    const engine::Node* cameraNode = node().parent();
    const auto* camera = cameraNode ? cameraNode->GetComponent<engine::Camera>() : nullptr;
    const auto* renderer = node().GetComponent<engine::MeshRenderer>();
    if (!camera || !renderer || !renderer->material) return;
    const auto picture = renderer->material->mainTexture();
    const float pictureAspect = picture && picture->height() > 0
                                    ? static_cast<float>(picture->width()) / static_cast<float>(picture->height())
                                    : 1.0f;
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float viewWidth = viewHeight * std::max(camera->aspect(), 1e-3f);
    glm::vec2 size{viewWidth, viewHeight};
    if (viewWidth / viewHeight > pictureAspect)
        size.y = viewWidth / pictureAspect;  // wider than the picture: top and bottom cut
    else
        size.x = viewHeight * pictureAspect;  // taller: the sides cut
    // The focus point of the picture stays where it would be on an uncut screen.
    const glm::vec2 offset = (glm::vec2(0.5f) - focus) * (size - glm::vec2(viewWidth, viewHeight));
    node().transform().SetLocalPosition({offset.x, offset.y, distance});
    node().transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    node().transform().SetLocalScale({size.x, size.y, 1});
}

engine::MeshRenderer& BuildBackdrop(engine::Node& cameraNode, std::shared_ptr<engine::Texture> picture) {
    engine::Node& quad = cameraNode.AddChild("Backdrop");
    auto material = std::make_shared<engine::Material>(BackdropShader(), "backdrop");
    material->SetMainTexture(std::move(picture));
    material->depthWrite = false;
    // After the board, so that the pixels it hides are never shaded; before the shadows that fall on it.
    material->renderQueue = 1000;
    auto& renderer = quad.AddComponent<engine::MeshRenderer>(engine::meshes::Quad({1, 1}), material);
    quad.AddComponent<BackdropFit>();
    return renderer;
}

}  // namespace gameplay::layout
