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
inline constexpr std::array<std::string_view, 31> AllKitSprites = {
    Kit::Button(ButtonColor::Action),
    Kit::Button(ButtonColor::Action, true),
    Kit::Button(ButtonColor::Go),
    Kit::Button(ButtonColor::Go, true),
    Kit::Button(ButtonColor::Gold),
    Kit::Button(ButtonColor::Gold, true),
    Kit::Button(ButtonColor::PowerUp),
    Kit::Button(ButtonColor::PowerUp, true),
    Kit::IconButton(IconButtonColor::Action),
    Kit::IconButton(IconButtonColor::Dark),
    Kit::IconButton(IconButtonColor::Gold),
    Kit::IconButton(IconButtonColor::PowerUp),
    Kit::Ribbon(RibbonColor::PowerUp),
    Kit::Ribbon(RibbonColor::Action),
    Kit::Ribbon(RibbonColor::Gold),
    Kit::Card,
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
};
inline constexpr std::array<std::string_view, 3> AllLoadingSprites = {Kit::Logo, Kit::ProgressTrack, Kit::ProgressFill};

}  // namespace ui
