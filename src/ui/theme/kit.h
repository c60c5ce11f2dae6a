#pragma once
// The names the menus find their pictures by: the kit's sprites in their atlas (one kit makes every screen:
// buttons with a lip and a gloss, round icon buttons, cards, ribbon titles, pills, list rows, tick boxes), the
// loading screen's art, the flags, the backgrounds and the window icon. Resource names are relative to the
// resources folder. Sprites that stretch carry their 9-slice borders in the atlas.

#include <array>
#include <string_view>

namespace ui {

enum class ButtonColor { Action, Go, Gold, PowerUp };
enum class IconButtonColor { Action, Dark, Gold, PowerUp };
enum class RibbonColor { PowerUp, Action, Gold };
enum class TimeOfDay { Day, Night };

struct Kit {
    // Atlases (index files).
    static constexpr std::string_view Atlas = "atlases/ui_kit.json";
    static constexpr std::string_view LoadingAtlas = "atlases/loading.json";
    static constexpr std::string_view FlagsAtlas = "atlases/flags_atlas.json";  // sprites named "FR", "DE", ...

    // Whole pictures.
    static constexpr std::string_view WindowIcon = "icons/window_icon.png";
    static constexpr std::string_view DayBackground = "backgrounds/city_day.png";
    static constexpr std::string_view NightBackground = "backgrounds/city_night.png";
    // The table themes' rooftops after the city's own: the island, snow, spring, space and inferno tables.
    static constexpr std::array<std::string_view, 5> ThemeBackgrounds = {
        "backgrounds/theme_island.png", "backgrounds/theme_snow.png", "backgrounds/theme_spring.png",
        "backgrounds/theme_space.png", "backgrounds/theme_inferno.png"};
    // The achievements' badges, one per achievement, named AchievementBadgePrefix and the achievement's number.
    static constexpr std::string_view AchievementsAtlas = "atlases/achievements.json";
    static constexpr std::string_view AchievementBadgePrefix = "achievement_";
    static constexpr int AchievementCount = 32;

    // Sprites of the kit atlas that come in one kind.
    static constexpr std::string_view Card = "card";
    static constexpr std::string_view PillDark = "pill_dark";    // over a scene
    static constexpr std::string_view PillLight = "pill_light";  // on a dark panel
    static constexpr std::string_view ListRow = "list_row";      // on a card
    static constexpr std::string_view ListRowSelected = "list_row_selected";
    static constexpr std::string_view ListRowDark = "list_row_dark";  // a row or panel over a scene
    static constexpr std::string_view ListRowDarkSelected = "list_row_dark_selected";
    static constexpr std::string_view TickBox = "tick_box";
    static constexpr std::string_view TickBoxOn = "tick_box_on";
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view Dot = "dot";                       // white, to be tinted
    static constexpr std::string_view NotifyDot = "notify_dot";          // the red "something waits here" marker
    static constexpr std::string_view SignalBar = "signal_bar";          // white, to be tinted; 9-sliced
    static constexpr std::string_view AvatarFrame = "avatar_frame";      // white, tinted in the seat's colour; 9-sliced
    static constexpr std::string_view AvatarDefault = "avatar_default";  // the picture of a player who has none
    static constexpr std::string_view Sparkle = "sparkle";               // a four-pointed glint
    static constexpr std::string_view IconButtonOff = "icon_button_off";  // an icon button that cannot be pressed

    // The seat avatars: pale veils with a figure cut out, laid over the seat's colour; the rim that rounds a
    // picture's corners and the turn's outline (white, tinted; 9-sliced).
    static constexpr std::string_view SeatPictureDefault = "seat_picture_default";
    static constexpr std::string_view SeatPictureHuman = "seat_picture_human";
    static constexpr std::string_view SeatPictureCpu = "seat_picture_cpu";
    static constexpr std::string_view SeatPictureRim = "seat_picture_rim";
    static constexpr std::string_view SeatTurnFrame = "seat_turn_frame";
    // The seats of the set-up and result dialogs: a person, the computer, nobody; the ring round a seat (white,
    // tinted in the seat's colour), a piece, and each seat's worker with its hat.
    static constexpr std::string_view SeatPerson = "seat_person";
    static constexpr std::string_view SeatCpu = "seat_cpu";
    static constexpr std::string_view SeatEmpty = "seat_empty";
    static constexpr std::string_view SeatRing = "seat_ring";
    static constexpr std::string_view PieceToken = "piece_token";
    static constexpr std::array<std::string_view, 4> Workers = {"worker_yellow", "worker_green", "worker_red",
                                                                "worker_blue"};
    // The turn controls' piece buttons.
    static constexpr std::string_view PieceButton = "piece_button";
    static constexpr std::string_view PieceButtonPressed = "piece_button_pressed";
    // The power-ups: the tile (grey, tinted; 9-sliced), the chosen tile's gold ring (9-sliced), and the badges.
    static constexpr std::string_view PowerUpTile = "powerup_tile";
    static constexpr std::string_view TileHighlight = "tile_highlight";
    static constexpr std::string_view PowerUpGeneric = "powerup_generic";
    // The badges: the generic one (for an id without one of its own), then one per power-up id from SkipMove.
    static constexpr std::array<std::string_view, 14> PowerUpBadges = {
        PowerUpGeneric,     "powerup_skip",       "powerup_odd",          "powerup_even",     "powerup_high",
        "powerup_low",      "powerup_experience", "powerup_all_on_board", "powerup_fireball", "powerup_die_number",
        "powerup_teleport", "powerup_kamikaze",   "powerup_giant",        "powerup_shield"};
    // The places' medals, first to last, and the confetti (white, tinted).
    static constexpr std::array<std::string_view, 4> Medals = {"medal_gold", "medal_silver", "medal_bronze",
                                                               "medal_plain"};
    static constexpr std::string_view Confetti = "confetti";

