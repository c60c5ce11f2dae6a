#include "gameplay/layout/waiting_layout.h"

#include <array>
#include <string>

#include "core/localization/localized_text.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/popup_frame.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/theme/kit.h"
#include "ui/widgets/layout/parts.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;

using ui::layout::CENTRE;
// The waiting text sits a little above the middle of the screen; the button stands under it.
constexpr glm::vec2 TEXT_SIZE{760, 96};
constexpr float TEXT_RISE = 150;
// The halo's reach round each letter.
constexpr float HALO_REACH = 4;
constexpr float HALO_SLANT = HALO_REACH * 0.7071f;
constexpr std::array<glm::vec2, 8> HALO = {{{HALO_REACH, 0},
                                            {-HALO_REACH, 0},
                                            {0, HALO_REACH},
                                            {0, -HALO_REACH},
                                            {HALO_SLANT, HALO_SLANT},
                                            {-HALO_SLANT, HALO_SLANT},
                                            {HALO_SLANT, -HALO_SLANT},
                                            {-HALO_SLANT, -HALO_SLANT}}};
constexpr glm::vec2 BUTTON_SIZE{480, Metrics::SmallButtonHeight};
constexpr float BUTTON_DROP = 10;
// The vote count, a pill over the button's right end, clear of the text above and the caption.
constexpr glm::vec2 VOTES_SIZE{120, Metrics::PillHeight};
constexpr glm::vec2 VOTES_OFFSET{-12, 0};
// The caption keeps to the face left of the pill, so a long one shrinks rather than runs under it.
constexpr float CAPTION_LEFT = 32;
constexpr float CAPTION_RIGHT = VOTES_SIZE.x / 2 - VOTES_OFFSET.x + Metrics::SmallGap;

}  // namespace

void BuildWaitingForPlayers(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    // The text is empty until the room or the turn says what is awaited; the turn controls hide it during
    // the local seat's own turn.
    // The text stands over the board's cells, homes and pieces, so it is ink inside a paper halo. The label
    // the room writes to draws the halo's middle and is what hides; copies under it follow its text, the halo
    // round it first and the ink last.
    auto& text = Box(canvas, WaitingNames::TEXT, CENTRE, CENTRE, TEXT_SIZE, {0, TEXT_RISE});
    engine::Label& halo = Text(text, theme, Metrics::ButtonText, Palette::Paper);
    registry.waitingForOthers = halo;
    const auto copy = [&](std::string name, glm::vec2 offset, const engine::Color& colour) {
        engine::RectTransform& box = Fill(text.node(), std::move(name));
        box.SetAnchoredPosition(offset);
        Text(box, theme, Metrics::ButtonText, colour);
        box.node().AddComponent<ui::TextShadow>().source = halo;
    };
    for (std::size_t i = 0; i < HALO.size(); ++i) copy("Halo" + std::to_string(i), HALO[i], Palette::Paper);
    copy("Ink", {0, 0}, Palette::TextOnPaper);

    auto& box = Box(canvas, WaitingNames::FORCE_START, CENTRE, CENTRE, BUTTON_SIZE,
                    {0, TEXT_RISE - TEXT_SIZE.y / 2 - BUTTON_SIZE.y / 2 - BUTTON_DROP});
    // The one thing to do while waiting, so in the colour of the lobby's Play.
    const ui::layout::KitButtonParts kit = ui::layout::KitButton(box, theme, ui::ButtonColor::Go);
    engine::Label& caption =
        ui::popup_layout::ShadowedText(ui::popup_layout::Fill(kit.face, "Caption", CAPTION_LEFT, 0, CAPTION_RIGHT, 0),
                                       theme, Metrics::ButtonText, ui::popup_layout::ON_COLOUR);
    caption.node().AddComponent<core::LocalizedText>(std::string("dialog_forcestart_title")).textObj = caption;
    auto& votes = Box(box.node(), "Votes", {1, 0.5f}, CENTRE, VOTES_SIZE, VOTES_OFFSET);
    Sliced(votes, theme.Sprite(ui::Kit::PillDark));
    registry.ForceStartAmount = Text(Fill(votes.node(), "Count"), theme, Metrics::SmallText, Palette::Gold);
    kit.button.onClick.Connect(
        [] {
            if (GamePlayCommunicationProxy* listener = GamePlayCommunicationProxy::instance())
                listener->SendForceStartRequest();
        },
        registry);
    registry.ForceStartButton = box.node();
    box.node().SetActive(false);
}

}  // namespace gameplay::layout
