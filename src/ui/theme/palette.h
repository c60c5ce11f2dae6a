#pragma once
// The game's colours. Ink is for text and outlines, paper for cards, gold for coins and what is won, go for the
// one action a screen is about, action for every other button, power-up purple for power-ups, and each seat has
// its own. Builders take colours from here by name and write no numbers of their own.

#include <array>

#include "engine/render/render_types.h"
#include "rules/domain.h"

namespace ui {

struct Palette {
    using Color = engine::Color;

    static constexpr Color Ink = Color::FromRgba32(0x1F2447FF);
    static constexpr Color Paper = Color::FromRgba32(0xFFF8EAFF);
    static constexpr Color Gold = Color::FromRgba32(0xFFC531FF);
    static constexpr Color Go = Color::FromRgba32(0x2FBF5BFF);
    static constexpr Color Action = Color::FromRgba32(0x5B67D8FF);
    static constexpr Color PowerUp = Color::FromRgba32(0xB44BFFFF);

    // The shades the kit draws its lips and folds in, for shapes drawn in code to stand beside the kit's.
    static constexpr Color GoDark = Color::FromRgba32(0x1D8E40FF);
    static constexpr Color ActionDark = Color::FromRgba32(0x3A44A6FF);
    static constexpr Color GoldDark = Color::FromRgba32(0xD18F0CFF);
    static constexpr Color PowerUpDark = Color::FromRgba32(0x7E2CC8FF);
    static constexpr Color PaperShade = Color::FromRgba32(0xE6D5B5FF);
    static constexpr Color InkRaised = Color::FromRgba32(0x2F3574FF);  // the dark icon button's face

    // Text on the kit's grounds.
    static constexpr Color TextOnPaper = Ink;
    static constexpr Color TextMuted = Color::FromRgba32(0x1F2447A6);   // captions and small print on paper
    static constexpr Color TextOnColour = Color::White();               // on buttons, ribbons and dark panels
    static constexpr Color TextShadow = Color::FromRgba32(0x1F244740);  // drawn 3 units under button labels

    // The veil over the scene behind a dialog.
    static constexpr Color Dim = Color::FromRgba32(0x1F24478C);

    // Seat colours in the board's seat order (yellow, green, red, blue), with the shade of each for outlines
    // and lips. Seats also differ by hat, so no screen relies on these alone.
    static constexpr std::array<Color, 4> Seats = {Color::FromRgba32(0xFFC531FF), Color::FromRgba32(0x2FBF5BFF),
                                                   Color::FromRgba32(0xF0524AFF), Color::FromRgba32(0x3F86E8FF)};
    static constexpr std::array<Color, 4> SeatsDark = {Color::FromRgba32(0xD18F0CFF), Color::FromRgba32(0x1D8E40FF),
                                                       Color::FromRgba32(0xB8302AFF), Color::FromRgba32(0x2A5DB0FF)};

    static constexpr const Color& Seat(LudoBot::Ludo::Domain::Player seat) { return Seats[SeatIndex(seat)]; }
    static constexpr const Color& SeatDark(LudoBot::Ludo::Domain::Player seat) { return SeatsDark[SeatIndex(seat)]; }

private:
    static constexpr std::size_t SeatIndex(LudoBot::Ludo::Domain::Player seat) {
        return static_cast<std::size_t>(static_cast<int>(seat) & 3);
    }
};

}  // namespace ui
