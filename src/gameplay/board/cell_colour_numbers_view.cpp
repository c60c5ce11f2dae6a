/*
 * Draws the counts of a stack as coloured discs with numbers. refresh counts the cell's pieces by
 * colour, chooses a group of discs and gives them their materials; updateBubblePosition then moves
 * the bubble to the followed piece, turns it and swaps the visible group. Update repeats the
 * second part every frame until the bubble is destroyed, so the bubble follows a walking piece.
 */
#include "gameplay/board/cell_colour_numbers_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/cell.h"

namespace gameplay {

namespace {

void Dress(engine::Node* node, const std::shared_ptr<engine::Material>& material) {
    if (!node || !material) return;
    if (auto* renderer = node->GetComponent<engine::MeshRenderer>()) renderer->material = material;
}

}  // namespace

// Rises over indices 0 to 12, stays at 1 through 23, and falls again from 25 to 36. Index 6 gives
// 0.5, 31 gives -6 / 12 + 1 = 0.5, and 37 onwards gives 0.
float CellColourNumbersView::FarSideShare(int g) {
    const float index = static_cast<float>(g);
    if (g <= 12) return index / 12.0f;
    if (g <= 23) return 1.0f;
    if (g <= 36) return (index - 25.0f) / -12.0f + 1.0f;
    return 0.0f;
}

void CellColourNumbersView::refresh() {
    if (!cell || groups.empty()) return;
    struct Count {
        int colour, pieces;
    };
    std::vector<Count> counts;
    for (const KavrexCharacter* piece : cell->pieces) {
        // The mask keeps the colour within 0 to 3, the index range of teamColours.
        const int colour = static_cast<int>(piece->team) & 3;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const Count& c) { return c.colour == colour; });
        if (found == counts.end())
            counts.push_back({colour, 1});
        else
            ++found->pieces;
    }
    if (counts.empty()) return;
    // Two colours give index 1, the group with two discs. More colours than groups fall back to
    // the last group.
    group_num = std::min<int>(static_cast<int>(counts.size()), static_cast<int>(groups.size())) - 1;
    engine::Node* group = groups[static_cast<std::size_t>(group_num)];
    if (!group) return;
    for (std::size_t k = 0; k < counts.size() && k < MAX_COLOURS; ++k) {
        engine::Node* disc = group->Find(fmt::format("bubble{0}", k + 1));
        if (!disc) continue;
        Dress(disc, teamColours[static_cast<std::size_t>(counts[k].colour)]);
        if (!numbers.empty()) {
            // Counts beyond the list show its last number: with nine materials, a count of 12
            // shows the ninth.
            const auto n = std::clamp<std::size_t>(static_cast<std::size_t>(counts[k].pieces), 1, numbers.size());
            Dress(disc->Find("number"), numbers[n - 1]);
        }
    }
}

// The flag stops Update from moving the bubble and DropBubble from destroying it a second time.
void CellColourNumbersView::hideAndDestroy() {
    node().SetActive(false);
    destroyed = true;
    node().Destroy();
}

void CellColourNumbersView::updateBubblePosition() {
    KavrexCharacter* piece = ludo.get();
    if (!piece) return;
    engine::Transform& place = node().transform();
    place.SetWorldPosition(piece->position());
    if (engine::Camera* camera = cam.get()) engine::Billboard::Face(node(), *camera);

    if (group_num < 0 || static_cast<std::size_t>(group_num) >= groups.size()) return;
    engine::Node* chosen = groups[static_cast<std::size_t>(group_num)];
    // The old group is switched off when the choice changes, even if the new one is null, so two
    // groups never show together.
    if (chosen != bubbles) {
        if (bubbles) bubbles->SetActive(false);
        bubbles = chosen;
    }
    if (!chosen) return;
    chosen->SetActive(true);
    chosen->transform().SetLocalPosition(lift + glm::vec3(0, FarSideShare(piece->global_step) * farLift, 0));
}

void CellColourNumbersView::Update(float /*dt*/) {
    if (!destroyed) updateBubblePosition();
}

}  // namespace gameplay
