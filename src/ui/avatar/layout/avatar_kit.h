#pragma once
// The kit sprites the seat avatars are drawn with, beyond the ones every screen shares (kit.h): the seat
// pictures (pale veils with a figure cut out, laid over the seat's colour), the rim that rounds a picture's
// corners, the outline of the turn and of the local seat, the greyed option button, and one badge per
// power-up.

#include <array>
#include <string_view>

#include "ui/avatar/avatar_services.h"

namespace ui {

struct AvatarKit {
    static constexpr std::string_view PictureDefault = "seat_picture_default";
    static constexpr std::string_view PictureHuman = "seat_picture_human";
    static constexpr std::string_view PictureCpu = "seat_picture_cpu";
    static constexpr std::string_view PictureRim = "seat_picture_rim";     // white, tinted; 9-sliced
    static constexpr std::string_view TurnFrame = "seat_turn_frame";       // white, tinted; 9-sliced
    static constexpr std::string_view OptionDisabled = "icon_button_off";  // an icon button that cannot be pressed

    // The badge of each power-up id (None, VipOption and MaxValue are never held: the generic badge).
    static constexpr std::string_view GenericPowerUp = "powerup_generic";
    static constexpr std::array<std::string_view, POWERUP_IDS> PowerUps = {
        GenericPowerUp,          // None
        GenericPowerUp,          // VipOption
        "powerup_skip",          // SkipMove
        "powerup_odd",           // Odd
        "powerup_even",          // Even
        "powerup_high",          // High
        "powerup_low",           // Low
        "powerup_experience",    // Experience
        "powerup_all_on_board",  // AllOnBoard
        "powerup_fireball",      // Fireball
        "powerup_die_number",    // DieNumber
        "powerup_teleport",      // Teleport
        "powerup_kamikaze",      // Kamikaze
        "powerup_giant",         // Giant
        "powerup_shield",        // Shield
        GenericPowerUp,          // MaxValue
    };
};

}  // namespace ui
