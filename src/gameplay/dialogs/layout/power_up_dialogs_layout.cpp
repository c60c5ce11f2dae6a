// The power-up dialogs under the power-up purple ribbon. The shop: six tiles in two rows of three, each with
// its price pill, the chosen one in a pulsing gold ring, the line on the chosen power-up under them and the
// big green Buy. The panel: VIP and skip, then five slots for the kinds the seat holds, each tile with its name
// under it and its count in a pill on its corner, empty slots sunk into the card, and Cancel. The die-number
// picker: the six faces on white tiles in two rows, the chosen one blinking green, with Cancel and Use.
#include <string>

#include "engine/render/atlas.h"
#include "gameplay/dialogs/layout/dialog_art.h"
#include "gameplay/dialogs/layout/dialog_parts.h"
#include "gameplay/dialogs/layout/in_game_dialogs_layout.h"
#include "gameplay/dialogs/popup_power_up_die_number.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"
#include "ui/widgets/layout/parts.h"

namespace gameplay::layout {

namespace {

using PowerUp = LudoBot::Ludo::Domain::PowerUp;
using ui::Metrics;
using ui::Palette;
using ui::popup_layout::FrameShape;
namespace popup = ui::popup_layout;
using namespace dialog_parts;

constexpr FrameShape SHOP{{920, 1140}, {1080, 1100}, ui::RibbonColor::PowerUp};
constexpr FrameShape PANEL{{980, 920}, {1160, 900}, ui::RibbonColor::PowerUp};
constexpr FrameShape DIE_NUMBER{{860, 1040}, {1000, 980}, ui::RibbonColor::PowerUp};

constexpr glm::vec2 TOP{0.5f, 1};
constexpr glm::vec2 BOTTOM{0.5f, 0};
using ui::layout::CENTRE;

// The shop: the tiles' rows, and the description under them.
constexpr glm::vec2 SHOP_TILE{224, 196};
constexpr float SHOP_GRID_HEIGHT = 500;
constexpr float DESCRIPTION_TEXT = 42;
constexpr float NOTE_HEIGHT = 52;

// The panel: four columns; a tile over its name.
constexpr int PANEL_COLUMNS = 4;
constexpr int PANEL_SLOTS = 7;
constexpr glm::vec2 PANEL_TILE{180, 160};
constexpr float NAME_HEIGHT = 44;
constexpr float NAME_GAP = 30;  // below the tile, clear of its price pill
constexpr glm::vec2 COUNT_PILL{92, 54};
constexpr float COUNT_TEXT = 34;
// An empty slot's sunken place stands this far inside a tile's outline, so that a tile in the slot hides it
// whole, round corners and lip included.
constexpr float EMPTY_INSET = 12;

// The die faces on their tiles.
constexpr glm::vec2 FACE_TILE{200, 200};
constexpr glm::vec2 FACE_PICTURE{128, 134};
constexpr float FACE_LIFT = 7;
constexpr float FACE_RING_OUTSET = 16;  // the face centres on the tile's face, above its lip
constexpr float FACES_FOOT = 40;        // clear of the buttons under the faces

template <typename Popup, typename Action>
void OnClick(ui::UIOptionButton& button, Popup& popup, Action action) {
    button.onClick.Connect([target = &popup, action] { action(*target); }, popup);
}

// A box across the body's width, `top` below its top.
engine::RectTransform& Row(engine::Node& body, std::string name, float top, float height) {
    engine::RectTransform& row = popup::Box(body, std::move(name), TOP, TOP, {0, height}, {0, -top});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({0, height});
    return row;
}

std::array<engine::Sprite, 6> DieFaces(const engine::Resources& resources) {
    std::array<engine::Sprite, 6> faces{};
    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (auto index = resources.Find(DialogArt::DiceFacesAtlas, {""})) atlas = engine::SpriteAtlas::Load(*index);
    if (!atlas) return faces;
    for (int face = 0; face < 6; ++face)
        if (const engine::Sprite* sprite = atlas->Find("die_face_" + std::to_string(face + 1)))
            faces[static_cast<std::size_t>(face)] = *sprite;
    return faces;
}

// A panel tile with its name under it, in `slot`; the name comes and goes with the tile.
PowerUpOption& NamedTile(engine::Node& slot, std::string name, const ui::Theme& theme, PowerUp id) {
    PowerUpOption& option = PowerUpTile(slot, std::move(name), theme, id, PANEL_TILE);
    engine::RectTransform::Of(option.node()).SetAnchoredPosition({0, (NAME_HEIGHT + NAME_GAP) / 2});
    engine::RectTransform& label =
        popup::Box(option.node(), "Name", BOTTOM, TOP, {PANEL_TILE.x + 2 * Metrics::Gap, NAME_HEIGHT}, {0, -NAME_GAP});
    popup::Localized(popup::Text(label, theme, Metrics::SmallText, Palette::TextOnPaper, false), NameKeyOf(id));
    return option;
}

}  // namespace

void BuildPowerUpShop(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup::MakeFrame(root, "PopupPowerUpShop", theme, SHOP, true);
    popup::Localized(*frame.title, "dialog_powerups_shop_title");
    auto buy = popup::FootButton(frame, "BuyButton", theme, ui::ButtonColor::Go, 0, 1);
    popup::Localized(buy.caption, "dialog_powerups_buy_option");
    auto& popup = frame.dialog.AddComponent<PopupPowerUpShop>();
    OnClick(buy.button, popup, [](PopupPowerUpShop& p) { p.Confirm(); });

    engine::Node& body = frame.body.node();
    engine::RectTransform& grid = Row(body, "Options", 0, SHOP_GRID_HEIGHT);
    constexpr int COLUMNS = 3;
    for (std::size_t i = 0; i < PopupPowerUpShop::FOR_SALE.size(); ++i) {
        const PowerUp id = PopupPowerUpShop::FOR_SALE[i];
        const int column = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        engine::RectTransform& cell = Cell(grid.node(), "Option" + std::to_string(i), column, row, COLUMNS, 2);
        PowerUpOption& option = PowerUpTile(cell.node(), "Tile", theme, id, SHOP_TILE);
        option.onChosen.Connect([target = &popup](int chosen) { target->SelectPowerUp(chosen); }, popup);
        popup.options.emplace_back(&option);
    }

    engine::RectTransform& words = popup::Fill(body, "Description", 0, NOTE_HEIGHT, 0, SHOP_GRID_HEIGHT);
    popup.powerupDescription = popup::Text(words, theme, DESCRIPTION_TEXT, Palette::TextOnPaper, true);
    engine::RectTransform& note = popup::Box(body, "SlotsFull", BOTTOM, BOTTOM, {0, NOTE_HEIGHT});
    note.SetAnchors({0, 0}, {1, 0});
    note.SetSizeDelta({0, NOTE_HEIGHT});
    popup.slotsFullNote = popup::Text(note, theme, Metrics::SmallText, Palette::TextMuted, true);
    note.node().SetActive(false);
}

void BuildUsePowerUpPanel(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup::MakeFrame(root, "PopupUsePowerUpPanelUI", theme, PANEL, true);
    popup::Localized(*frame.title, "dialog_powerups_use_title");
    auto cancel = popup::FootButton(frame, "CancelButton", theme, ui::ButtonColor::Action, 0, 1);
    popup::Localized(cancel.caption, "dialog_cancel_option");
    auto& popup = frame.dialog.AddComponent<PopupUsePowerUpPanelUI>();
    OnClick(cancel.button, popup, [](PopupUsePowerUpPanelUI& p) { p.Abort(); });

    engine::Node& body = frame.body.node();
    const int rows = (PANEL_SLOTS + PANEL_COLUMNS - 1) / PANEL_COLUMNS;
    auto use = [target = &popup](int chosen) { target->UsePowerUp(chosen); };
    for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
        const int row = slot / PANEL_COLUMNS;
        // The last row is centred under the first.
        const int inRow = row + 1 < rows ? PANEL_COLUMNS : PANEL_SLOTS - row * PANEL_COLUMNS;
        engine::RectTransform& cell =
            Cell(body, "Slot" + std::to_string(slot), slot % PANEL_COLUMNS, row, PANEL_COLUMNS, rows);
        if (inRow < PANEL_COLUMNS) {
            const float shift = static_cast<float>(PANEL_COLUMNS - inRow) / (2.0f * PANEL_COLUMNS);
            cell.SetAnchorMin(cell.anchorMin() + glm::vec2(shift, 0));
            cell.SetAnchorMax(cell.anchorMax() + glm::vec2(shift, 0));
        }
        engine::Node& slotNode = cell.node();
        popup.slots.emplace_back(&slotNode);

        std::vector<engine::Handle<PowerUpOption>> options;
        if (slot >= PopupUsePowerUpPanelUI::FIRST_STOCK_SLOT) {
            // The sunken place a kind fills.
            engine::RectTransform& place =
                popup::Box(slotNode, "Empty", CENTRE, CENTRE, PANEL_TILE - glm::vec2(2 * EMPTY_INSET),
                           {0, (NAME_HEIGHT + NAME_GAP) / 2});
            popup::Sliced(place, theme.Sprite(ui::Kit::ListRowDark)).SetColor({1, 1, 1, 0.35f});
            for (const PowerUp kind : PopupUsePowerUpPanelUI::STOCK_KINDS)
                options.emplace_back(&NamedTile(slotNode, LudoBot::Ludo::Domain::PowerUpName(kind), theme, kind));
        } else {
            const PowerUp id = slot == PopupUsePowerUpPanelUI::VIP_SLOT ? PowerUp::VipOption : PowerUp::SkipMove;
            options.emplace_back(&NamedTile(slotNode, LudoBot::Ludo::Domain::PowerUpName(id), theme, id));
        }
        for (auto& option : options) option->onChosen.Connect(use, popup);
        if (slot == PopupUsePowerUpPanelUI::VIP_SLOT) {
            popup.vipPrice = options.front()->price;
            popup.vipPriceHolder = options.front()->priceHolder;
        }
        popup.slotOptions.push_back(std::move(options));

        // The count, on the tile's top-right corner.
        const glm::vec2 corner{PANEL_TILE.x / 2 - COUNT_PILL.x / 2 + 18,
                               (NAME_HEIGHT + NAME_GAP) / 2 + PANEL_TILE.y / 2 - COUNT_PILL.y / 2 + 14};
        engine::RectTransform& pill = popup::Box(slotNode, "Count", CENTRE, CENTRE, COUNT_PILL, corner);
        SolidPill(pill, theme);
        engine::RectTransform& countBox = popup::Fill(pill.node(), "Amount");
        popup.amounts.emplace_back(&popup::Text(countBox, theme, COUNT_TEXT, Palette::Gold, false));
        popup.amountHolders.emplace_back(&pill.node());
        pill.node().SetActive(false);
    }
}

