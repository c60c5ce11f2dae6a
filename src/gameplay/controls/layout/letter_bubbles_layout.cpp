#include "gameplay/controls/layout/letter_bubbles_layout.h"

#include <string>

#include <fmt/format.h>

#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/theme/kit.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Palette;

using ui::layout::CENTRE;
constexpr int MOST_LETTERS = 4;
// A letter's disc, its rim (or halo) round it, and the overlap of neighbouring discs.
constexpr float DISC = 62;
constexpr float RIM = 6;
constexpr float HALO = 10;
constexpr float OVERLAP = 8;
constexpr float LETTER_TEXT = 40;
// Up and to the left of the cell's point, clear of the figure's face, and further for the wider stacks.
constexpr glm::vec2 OFFSET{-38, 68};
constexpr glm::vec2 STACK_OF_TWO{-11, 11};
constexpr glm::vec2 STACK_OF_THREE{-5, 5};
// Makes the smallest bubble's button the smallest target anything to tap may have.
constexpr float BUTTON_MARGIN = (ui::Metrics::MinTapSize - DISC) / 2;

float Width(int letters) { return static_cast<float>(letters) * (DISC - OVERLAP) + OVERLAP; }
// The middle of letter `i` of `letters`, from the bubble's middle.
float LetterX(int i, int letters) {
    return (static_cast<float>(i) - static_cast<float>(letters - 1) / 2) * (DISC - OVERLAP);
}

// One disc per letter, centred on the letters' places, under a wider disc of `ring` colour.
void Look(engine::Node& bubble, const ui::Theme& theme, const char* name, int letters, const Color& ring, float spread,
          const Color& disc) {
    auto& look = Fill(bubble, name);
    const engine::Sprite* dot = theme.Sprite(ui::Kit::Dot);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < letters; ++i) {
            const float size = pass == 0 ? DISC + 2 * spread : DISC;
            auto& box = Box(look.node(), fmt::format("{0}{1}", pass == 0 ? "Ring" : "Disc", i), CENTRE, CENTRE,
                            glm::vec2(size), {LetterX(i, letters), 0});
            Picture(box, dot).SetColor(pass == 0 ? ring : disc);
        }
}

void BuildBubble(engine::Node& parent, const ui::Theme& theme, int letters, LudoLetterBubble& owner) {
    auto& bubble = Box(parent, fmt::format("Bubble{0}", letters), CENTRE, CENTRE, {Width(letters), DISC});
    Look(bubble.node(), theme, LudoLetterBubble::WHITE, letters, Palette::Ink, RIM, Palette::Paper);
    Look(bubble.node(), theme, LudoLetterBubble::GLOW, letters, Palette::PowerUp, HALO, Palette::Gold);
    for (int i = 0; i < letters; ++i) {
        auto& box =
            Box(bubble.node(), fmt::format("letter{0}", i), CENTRE, CENTRE, glm::vec2(DISC), {LetterX(i, letters), 0});
        Text(box, theme, LETTER_TEXT, Palette::Ink);
    }
    bubble.node().SetActive(false);
    owner.bubbles.emplace_back(bubble.node());
}

}  // namespace

void BuildLetterBubbles(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    registry.letterBubbles.clear();
    for (int index = 0; index < 4; ++index) {
        auto& root = Box(canvas, fmt::format("LetterBubble{0}", index), CENTRE, CENTRE, glm::vec2(DISC));
        auto& bubble = root.node().AddComponent<LudoLetterBubble>();
        for (int letters = 1; letters <= MOST_LETTERS; ++letters) BuildBubble(root.node(), theme, letters, bubble);

        auto& target = Box(root.node(), "Button", CENTRE, CENTRE, glm::vec2(ui::Metrics::MinTapSize));
        engine::Image& face = Picture(target, theme.Sprite(ui::Kit::Dot));
        face.SetColor(Color{1, 1, 1, 0});  // the bubble is what shows; the button only takes the tap
        face.SetRaycastTarget(true);
        auto& button = target.node().AddComponent<ui::UIOptionButton>();
        button.onClick.Connect([&bubble] { bubble.SelectOption(); }, bubble);
        target.node().SetActive(false);

        bubble.button = button;
        bubble.offset = OFFSET;
        bubble.stackOfTwo = STACK_OF_TWO;
        bubble.stackOfThree = STACK_OF_THREE;
        bubble.buttonMargin = BUTTON_MARGIN;
        registry.letterBubbles.emplace_back(bubble);
    }
}

}  // namespace gameplay::layout
