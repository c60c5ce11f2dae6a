/*
 * Builds the pieces that several in-game dialogs place in their cards. The larger parts are put
 * together from the smaller ones: a power-up tile holds a pictogram and a coin pill, and the pill
 * holds a picture over a doubled background. Children are added from back to front, so the order
 * of the calls decides what covers what. The tile and the confetti return components whose fields
 * are filled in here, ready for the dialog to drive.
 */
#include "gameplay/dialogs/layout/dialog_parts.h"

#include "gameplay/dialogs/layout/dialog_art.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout::dialog_parts {

namespace {

using ui::Metrics;
using ui::Palette;
namespace popup = ui::popup_layout;

using ui::layout::CENTRE;
constexpr glm::vec2 BOTTOM{0.5f, 0};

// The ring stands this far outside the tile.
constexpr float RING_OUTSET = 16;
// The tile's lip, at the scale of the tile sprite; the pictogram centres on the face above it.
constexpr float TILE_LIP = 14;
// A tile 196 high gets a pictogram of about 90.
constexpr float PICTOGRAM_SHARE = 0.46f;  // of the tile's height
// The price pill: its height, and how far it hangs below the tile's foot.
constexpr float PILL_HEIGHT = 58;
constexpr float PILL_WIDTH_SHARE = 0.7f;
constexpr float PILL_DROP = 24;
// An upper limit; a low pill gets a smaller coin.
constexpr float PILL_COIN = 40;
// The size at a pill of `PILL_HEIGHT`; other heights scale it in proportion.
constexpr float PILL_TEXT = 34;
// Between the veil and the window.
constexpr std::size_t CONFETTI_PLACE = 1;

}  // namespace

engine::RectTransform& Cell(engine::Node& parent, std::string name, int column, int row, int columns, int rows) {
    engine::RectTransform& cell = engine::AddRectChild(parent, std::move(name));
    const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
    // Rows count from the top.
    const float top = 1 - h * static_cast<float>(row);
    // In a grid of 3 by 2, column 2 of row 1 has its top at 0.5 and so covers x from 2/3 to 1 and
    // y from 0 to 0.5.
    cell.SetAnchors({w * static_cast<float>(column), top - h}, {w * static_cast<float>(column + 1), top});
    cell.SetSizeDelta({0, 0});
    return cell;
}

engine::Image& Picture(engine::RectTransform& box, const engine::Sprite* sprite) {
    engine::Image& image = ui::layout::Picture(box, sprite);
    // Set even without a sprite, so that one put in later is drawn in its own colours.
    image.SetColor(engine::Color::White());
    return image;
}

engine::Image& SolidPill(engine::RectTransform& box, const ui::Theme& theme) {
    // The same sprite is laid twice, on the box and on a child filling it. Were it 60% opaque, the
    // pair would cover 84%. Only the outer image is returned, so tinting that one leaves the inner
    // layer as it is.
    popup::Sliced(popup::Fill(box.node(), "Body"), theme.Sprite(ui::Kit::PillDark));
    return popup::Sliced(box, theme.Sprite(ui::Kit::PillDark));
}

CoinPill MakeCoinPill(engine::Node& parent, std::string name, const ui::Theme& theme, glm::vec2 size, glm::vec2 anchor,
                      glm::vec2 offset) {
    engine::RectTransform& pill = popup::Box(parent, std::move(name), anchor, CENTRE, size, offset);
    // Comes before the coin and the amount, because its inner layer is a child too and would cover
    // them if added later.
    SolidPill(pill, theme);
    // Keeps at least 6 units clear above and below: a pill 58 high has room for the full 40, one
    // 44 high gets a coin of 32.
    const float coin = std::min(PILL_COIN, size.y - 12);
    Picture(popup::Box(pill.node(), "Coin", {0, 0.5f}, {0, 0.5f}, glm::vec2(coin), {10, 0}),
            theme.Sprite(ui::Kit::Coin));
    // The coin ends at `coin + 10`, so the amount's box begins 4 units after it.
    engine::RectTransform& text = popup::Fill(pill.node(), "Amount", coin + 14, 0, 14, 0);
    engine::Label& amount = popup::Text(text, theme, PILL_TEXT * size.y / PILL_HEIGHT, Palette::TextOnColour, false);
    return {pill, amount};
}

