#pragma once
// Builders of the shared widgets' looks from the theme's kit. Each fills a box the caller has placed (or, for
// the toast, makes its own node under a parent), sets the component's references and returns the component.

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme/theme.h"
#include "ui/widgets/connection_status.h"
#include "ui/widgets/flash_image_reward_ready.h"
#include "ui/widgets/friend_online_notification.h"
#include "ui/widgets/ui_player_slot.h"
#include "ui/widgets/ui_sparkle.h"

namespace ui::layout {

// The sizes the looks are drawn for, in canvas units.
inline constexpr float RewardMarkerSize = 44;
inline constexpr glm::vec2 PlayerTileSize{208, 268};
inline constexpr float PlayerStripHeight = 68;

// The connection-quality bars of a top bar, centred in `box`, which is the tap area (give it at least
// Metrics::MinTapSize on each side).
ConnectionStatus& ConnectionStatusSign(engine::RectTransform& box, const Theme& theme);

// The red marker that blinks while something of `type` waits; `box` is the dot (RewardMarkerSize square),
// usually at the top-right corner of a button's icon.
FlashImageRewardReady& RewardMarker(engine::RectTransform& box, const Theme& theme, FlashingType type);

enum class PlayerSlotShape {
    Tile,   // picture over the name, for the seats of a set-up dialog
    Strip,  // picture, flag and name in a row, for toasts and lists
};
// A player slot filling `box` (PlayerTileSize, or PlayerStripHeight high). A tab state of 1 highlights the
// picture's frame.
UIPlayerSlot& PlayerSlot(engine::RectTransform& box, const Theme& theme, PlayerSlotShape shape);

// A friend-online toast under `parent`. Toasts place themselves from the parent's pivot: the first 200 units
// below it and 96 to the left, each further one 70 above the last. The caller fills the toast's slot.
FriendOnlineNotification& FriendToast(engine::Node& parent, const Theme& theme);

// A glint that fires now and then, centred in `box`.
UISparkle& Sparkle(engine::RectTransform& box, const Theme& theme);

}  // namespace ui::layout
