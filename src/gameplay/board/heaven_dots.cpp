/*
 * Shows a seat's count through its dots: the material tells lit from unlit and the node's active
 * flag tells present from absent, so the two can be set independently.
 */
#include "gameplay/board/heaven_dots.h"

#include "engine/scene/node.h"

namespace gameplay {

void HeavenDots::ShowDots(std::uint8_t count) {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->material = i < count ? litMaterial : unlitMaterial;
}

void HeavenDots::SetupDots(int showHowMany) {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->node().SetActive(static_cast<int>(i) < showHowMany);
}

int HeavenDots::LitCount() const {
    int lit = 0;
    // Compares material pointers, so a dot counts as lit when it shares litMaterial itself.
    for (const engine::MeshRenderer* dot : dots)
        if (dot && dot->material == litMaterial) ++lit;
    return lit;
}

int HeavenDots::PresentCount() const {
    int present = 0;
    for (const engine::MeshRenderer* dot : dots)
        if (dot && dot->node().activeSelf()) ++present;
    return present;
}

}  // namespace gameplay
