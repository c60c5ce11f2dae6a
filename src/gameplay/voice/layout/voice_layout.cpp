/*
 * Builds the microphone button from a dark face, a gold glow and an icon, then joins it to a new
 * MicrophoneControl. A click on the holder toggles recording, and the control in turn shows the
 * glow and hides or shows the holder.
 */
#include "gameplay/voice/layout/voice_layout.h"

#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/voice/microphone_control.h"
#include "ui/theme/kit.h"
#include "ui/theme/metrics.h"
#include "ui/theme/palette.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout {
namespace {

using ui::Metrics;
using ui::Palette;

constexpr glm::vec2 BOTTOM_LEFT{0, 0};
constexpr float BUTTON = Metrics::IconButtonSize;
constexpr float ICON_TEXT = BUTTON / 2;

}  // namespace

MicrophoneControl& BuildMicrophoneButton(engine::Node& canvas, const ui::Theme& theme,
                                         GamePlayAssetsManager& registry) {
    auto& holder = Box(canvas, "MicrophoneBtnHolder", BOTTOM_LEFT, BOTTOM_LEFT, glm::vec2(BUTTON),
                       {Metrics::ScreenMargin, Metrics::ScreenMargin});
    auto& face = Sliced(holder, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    face.SetRaycastTarget(true);
    auto& glow = Fill(holder.node(), "MicGlow");
    // Gold while recording: unmistakable beside the dark chat button.
    Sliced(glow, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Gold)));
    // Starts hidden; from then on the control's Update sets it each frame from the recording
    // state.
    glow.node().SetActive(false);
    IconLabel(Fill(holder.node(), "Icon"), theme, ui::Icon::Microphone, ICON_TEXT, Palette::TextOnColour);

    // The component sits on the registry's node, not on the holder, because the control
    // deactivates the holder to hide the button and must still finish its capture afterwards.
    auto& control = registry.node().AddComponent<MicrophoneControl>();
    control.micGlow = glow.node();
    control._micBtn = holder.node();
    auto& button = holder.node().AddComponent<ui::UIOptionButton>();
    button.invokeOnClick = true;
    MicrophoneControl* target = &control;
    button.onClick.Connect([target] { target->ToggleOnAndOff(); }, control);
    registry.microphoneBtnHolder = holder.node();
    return control;
}

}  // namespace gameplay::layout
