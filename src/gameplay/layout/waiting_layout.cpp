#include "gameplay/layout/waiting_layout.h"

#include "core/localization/localized_text.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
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
constexpr glm::vec2 BUTTON_SIZE{440, Metrics::SmallButtonHeight};
constexpr float BUTTON_DROP = 10;
// The vote count, a pill on the button's right shoulder.
constexpr glm::vec2 VOTES_SIZE{120, Metrics::PillHeight};
constexpr glm::vec2 VOTES_OFFSET{-24, 28};

}  // namespace

void BuildWaitingForPlayers(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    // The text is empty until the room or the turn says what is awaited; the turn controls hide it during
    // the local seat's own turn.
    auto& text = Box(canvas, WaitingNames::TEXT, CENTRE, CENTRE, TEXT_SIZE, {0, TEXT_RISE});
    registry.waitingForOthers = Text(text, theme, Metrics::ButtonText, Palette::TextOnColour);

    auto& box = Box(canvas, WaitingNames::FORCE_START, CENTRE, CENTRE, BUTTON_SIZE,
                    {0, TEXT_RISE - TEXT_SIZE.y / 2 - BUTTON_SIZE.y / 2 - BUTTON_DROP});
    const ui::layout::KitButtonParts kit = ui::layout::KitButton(box, theme, ui::ButtonColor::Gold);
    engine::Label& caption = Text(Fill(kit.face, "Caption"), theme, Metrics::ButtonText, Palette::TextOnColour);
    caption.node().AddComponent<core::LocalizedText>(std::string("dialog_forcestart_title")).textObj = caption;
    auto& votes = Box(box.node(), "Votes", {1, 1}, CENTRE, VOTES_SIZE, VOTES_OFFSET);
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
