// The settings under a blue ribbon: three list rows, each a switch with its line on the left and a tick box
// on the right; under them the languages, two to a row, each in its own name, the chosen one on the lit row
// with a tick. OK closes; so does the close button on the card's corner.
#include <string>

#include "core/localization/localization_manager.h"
#include "ui/dialogs/layout/game_setup_parts.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_settings.h"
#include "ui/dialogs/reading_side.h"

namespace ui {

namespace {

using popup_layout::FrameShape;
using setup_layout::Caption;
using setup_layout::OnClick;
using setup_layout::Pictogram;
using setup_layout::Row;
using setup_layout::TapArea;

constexpr FrameShape SETTINGS{{960, 1250}, {1320, 1250}, RibbonColor::Action};

constexpr glm::vec2 RIGHT{1, 0.5f};
constexpr glm::vec2 TOP_RIGHT{1, 1};

constexpr float SWITCH_HEIGHT = 100;
constexpr float SWITCH_STEP = SWITCH_HEIGHT + Metrics::SmallGap;
constexpr int SWITCHES = 3;
constexpr float LANGUAGES_CAPTION_TOP = SWITCH_STEP * SWITCHES - Metrics::SmallGap + Metrics::Gap;
constexpr float LANGUAGES_TOP = LANGUAGES_CAPTION_TOP + setup_layout::CAPTION_HEIGHT + setup_layout::CAPTION_GAP;
constexpr int LANGUAGE_COLUMNS = 2;

constexpr float ROW_INSET = 36;
constexpr float ROW_LIP = 6;
constexpr float TICK_BOX = 64;
constexpr float TICK_SIZE = 40;

// The three switches, in their order on the card.
struct Switch {
    const char* name;
    const char* key;
    void (PopUpSettings::*toggle)();
    engine::Handle<engine::Image> PopUpSettings::*tick;
};
constexpr Switch SWITCH_ROWS[SWITCHES] = {
    {"Notifications", "settings.notifications", &PopUpSettings::toggleTickboxNotifications,
     &PopUpSettings::notifications_tick},
    {"Vibration", "settings.vibration", &PopUpSettings::toggleTickboxVibration, &PopUpSettings::vibration_tick},
    {"Autoplay", "settings.autoplay", &PopUpSettings::toggleTickboxAutoplay, &PopUpSettings::autoplay_tick},
};

// A list row that takes the pointer, with its line on the left and `rightSpace` left free on the right.
UIOptionButton& TapRow(engine::RectTransform& row, const Theme& theme, std::string key, float rightSpace) {
    engine::Image& ground = popup_layout::Sliced(row, theme.Sprite(Kit::ListRow));
    ground.SetRaycastTarget(true);
    UIOptionButton& button = TapArea(row, ground);
    engine::RectTransform& line = popup_layout::Fill(row.node(), "Text", ROW_INSET, ROW_LIP, rightSpace, 0);
    engine::Label& text = popup_layout::Text(line, theme, Metrics::BodyText, Palette::TextOnPaper, false);
    text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup_layout::Localized(text, std::move(key));
    return button;
}

void SwitchRow(PopUpSettings& popup, engine::Node& body, const Theme& theme, int index) {
    const Switch& entry = SWITCH_ROWS[index];
    engine::RectTransform& row = Row(body, entry.name, SWITCH_STEP * static_cast<float>(index), SWITCH_HEIGHT);
    UIOptionButton& button = TapRow(row, theme, entry.key, ROW_INSET + TICK_BOX + Metrics::Gap);
    OnClick(button, popup, [toggle = entry.toggle](PopUpSettings& p) { (p.*toggle)(); });

    engine::RectTransform& box =
        popup_layout::Box(row.node(), "TickBox", RIGHT, RIGHT, glm::vec2(TICK_BOX), {-ROW_INSET, ROW_LIP / 2});
    popup_layout::Sliced(box, theme.Sprite(Kit::TickBox));
    engine::RectTransform& on = popup_layout::Fill(box.node(), "Tick");
    popup.*entry.tick = popup_layout::Sliced(on, theme.Sprite(Kit::TickBoxOn));
    Pictogram(popup_layout::Fill(on.node(), "Sign"), theme, Icon::Tick, TICK_SIZE, Palette::TextOnColour);
    row.node().AddComponent<ReadingSide>();
}

void LanguageGrid(PopUpSettings& popup, engine::Node& body, const Theme& theme) {
    Caption(Row(body, "LanguagesCaption", LANGUAGES_CAPTION_TOP, setup_layout::CAPTION_HEIGHT), theme,
            "settings.language");
    engine::Node* band = nullptr;
    for (std::size_t i = 0; i < PopUpSettings::LANGUAGES; ++i) {
        const std::string code(core::LocalizationManager::LANGUAGES[i]);
        if (i % LANGUAGE_COLUMNS == 0) {
            const std::size_t line = i / LANGUAGE_COLUMNS;
            band = &Row(body, "Languages" + std::to_string(line),
                        LANGUAGES_TOP + SWITCH_STEP * static_cast<float>(line), SWITCH_HEIGHT)
                        .node();
            // In Arabic the list runs from the right.
            band->AddComponent<ReadingSide>();
        }
        engine::RectTransform& cell =
            setup_layout::Column(*band, "Language_" + code, static_cast<int>(i % LANGUAGE_COLUMNS), LANGUAGE_COLUMNS);
        cell.SetSizeDelta({-Metrics::SmallGap, 0});
        // The lit row and its tick lie over the plain row and under the name (children draw in order), and show
        // only for the chosen language.
        engine::RectTransform& chosen = popup_layout::Fill(cell.node(), "Chosen");
        engine::Image& mark = popup_layout::Sliced(chosen, theme.Sprite(Kit::ListRowSelected));
        Pictogram(
            popup_layout::Box(chosen.node(), "Tick", RIGHT, RIGHT, glm::vec2(TICK_SIZE), {-ROW_INSET, ROW_LIP / 2}),
            theme, Icon::Tick, TICK_SIZE, Palette::GoDark);
        popup.langArrows[i] = mark;
        UIOptionButton& button = TapRow(cell, theme, "section_languages_" + code, ROW_INSET + TICK_SIZE);
        OnClick(button, popup, [index = static_cast<int>(i)](PopUpSettings& p) { p.changeLanguage(index); });
        // And each row's name and tick change sides.
        cell.node().AddComponent<ReadingSide>();
        chosen.node().AddComponent<ReadingSide>();
    }
}

}  // namespace

void BuildSettings(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopUpSettings", theme, SETTINGS, true);
    popup_layout::Localized(*frame.title, "menu.settings");
    auto ok = popup_layout::FootButton(frame, "OkButton", theme, ButtonColor::Go, 0, 1);
    popup_layout::Localized(ok.caption, "dialog_ok_option");
    auto& popup = frame.dialog.AddComponent<PopUpSettings>();
    OnClick(ok.button, popup, [](PopUpSettings& p) { p.dismiss(); });
    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, IconButtonColor::Dark, Icon::Close,
                                           TOP_RIGHT, setup_layout::CLOSE_CORNER_OFFSET);
    OnClick(close, popup, [](PopUpSettings& p) { p.dismiss(); });

    engine::Node& body = frame.body.node();
    for (int index = 0; index < SWITCHES; ++index) SwitchRow(popup, body, theme, index);
    LanguageGrid(popup, body, theme);
}

}  // namespace ui
