#pragma once
// The look of the in-game dialogs beyond the kit every screen shares: the power-ups' tile colours (those of
// their badges over the seat avatars), pictograms and names, the tile and ring sprites, the places' medals,
// the seats' workers with their hats, and the confetti.

#include <array>
#include <string>
#include <string_view>

#include "engine/render/render_types.h"
#include "rules/domain.h"
#include "ui/theme/icons.h"
#include "ui/theme/kit.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

struct DialogArt {
    static constexpr std::string_view Tile = ui::Kit::PowerUpTile;        // grey, tinted; 9-sliced
    static constexpr std::string_view TileRing = ui::Kit::TileHighlight;  // the chosen tile's gold ring; 9-sliced
    static constexpr std::string_view Confetti = ui::Kit::Confetti;       // white, tinted
    static constexpr std::string_view SeatPerson = ui::Kit::SeatPerson;
    static constexpr std::string_view SeatCpu = ui::Kit::SeatCpu;
    static constexpr std::string_view SeatEmpty = ui::Kit::SeatEmpty;
    static constexpr std::array<std::string_view, 4> Medals = ui::Kit::Medals;
    // By seat: yellow's bowler, green's party hat, red's cap, blue's top hat.
    static constexpr std::array<std::string_view, 4> Workers = ui::Kit::Workers;
    // The die faces "die_face_1".."die_face_6".
    static constexpr std::string_view DiceFacesAtlas = "atlases/dice_faces.json";

    // A tile that cannot be used, and its pictogram.
    static constexpr engine::Color DisabledTile = engine::Color::FromRgba32(0xB9BCCBFF);
    // The confetti's colours: the seats' and gold.
    static constexpr std::array<engine::Color, 5> ConfettiColours = {ui::Palette::Seats[0], ui::Palette::Seats[1],
                                                                     ui::Palette::Seats[2], ui::Palette::Seats[3],
                                                                     ui::Palette::PowerUp};
};

struct PowerUpLook {
    ui::Icon icon;
    engine::Color colour;
};

// The tile of a power-up id; the power-up purple with its bolt for ids without one of their own.
constexpr PowerUpLook LookOf(LudoBot::Ludo::Domain::PowerUp id) {
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    using engine::Color;
    switch (id) {
        case PowerUp::VipOption:
            return {ui::Icon::Goals, Color::FromRgba32(0xC97BFFFF)};
        case PowerUp::SkipMove:
            return {ui::Icon::Skip, Color::FromRgba32(0x7C87F0FF)};
        case PowerUp::Experience:
            return {ui::Icon::Goals, Color::FromRgba32(0xFFC531FF)};
        case PowerUp::AllOnBoard:
            return {ui::Icon::Followers, Color::FromRgba32(0x4FD67AFF)};
        case PowerUp::Fireball:
            return {ui::Icon::Fire, Color::FromRgba32(0xFF9A52FF)};
        case PowerUp::DieNumber:
            return {ui::Icon::Cube, Color::FromRgba32(0xF272B0FF)};
        case PowerUp::Teleport:
            return {ui::Icon::Magic, Color::FromRgba32(0xB3A8D6FF)};
        case PowerUp::Kamikaze:
            return {ui::Icon::Bomb, Color::FromRgba32(0xF77B73FF)};
        default:
            return {ui::Icon::PowerUp, ui::Palette::PowerUp};
    }
}

// The key of a power-up's short name ("powerup_name9": Fireball).
inline std::string NameKeyOf(LudoBot::Ludo::Domain::PowerUp id) {
    return "powerup_name" + std::to_string(static_cast<int>(id));
}

}  // namespace gameplay::layout
