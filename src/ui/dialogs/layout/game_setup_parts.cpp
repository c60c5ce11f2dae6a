/*
 * Builds the controls that game set-up dialogs share, from plain rows and columns up to the
 * complete pieces row and level bar. The larger builders place their nodes with the small helpers
 * and then hand the popup the images, labels and sprites it needs to change them later. Taps
 * travel the other way: each click handler calls a method of the popup, which holds the choice.
 * Nothing here keeps state of its own.
 */
#include "ui/dialogs/layout/game_setup_parts.h"

#include "rules/domain.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/reading_side.h"

namespace ui::setup_layout {

namespace {

using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 TOP_RIGHT{1, 1};
constexpr glm::vec2 RIGHT{1, 0.5f};

// The piece drawn for the pieces row.
constexpr std::string_view PIECE = "piece_token";

// The pieces row: its line on the left, the four pieces and the sign that it toggles on the right.
constexpr float ROW_INSET = 40;
constexpr float TOGGLE_SIGN = 40;
constexpr float ROW_LIP = 6;  // the list row's face stands this far above its bottom
constexpr glm::vec2 PIECE_SIZE{60, 84};
constexpr float PIECE_STEP = 70;

// A level tile in its quarter of the bar.
constexpr float TILE_GAP = Metrics::SmallGap;
constexpr float GLYPH_SIZE = 58;
constexpr float GLYPH_INSET = 26;
constexpr int LEVELS = 4;

}  // namespace

// `top` is measured downwards from the body's top edge, hence the negated offset.
engine::RectTransform& Row(engine::Node& body, std::string name, float top, float height, float inset) {
    engine::RectTransform& row =
        popup_layout::Box(body, std::move(name), TOP_CENTRE, TOP_CENTRE, {0, height}, {0, -top});
    // The box was made with zero width at the top centre; stretching its anchors makes the width
    // relative to the body's. An inset of 40 then leaves the row 80 narrower than the body,
    // centred.
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({-2 * inset, height});
    return row;
}

// Splits the parent's width by anchors, so columns follow its size: index 1 of 4 spans 0.25 to
// 0.5. `count` must not be zero.
engine::RectTransform& Column(engine::Node& parent, std::string name, int index, int count) {
    engine::RectTransform& column = engine::AddRectChild(parent, std::move(name));
    const float width = 1.0f / static_cast<float>(count);
    column.SetAnchors({width * static_cast<float>(index), 0}, {width * static_cast<float>(index + 1), 1});
    column.SetSizeDelta({0, 0});
    return column;
}

engine::Label& Caption(engine::RectTransform& box, const Theme& theme, std::string key) {
    engine::Label& label = popup_layout::Text(box, theme, Metrics::SmallText, Palette::TextMuted, false);
    popup_layout::Localized(label, std::move(key));
    return label;
}

// Does not make the picture catch taps itself; the callers here turn on its raycast target first.
UIOptionButton& TapArea(engine::RectTransform& box, engine::Image& picture) {
    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = picture;
    return button;
}

void PiecesRow(GameSetupPopup& popup, engine::Node& body, const Theme& theme, float top) {
    engine::RectTransform& row = Row(body, "PiecesToWin", top, PIECES_HEIGHT);
    engine::Image& ground = popup_layout::Sliced(row, theme.Sprite(Kit::ListRow));
    ground.SetRaycastTarget(true);
    OnClick(TapArea(row, ground), popup, [](GameSetupPopup& p) { p.togglePiecesRequired(); });

    // Raising the sign by half the lip, 3 units, centres it on the row's face rather than on its
    // full height.
    Pictogram(popup_layout::Box(row.node(), "Toggle", RIGHT, RIGHT, glm::vec2(TOGGLE_SIGN), {-ROW_INSET, ROW_LIP / 2}),
              theme, Icon::Refresh, TOGGLE_SIGN * 0.8f, Palette::TextMuted);
    const float piecesRight = ROW_INSET + TOGGLE_SIGN + Metrics::Gap;
    // Distance from the row's right edge to the left edge of the leftmost piece: three steps of 70
    // and one piece of 60 beyond `piecesRight`. The text ends one gap before that.
    const float piecesWidth = piecesRight + PIECE_STEP * 3 + PIECE_SIZE.x;
    engine::RectTransform& line =
        popup_layout::Fill(row.node(), "Text", ROW_INSET, ROW_LIP, piecesWidth + Metrics::Gap, 0);
    engine::Label& text = popup_layout::Text(line, theme, Metrics::BodyText, Palette::TextOnPaper, false);
    text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup.piecesText = text;

    for (int piece = 0; piece < 4; ++piece) {
        // Offsets run from the right edge: piece 3 sits at -piecesRight and piece 0 another 210 to
        // the left. The step of 70 leaves 10 between pieces 60 wide.
        const float x = -piecesRight - PIECE_STEP * static_cast<float>(3 - piece);
        engine::RectTransform& box = popup_layout::Box(row.node(), "Piece" + std::to_string(piece + 1), RIGHT, RIGHT,
                                                       PIECE_SIZE, {x, ROW_LIP / 2});
        auto& picture = box.node().AddComponent<engine::Image>();
        picture.SetSprite(theme.Sprite(PIECE));
        picture.SetPreserveAspect(true);
        // The pieces let taps through to the row's ground, so touching one toggles the setting
        // too.
        picture.SetRaycastTarget(false);
        // Only the last two pieces are handed to the popup; the first two stay as drawn here.
        if (piece == 2) popup.miniLudo1 = picture;
        if (piece == 3) popup.miniLudo2 = picture;
    }
    row.node().AddComponent<ReadingSide>();
}

void LevelBar(GameSetupPopup& popup, engine::Node& body, const Theme& theme, float top) {
    engine::RectTransform& bar = Row(body, "Levels", top, LEVELS_HEIGHT);
    const engine::Sprite* on = theme.Sprite(Kit::Button(ButtonColor::PowerUp));
    const engine::Sprite* off = theme.Sprite(Kit::ListRowDark);
    for (int level = 0; level < LEVELS; ++level) {
        engine::RectTransform& column = Column(bar.node(), "Level" + std::to_string(level + 1), level, LEVELS);
        // Half a gap on both sides of a tile adds up to a full gap between neighbours.
        engine::RectTransform& tile = popup_layout::Fill(column.node(), "Tile", TILE_GAP / 2, 0, TILE_GAP / 2, 0);
        engine::Image& picture = popup_layout::Sliced(tile, on);
        picture.SetRaycastTarget(true);
        // The level is captured by value and runs from 0 to 3, while the node names count from 1
        // to 4.
        OnClick(TapArea(tile, picture), popup, [level](GameSetupPopup& p) { p.SetPowerup(level); });
        popup.powerups.emplace_back(&picture);
        // Both sprites are the same for all tiles, so this loop adds four copies to a list, or
        // none when the theme lacks the sprite.
        if (on != nullptr) popup.powerupsOn.push_back(*on);
        if (off != nullptr) popup.powerupsOff.push_back(*off);

        // The pictograms keep clear of the tile's rounded sides.
        engine::RectTransform& glyphs =
            popup_layout::Fill(tile.node(), "PowerUps", GLYPH_INSET, Metrics::ButtonLip / 2, GLYPH_INSET, 0);
        engine::Label& label = Pictogram(glyphs, theme, Icon::PowerUp, GLYPH_SIZE, Palette::TextOnColour);
        // Lets the text shrink from 58 down to 29 when several pictograms have to share the tile.
        label.SetBestFit(engine::BestFit{static_cast<int>(GLYPH_SIZE / 2), static_cast<int>(GLYPH_SIZE)});
        popup.powerupsAdded.emplace_back(&label);
    }
    // The pictograms of the power-up picker.
    auto glyph = [&popup](PowerUpId id, Icon icon) {
        // The enum value is the index, so the order of the calls below does not matter; entries
        // for ids not listed are left untouched.
        popup.powerUpGlyphs[static_cast<std::size_t>(id)] = IconText(icon);
    };
    glyph(PowerUpId::VipOption, Icon::Goals);
    glyph(PowerUpId::SkipMove, Icon::Skip);
    glyph(PowerUpId::AllOnBoard, Icon::Followers);
    glyph(PowerUpId::Kamikaze, Icon::Bomb);
    glyph(PowerUpId::DieNumber, Icon::Cube);
    glyph(PowerUpId::Teleport, Icon::Magic);
    glyph(PowerUpId::Fireball, Icon::Fire);
}

// Hangs on the card's top right corner, not in the body, so the rows' offsets are unaffected by
// it.
void CloseButton(GameSetupPopup& popup, engine::Node& card, const Theme& theme) {
    auto& close = popup_layout::IconButton(card, "CloseButton", theme, IconButtonColor::Dark, Icon::Close, TOP_RIGHT,
                                           CLOSE_CORNER_OFFSET);
    OnClick(close, popup, [](GameSetupPopup& p) { p.dismiss(); });
}

}  // namespace ui::setup_layout
