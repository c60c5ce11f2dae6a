#pragma once
// The board's materials. The static board is lit per vertex by the scene's lights (ambient, the sun's diffuse
// light and a soft highlight, the same light model as the engine's lit meshes), which keeps the many pixels it
// covers cheap on a software renderer; small glossy things (the trophy, the question marks) use the engine's
// per-pixel lit shader.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace gameplay::layout {

const std::shared_ptr<engine::Shader>& VertexLitShader();
// The same, darkened by the red channel of its main texture: a light map of the shadows that fall on the board,
// looked up through the mesh's texture coordinates.
const std::shared_ptr<engine::Shader>& LightMappedShader();
// A vertex-lit material; vertex colours tint it. With a `lightMap` it wears it (LightMappedShader).
std::shared_ptr<engine::Material> VertexLitMaterial(float gloss, float specular,
                                                    std::shared_ptr<engine::Texture> lightMap = nullptr);

}  // namespace gameplay::layout