    // Sprites of the loading atlas.
    static constexpr std::string_view Logo = "logo";
    static constexpr std::string_view ProgressTrack = "progress_track";
    static constexpr std::string_view ProgressFill = "progress_fill";

    static constexpr std::string_view Button(ButtonColor color, bool pressed = false) {
        constexpr std::array<std::string_view, 4> up = {"button_action", "button_go", "button_gold", "button_power"};
        constexpr std::array<std::string_view, 4> down = {"button_action_pressed", "button_go_pressed",
                                                          "button_gold_pressed", "button_power_pressed"};
        return (pressed ? down : up)[static_cast<std::size_t>(color)];
    }
    static constexpr std::string_view IconButton(IconButtonColor color) {
        constexpr std::array<std::string_view, 4> names = {"icon_button_action", "icon_button_dark", "icon_button_gold",
                                                           "icon_button_power"};
        return names[static_cast<std::size_t>(color)];
    }
    static constexpr std::string_view Ribbon(RibbonColor color) {
        constexpr std::array<std::string_view, 3> names = {"ribbon_power", "ribbon_action", "ribbon_gold"};
        return names[static_cast<std::size_t>(color)];
    }
    static constexpr std::string_view Background(TimeOfDay time) {
        return time == TimeOfDay::Day ? DayBackground : NightBackground;
    }
};

// Every sprite the kit atlas must hold, for the checks that the baked atlas and these names agree.
inline constexpr auto AllKitSprites = [] {
    constexpr std::array<std::string_view, 32> single = {Kit::Card,
                                                         Kit::PillDark,
                                                         Kit::PillLight,
                                                         Kit::ListRow,
                                                         Kit::ListRowSelected,
                                                         Kit::ListRowDark,
                                                         Kit::ListRowDarkSelected,
                                                         Kit::TickBox,
                                                         Kit::TickBoxOn,
                                                         Kit::Coin,
                                                         Kit::Dot,
                                                         Kit::NotifyDot,
                                                         Kit::SignalBar,
                                                         Kit::AvatarFrame,
                                                         Kit::AvatarDefault,
                                                         Kit::Sparkle,
                                                         Kit::IconButtonOff,
                                                         Kit::SeatPictureDefault,
                                                         Kit::SeatPictureHuman,
                                                         Kit::SeatPictureCpu,
                                                         Kit::SeatPictureRim,
                                                         Kit::SeatTurnFrame,
                                                         Kit::SeatPerson,
                                                         Kit::SeatCpu,
                                                         Kit::SeatEmpty,
                                                         Kit::SeatRing,
                                                         Kit::PieceToken,
                                                         Kit::PieceButton,
                                                         Kit::PieceButtonPressed,
                                                         Kit::PowerUpTile,
                                                         Kit::TileHighlight,
                                                         Kit::Confetti};
    constexpr std::array<ButtonColor, 4> buttons = {ButtonColor::Action, ButtonColor::Go, ButtonColor::Gold,
                                                    ButtonColor::PowerUp};
    constexpr std::array<IconButtonColor, 4> iconButtons = {IconButtonColor::Action, IconButtonColor::Dark,
                                                            IconButtonColor::Gold, IconButtonColor::PowerUp};
    constexpr std::array<RibbonColor, 3> ribbons = {RibbonColor::PowerUp, RibbonColor::Action, RibbonColor::Gold};
    std::array<std::string_view, single.size() + 2 * buttons.size() + iconButtons.size() + ribbons.size() +
                                     Kit::Workers.size() + Kit::PowerUpBadges.size() + Kit::Medals.size()>
        all{};
    std::size_t at = 0;
    for (const auto name : single) all[at++] = name;
    for (const auto color : buttons) {
        all[at++] = Kit::Button(color);
        all[at++] = Kit::Button(color, true);
    }
    for (const auto color : iconButtons) all[at++] = Kit::IconButton(color);
    for (const auto color : ribbons) all[at++] = Kit::Ribbon(color);
    for (const auto name : Kit::Workers) all[at++] = name;
    for (const auto name : Kit::PowerUpBadges) all[at++] = name;
    for (const auto name : Kit::Medals) all[at++] = name;
    return all;
}();
inline constexpr std::array<std::string_view, 3> AllLoadingSprites = {Kit::Logo, Kit::ProgressTrack, Kit::ProgressFill};

}  // namespace ui
