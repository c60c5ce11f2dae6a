#pragma once
// Standard sizes of the interface, in canvas units (the canvas is 1080 × 1920 in portrait; it scales to the
// screen). The kit's drawings are made to these numbers, so a shape drawn in code lines up with them.

namespace ui {

struct Metrics {
    static constexpr float CanvasWidth = 1080;
    static constexpr float CanvasHeight = 1920;

    // Anything to tap is at least this on each side.
    static constexpr float MinTapSize = 96;

    // Corner radii of the kit.
    static constexpr float ButtonRadius = 50;
    static constexpr float CardRadius = 48;
    static constexpr float RibbonRadius = 36;
    static constexpr float RowRadius = 28;
    static constexpr float PillRadius = 32;
    static constexpr float TickBoxRadius = 20;

    // Raised parts: a face stands this far above its lip; a held button's face comes down by the travel, so a
    // label moves with it.
    static constexpr float ButtonLip = 16;
    static constexpr float ButtonPressTravel = 10;
    static constexpr float CardLip = 12;
    static constexpr float IconButtonLip = 10;

    // Clear space the kit's sprites keep round their shapes, so edges stay smooth at any scale.
    static constexpr float SpriteMargin = 2;

    // Heights of the stretching parts.
    static constexpr float ButtonHeight = 164;  // a main button, lip included
    static constexpr float SmallButtonHeight = 120;
    static constexpr float IconButtonSize = 112;  // the face's diameter
    static constexpr float RibbonHeight = 138;
    static constexpr float RowHeight = 140;
    static constexpr float PillHeight = 68;
    static constexpr float TickBoxSize = 80;
    static constexpr float ProgressHeight = 56;
    static constexpr float ProgressFillInset = 6;  // the fill sits this far inside the groove on every side

    // Spacing.
    static constexpr float ScreenMargin = 40;
    static constexpr float CardPadding = 48;
    static constexpr float Gap = 24;
    static constexpr float SmallGap = 12;
    static constexpr float TopBarHeight = 150;
    static constexpr float TabBarHeight = 210;

    // Type sizes.
    static constexpr float TitleText = 64;
    static constexpr float HeadingText = 52;
    static constexpr float BodyText = 40;
    static constexpr float SmallText = 32;
    static constexpr float ButtonText = 48;
    static constexpr float BigButtonText = 72;
};

}  // namespace ui