void BuildPowerUpDieNumber(engine::Node& root, const ui::Theme& theme, const engine::Resources& resources) {
    auto frame = popup::MakeFrame(root, "PopupPowerUpDieNumber", theme, DIE_NUMBER, true);
    popup::Localized(*frame.title, "dialog_dienumber_title");
    auto cancel = popup::FootButton(frame, "CancelButton", theme, ui::ButtonColor::Action, 0, 2);
    popup::Localized(cancel.caption, "dialog_cancel_option");
    auto confirm = popup::FootButton(frame, "UseButton", theme, ui::ButtonColor::Go, 1, 2);
    popup::Localized(confirm.caption, "dialog_dienumber_use_option");
    auto& popup = frame.dialog.AddComponent<PopupPowerUpDieNumber>();
    OnClick(cancel.button, popup, [](PopupPowerUpDieNumber& p) { p.Abort(); });
    OnClick(confirm.button, popup, [](PopupPowerUpDieNumber& p) { p.ConfirmDie(); });

    const std::array<engine::Sprite, 6> faces = DieFaces(resources);
    engine::RectTransform& grid = popup::Fill(frame.body.node(), "Faces", 0, FACES_FOOT, 0, 0);
    for (int face = 0; face < PopupPowerUpDieNumber::FACES; ++face) {
        engine::RectTransform& cell = Cell(grid.node(), "Face" + std::to_string(face + 1), face % 3, face / 3, 3, 2);
        // The chosen face's ring stays while its tile blinks.
        engine::RectTransform& ring =
            popup::Box(cell.node(), "Ring", CENTRE, CENTRE, FACE_TILE + glm::vec2(2 * FACE_RING_OUTSET));
        popup::Sliced(ring, theme.Sprite(DialogArt::TileRing));
        popup.rings[static_cast<std::size_t>(face)] = ring.node();
        engine::RectTransform& tile = popup::Box(cell.node(), "Frame", CENTRE, CENTRE, FACE_TILE);
        engine::Image& frameImage = popup::Sliced(tile, theme.Sprite(DialogArt::Tile));
        frameImage.SetRaycastTarget(true);
        popup.diceFrames[static_cast<std::size_t>(face)] = frameImage;
        auto& button = tile.node().AddComponent<ui::UIOptionButton>();
        button.img = frameImage;
        OnClick(button, popup, [face](PopupPowerUpDieNumber& p) { p.SetDie(face); });
        engine::RectTransform& picture = popup::Box(tile.node(), "Die", CENTRE, CENTRE, FACE_PICTURE, {0, FACE_LIFT});
        engine::Image& die = Picture(picture, nullptr);
        die.SetSprite(faces[static_cast<std::size_t>(face)]);
    }
}

}  // namespace gameplay::layout
