#pragma once
// The kit sprites the seat avatars are drawn with, beyond the ones every screen shares (kit.h): the seat
// pictures (pale veils with a figure cut out, laid over the seat's colour), the rim that rounds a picture's
// corners, the outline of the turn and of the local seat, the greyed option button, and one badge per
// power-up.

#include <array>
#include <string_view>

#include "ui/avatar/avatar_services.h"
#include "ui/theme/kit.h"

namespace ui {

struct AvatarKit {
    static constexpr std::string_view PictureDefault = Kit::SeatPictureDefault;
    static constexpr std::string_view PictureHuman = Kit::SeatPictureHuman;
    static constexpr std::string_view PictureCpu = Kit::SeatPictureCpu;
    static constexpr std::string_view PictureRim = Kit::SeatPictureRim;
    static constexpr std::string_view TurnFrame = Kit::SeatTurnFrame;
    static constexpr std::string_view OptionDisabled = Kit::IconButtonOff;

    // The badge of each power-up id (None, VipOption and MaxValue are never held: the generic badge).
    static constexpr std::string_view GenericPowerUp = Kit::PowerUpGeneric;
    static constexpr std::array<std::string_view, POWERUP_IDS> PowerUps = [] {
        std::array<std::string_view, POWERUP_IDS> byId{};
        byId.fill(GenericPowerUp);
        // Kit::PowerUpBadges[1] is SkipMove's (id 2), and so on.
        for (std::size_t id = 2; id < Kit::PowerUpBadges.size() + 1 && id < byId.size(); ++id)
            byId[id] = Kit::PowerUpBadges[id - 1];
        return byId;
    }();
};

}  // namespace ui
