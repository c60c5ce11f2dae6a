/*
 * Drops a shower of coloured scraps from above the top edge of its box. The first Throw builds a
 * fixed pool of scraps, and each Throw gives them new random paths; Update then moves them until
 * the last one has faded, and goes idle.
 */
#include "gameplay/dialogs/confetti_burst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace gameplay {

namespace {

constexpr glm::vec2 SCRAP_SIZE{24, 38};
constexpr float TAU = 6.2831853f;

}  // namespace

void ConfettiBurst::Make() {
    // Seeded once, when the pool is made, so later throws carry on the same random sequence and
    // differ from one another.
    _random.Seed(seed);
    for (int i = 0; i < SCRAPS; ++i) {
        engine::RectTransform& box = engine::AddRectChild(node(), "Scrap" + std::to_string(i));
        // Anchored to the middle of the top edge, so positions count from there, with y upwards.
        box.SetAnchors({0.5f, 1}, {0.5f, 1});
        box.SetSizeDelta(SCRAP_SIZE * _random.Range(0.7f, 1.25f));
        auto& image = box.node().AddComponent<engine::Image>();
        image.SetSprite(scrap);
        image.SetRaycastTarget(false);
        box.node().SetActive(false);
        Scrap made;
        made.box = box;
        // Colours repeat in turn: with three colours, scrap 4 takes colour 1.
        made.colour = colours.empty() ? engine::Color::White() : colours[static_cast<std::size_t>(i) % colours.size()];
        _scraps.push_back(made);
    }
}

void ConfettiBurst::Throw() {
    if (_scraps.empty()) Make();
    const float width = engine::RectTransform::Of(node()).rect().width;
    for (Scrap& piece : _scraps) {
        // Starts anywhere across the width and 20 to 160 units above the edge; a width of 1000
        // gives x from -500 to 500.
        piece.from = {_random.Range(-0.5f, 0.5f) * width, _random.Range(20.0f, 160.0f)};
        piece.delay = _random.Range(0.0f, SPREAD_SECONDS);
        piece.age = 0;
        piece.fall = _random.Range(FALL_MIN, FALL_MAX);
        piece.swayPhase = _random.Range(0.0f, TAU);
        piece.spin = _random.Range(-260.0f, 260.0f);
        piece.flutter = _random.Range(5.0f, 11.0f);
        if (engine::RectTransform* box = piece.box.get()) box->node().SetActive(false);
    }
    _falling = true;
}

void ConfettiBurst::Update(float dt) {
    if (!_falling) return;
    bool any = false;
    for (Scrap& piece : _scraps) {
        engine::RectTransform* box = piece.box.get();
        if (box == nullptr) continue;
        if (piece.delay > 0) {
            piece.delay -= dt;
            // A waiting scrap counts as active, or the burst could stop before late scraps appear.
            any = true;
            continue;
        }
        piece.age += dt;
        if (piece.age >= LIFE_SECONDS) {
            box->node().SetActive(false);
            continue;
        }
        any = true;
        box->node().SetActive(true);
        const float t = piece.age;
        const float sway = std::sin(piece.swayPhase + t * 2.4f) * SWAY * 0.6f;
        box->SetAnchoredPosition({piece.from.x + sway, piece.from.y - piece.fall * t});
        box->SetLocalRotation(piece.spin * t);
        // The scrap turns over as it falls: it narrows to its edge and widens again.
        const float turn = std::cos(piece.swayPhase + t * piece.flutter);
        // Never narrower than 15%, so a scrap seen edge-on does not vanish.
        box->SetLocalScale({std::max(std::abs(turn), 0.15f), 1, 1});
        // Stays above 1 until the last FADE_SHARE of the life, then runs down to 0. With a life of
        // 4 s and a share of 0.25, it is 0.5 at 3.5 s.
        const float left = (LIFE_SECONDS - t) / (LIFE_SECONDS * FADE_SHARE);
        engine::Color colour = piece.colour;
        colour.a *= std::min(1.0f, left);
        if (auto* image = box->node().GetComponent<engine::Image>()) image->SetColor(colour);
    }
    _falling = any;
}

}  // namespace gameplay
