#pragma once
// Test-only: the widgets on a headless screen (a loop, a canvas and an event system, from the engine's
// interface tests), the baked theme for the builders, and a stepped frame clock. Time runs in fixed frames of
// 1/60 s; nothing waits on the wall clock.

#include <gtest/gtest.h>

#include <memory>

#include "../engine/ui_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/text/font_face.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_option_button.h"

namespace widgets_test {

// Frames that cover `seconds`, rounded up.
inline int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.999); }

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        ui::UIOptionButton::ResetTouch();
        ui::UIOptionButton::lastTouchButton.reset();
    }
    void TearDown() override { engine::Log::RestoreSink(); }

    // The kit and the fonts as the build baked them.
    const ui::Theme& Theme() {
        if (!_theme) _theme = ui::Theme::Load(engine::Resources(LUDO_SHARE_DIR), _fonts);
        EXPECT_TRUE(_theme) << "the baked kit under " << LUDO_SHARE_DIR;
        return *_theme;
    }

    engine::ManualClock clock;
    engine::ScopedClock useClock{clock};
    // Before the screen, so the scene goes before the fonts its labels draw with.
    engine::FontLibrary _fonts;
    std::unique_ptr<ui::Theme> _theme;
    engine::ui_test::UiScreen screen;
};

}  // namespace widgets_test
