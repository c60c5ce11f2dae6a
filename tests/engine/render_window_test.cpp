/*
 * Covers the edge between the window system and the engine: reading a window size from text,
 * turning SDL events into input for the loop, and the order of cameras and screen passes in a
 * frame. The event tests put hand-made events into SDL's queue, pump them into the loop and begin
 * an input frame, after which the input can be queried. They empty the queue first, so that events
 * from opening the window do not mix in.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/event_pump.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "render_test_support.h"

namespace engine::render_test {
namespace {

TEST(WindowSizes, ParseTheSizeOption) {
    // Both numbers must be positive and nothing may follow them; the x may be of either case.
    struct {
        const char* text;
        std::optional<WindowSize> want;
    } cases[] = {{"540x960", WindowSize{540, 960}},
                 {"1080X1920", WindowSize{1080, 1920}},
                 {"540", std::nullopt},
                 {"0x960", std::nullopt},
                 {"540x", std::nullopt},
                 {"540x960px", std::nullopt},
                 {"-5x10", std::nullopt}};
    for (const auto& c : cases) {
        const auto got = ParseWindowSize(c.text);
        // An assertion, so the loop stops on a mismatch and the expected size below is read only
        // when there is one.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->width, c.want->width) << c.text;
            EXPECT_EQ(got->height, c.want->height) << c.text;
        }
    }
}

class EventPumping : public GlTest {
protected:
    // The event is taken by value, so stamping it leaves the caller's copy alone. SDL returns 1
    // when the event is queued, 0 when a filter drops it and a negative number on error. A failed
    // assertion here leaves this helper, not the test that called it.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // The event names the hidden window as its source, and x and y are in window points from
        // the top-left, as SDL reports them.
        e.button.windowID = SDL_GetWindowID(window->sdlWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        // Only the key code is filled in and the scancode stays zero, so keys have to be
        // recognised by their code.
        e.key.keysym.sym = key;
        Push(e);
    }
    void PumpAndStep() {
        // The pump needs the window, which exists only after SetUp, so it is built on first use
        // and then kept for later frames.
        if (!pump) pump.emplace(*window);
        pump->Pump(loop);
        // Pumped events become visible to queries when the frame begins, so the order of these two
        // calls matters.
        loop.input().BeginFrame();
    }
    std::optional<EventPump> pump;
};

TEST_F(EventPumping, TheMouseIsFingerZeroCountedFromTheBottom) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushMouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    PumpAndStep();
    const Input& input = loop.input();
    ASSERT_EQ(input.TouchCount(), 1);
    const Touch touch = input.GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    const float scale = static_cast<float>(renderer->width()) / kWidth;  // drawable pixels per window point
    EXPECT_FLOAT_EQ(touch.position.x, 30 * scale);
    // Input counts y upwards: at a scale of 1 and a height of 240, a click at y = 40 is reported
    // at 200.
    EXPECT_FLOAT_EQ(touch.position.y, static_cast<float>(renderer->height()) - 40 * scale);
    PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    PumpAndStep();
    // The lifted finger is still listed for the frame in which it ended.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(EventPumping, KeysTextAndQuitReachTheLoop) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Escape is pressed and not released, so it counts as held. The 3 goes down and up within one
    // frame, and its release must still be reported.
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_3);
    PushKey(SDL_KEYUP, SDLK_3);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xD8\xB3");  // an Arabic letter
    Push(text);
    PumpAndStep();
    const Input& input = loop.input();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_TRUE(input.GetKeyUp(Key::Alpha3));
    EXPECT_EQ(input.TextTypedThisFrame(), std::vector<std::string>{"\xD8\xB3"});

    EXPECT_FALSE(window->textInputActive()) << "text input stays off until a field wants it";
    // This only records the wish; the window follows at the next pump. Below, the wish to turn it
    // off and the quit event are handled by the same pump.
    loop.input().SetTextInputWanted(true);
    PumpAndStep();
    EXPECT_TRUE(window->textInputActive());
    loop.input().SetTextInputWanted(false);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    PumpAndStep();
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_FALSE(window->textInputActive());
}

class PassOrder : public GlTest {};

// A camera marked to draw over the interface does so, inside its viewport only.
TEST_F(PassOrder, AnOverlayCameraDrawsOverTheInterfaceInItsViewport) {
    Node& node = loop.scenes().ActiveScene().CreateRoot("DiceCamera");
    auto& camera = node.AddComponent<Camera>();
    // The viewport counts from the bottom-left. In a 160 × 240 frame it covers x 80 to 159 and,
    // from the top, y 120 to 239, so of the three samples only (120, 180) lies inside.
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter
    camera.backgroundColor = {0, 0, 1, 1};
    camera.drawOverScreen = true;
    // The pass fills the screen with red and stays registered for both frames, so whichever is
    // drawn last decides the colour in the viewport.
    renderer->AddScreenPass(0, [](SpriteBatch& batch, const ScreenInfo& screen) {
        batch.DrawRect({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, {1, 0, 0, 1});
    });
    DrawFrame();
    const int w = renderer->width(), h = renderer->height();
    EXPECT_TRUE(Near(At(w * 3 / 4, h * 3 / 4), {0, 0, 255, 255})) << At(w * 3 / 4, h * 3 / 4);
    EXPECT_TRUE(Near(At(w / 4, h * 3 / 4), {255, 0, 0, 255})) << At(w / 4, h * 3 / 4);
    EXPECT_TRUE(Near(At(w * 3 / 4, h / 4), {255, 0, 0, 255})) << At(w * 3 / 4, h / 4);
    camera.drawOverScreen = false;
    DrawFrame();
    EXPECT_TRUE(Near(At(w * 3 / 4, h * 3 / 4), {255, 0, 0, 255})) << "under the interface now";
}

}  // namespace
}  // namespace engine::render_test
