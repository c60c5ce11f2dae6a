#pragma once
// The die's meshes, built in code: a rounded unit cube (its body) with sunken-looking round pips, or with
// pictures on the face of one, on the face of six or on every face, and the mat and arrow shapes that sit
// round it. The die meshes carry the unskinned texture coordinates that DieView's skin rule moves (see
// die_view_skin.cpp); the skin texture's layout in die_art.h matches them.

#include <memory>

#include "engine/render/mesh.h"
#include "ui/dice/die_view.h"

namespace ui::layout {

struct DieMeshes {
    std::shared_ptr<engine::Mesh> dots, faceOne, faceSix, allFaces;
};

// The four die meshes, built on first use and shared by every die (a die draws its own skinned copy).
[[nodiscard]] const DieMeshes& SharedDieMeshes();
// A 1 × 1 × 1 die centred on the origin, each face where DieView::FaceRotation turns it up.
[[nodiscard]] std::shared_ptr<engine::Mesh> BuildDieMesh(DieView::DieType kind);

// The round mat, standing on y = 0.
[[nodiscard]] std::shared_ptr<engine::Mesh> BuildTatamiMesh(float diameter, float height);
// A flat arrowhead on y = 0 pointing along −z, `width` across.
[[nodiscard]] std::shared_ptr<engine::Mesh> BuildArrowMesh(float width, float thickness);

}  // namespace ui::layout