PowerUpOption& PowerUpTile(engine::Node& parent, std::string name, const ui::Theme& theme,
                           LudoBot::Ludo::Domain::PowerUp id, glm::vec2 size) {
    const PowerUpLook look = LookOf(id);
    engine::RectTransform& tile = popup::Box(parent, std::move(name), CENTRE, CENTRE, size);
    auto& option = tile.node().AddComponent<PowerUpOption>();
    option.PowerUpIndex = static_cast<int>(id);
    option.normalColour = look.colour;
    option.disabledColour = DialogArt::DisabledTile;

    // Added before the face, which therefore covers its middle and leaves just the part outside
    // the tile visible. The negative insets make it larger than the tile on all four sides.
    engine::RectTransform& ring =
        popup::Fill(tile.node(), "Glow", -RING_OUTSET, -RING_OUTSET, -RING_OUTSET, -RING_OUTSET);
    popup::Sliced(ring, theme.Sprite(DialogArt::TileRing));
    ring.node().SetActive(false);
    option.glow = ring.node();

    engine::RectTransform& faceBox = popup::Fill(tile.node(), "Face");
    engine::Image& face = popup::Sliced(faceBox, theme.Sprite(DialogArt::Tile));
    face.SetColor(look.colour);
    // The face is what takes the taps; its button passes them to the option, which sits on the
    // tile node above it.
    face.SetRaycastTarget(true);
    option.face = face;
    auto& button = faceBox.node().AddComponent<ui::UIOptionButton>();
    button.img = face;
    button.onClick.Connect([target = &option] { target->Tapped(); }, option);

    // Leaving out the lip at the bottom raises the pictogram's centre by 7 units.
    engine::RectTransform& glyph = popup::Fill(faceBox.node(), "Icon", 0, TILE_LIP, 0, 0);
    engine::Label& pictogram = Pictogram(glyph, theme, look.icon, size.y * PICTOGRAM_SHARE, Palette::TextOnColour);
    option.pictogram = pictogram;

    const glm::vec2 pillSize{std::round(size.x * PILL_WIDTH_SHARE), PILL_HEIGHT};
    // The offset is -24 + 29 = 5, so the pill's centre lies 5 units above the tile's foot and its
    // lower edge 24 below it.
    CoinPill pill = MakeCoinPill(faceBox.node(), "Price", theme, pillSize, BOTTOM, {0, -PILL_DROP + PILL_HEIGHT / 2});
    option.price = pill.amount;
    option.priceHolder = pill.pill.node();
    // Ring and price both start hidden; the option keeps handles to them so they can be switched
    // on later.
    pill.pill.node().SetActive(false);
    return option;
}

ConfettiBurst& Confetti(const ui::popup_layout::Frame& frame, const ui::Theme& theme, std::uint64_t seed) {
    engine::RectTransform& box = popup::Fill(frame.dialog, "Confetti");
    // A new child goes last, in front of the window, so it is moved back to its place.
    box.node().SetSiblingIndex(CONFETTI_PLACE);
    auto& burst = box.node().AddComponent<ConfettiBurst>();
    // The sprite is copied into the burst; if the theme has none, the burst keeps its default one.
    if (const engine::Sprite* scrap = theme.Sprite(DialogArt::Confetti)) burst.scrap = *scrap;
    burst.colours.assign(DialogArt::ConfettiColours.begin(), DialogArt::ConfettiColours.end());
    burst.seed = seed;
    return burst;
}

}  // namespace gameplay::layout::dialog_parts
