// The general dialogs drawn by the real renderer on the offscreen driver, over the day city, on screens from
// 9:21 to landscape. With LUDO_SAVE_FRAMES set, every frame is saved there for looking at.

#include <cstdlib>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "popups_fixture.h"
#include "support/city_backdrop.h"
#include "support/hidden_window.h"
#include "ui/dialogs/popup_ad_rewarded.h"
#include "ui/dialogs/popup_followers.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/widgets/canvas_fit.h"

namespace popups_test {
namespace {

// Channels are widened from bytes to int, so a failed check prints them as numbers rather than
// characters.
struct Rgb {
    int r, g, b;
};

// Puts the game's own dialogs in front of a real renderer. A test calls Open for a screen size,
// steps the loop, calls Draw and then samples the frame with At. Stepping alone does not change
// the sampled pixels.
class PopupDrawing : public PopupsTest {
protected:
    void SetUp() override {
        // Has to be set before the first window is opened, since SDL picks its video driver when
        // video starts. The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        PopupsTest::SetUp();
        // The scene under the dialogs: the city, stretched over the screen.
        backdropScaler = &test_support::CityBackdrop(Scene()).AddComponent<engine::CanvasScaler>();
        BuildGameDialogs();
    }
    // The order matters: the scene goes first, then the cached textures while their GL context
    // still exists, then the renderer, and last the window it draws to.
    void TearDown() override {
        PopupsTest::TearDown();
        engine::TextureCache::Clear();
        renderer.reset();
        window.reset();
    }

    // A hidden window of that size; false, with the reason, when no GL ES context can be had.
    bool Open(int width, int height, std::string& why) {
        // The previous screen's renderer goes before its window, as in TearDown, so Open can be
        // called repeatedly in one test.
        renderer.reset();
        window.reset();
        if (!test_support::OpenHiddenWindow(width, height, window, renderer, why)) return false;
        // Takes the size from the renderer, so that the layout matches the frame that is read
        // back.
        loop.input().InjectScreen(renderer->width(), renderer->height(), 0);
        // As the game's canvases do: the whole reference canvas stays on screen, whatever its shape.
        const float match =
            ui::CanvasFit::MatchFor(glm::vec2(width, height), {ui::Metrics::CanvasWidth, ui::Metrics::CanvasHeight});
        root->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(match);
        // The city gets the same match value as the dialogs, so both scale alike on every screen
        // shape.
        backdropScaler->SetMatchWidthOrHeight(match);
        // Six frames for the canvases to take on the new size before anything is drawn.
        Seconds(0.1);
        return true;
    }

    void Draw(const std::string& name) {
        renderer->Draw(loop.scenes());
        pixels = renderer->ReadPixels();
        test_support::SaveFrame(*renderer, test_support::SizedFrameName(name, *renderer));
    }

    // A pixel of the last frame, from the top-left.
    [[nodiscard]] Rgb At(float x, float y) const {
        // Fractions are cut off, and the frame is read as rows of four bytes per pixel. On a 540
        // wide frame, At(4, 956) starts at byte (956 * 540 + 4) * 4 = 2064976. The point must lie
        // inside the frame, as nothing clamps it.
        const auto px = static_cast<std::size_t>(x), py = static_cast<std::size_t>(y);
        const std::size_t i = (py * static_cast<std::size_t>(renderer->width()) + px) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Owned by the scene; kept so that Open can rescale the city.
    engine::CanvasScaler* backdropScaler = nullptr;
    // Declared before the renderer, so that members destroyed in reverse order also release the
    // renderer first.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::vector<std::uint8_t> pixels;
};

// The margin of 60 is on the sum of the three channels, about 20 each, so small differences do not
// count as a veil. Against a sum of 450, a pixel passes at 389 but not at 390.
bool Darker(const Rgb& a, const Rgb& b) { return a.r + a.g + a.b + 60 < b.r + b.g + b.b; }
// The card's light, warm background: blue may be lower than red. (250, 240, 220) passes, while a
// red of exactly 235 does not.
bool Paper(const Rgb& p) { return p.r > 235 && p.g > 228 && p.b > 205; }

TEST_F(PopupDrawing, EachDialogSettlesOnItsCardOverADimmedScene) {
    // Inside this test the name hides the fixture's Request template; these entries call the
    // dialogs' own show functions instead.
    struct Request {
        const char* name;
        std::function<void()> show;
    };
    const Request requests[] = {
        {"info",
         [] {
             ui::PopupGenericInfo::show("dialog_connection_lost_title", "dialog_connection_lost",
                                        "dialog_try_again_option");
         }},
        {"confirm",
         [] {
             ui::PopupGenericConfirm::show("dialog_rate_it_title", "dialog_rate_it", "dialog_yes_option",
                                           "dialog_later_option", {});
         }},
        {"status", [this] { queue->showStatusPopup("status_connecting"); }},
        {"not_enough_coins", [] { ui::PopupNotEnoughCoins::show(1'500'000); }},
        {"ad_rewarded", [] { ui::PopupAdRewarded::show(250); }},
        {"shop", [] { ui::PopupShop::show(); }},
        {"profile", [] { ui::PopupProfile::show("acc-7"); }},
        {"followers", [] { ui::PopupFollowers::show("acc-7"); }},
    };
    struct {
        int width, height;
    } screens[] = {{540, 960}, {412, 960}, {720, 960}, {1280, 720}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string why;
        // Skipping leaves the whole test, not just this screen size.
        if (!Open(width, height, why)) GTEST_SKIP() << "no GL ES context: " << why;
        const auto w = static_cast<float>(width), h = static_cast<float>(height);

        Draw("none");
        // Samples of the bare scene: the corner, 4 pixels in from the left and bottom edges, is
        // the reference for every veil check on this screen.
        const Rgb corner = At(4, h - 4), middle = At(w / 2, h / 2);
        EXPECT_FALSE(Paper(middle)) << "nothing shows before a request";

        for (const auto& [name, show] : requests) {
            SCOPED_TRACE(name);
            show();
            // Seven frames, which catches the dialog in mid-slide. This picture is only drawn and
            // saved; the checks wait for the settled one.
            Seconds(0.12);
            Draw(std::string(name) + "_sliding");
            Seconds(1);
            Draw(name);
            EXPECT_TRUE(Darker(At(4, h - 4), corner)) << "the veil over the scene";
            // Paper between the card's left edge and its text, halfway up.
            const engine::Node& shown = queue->ShownPopup()->node();
            // These bounds are in screen pixels with y counted upwards from the bottom, while At
            // counts down from the top.
            const engine::UiRect bounds = engine::RectTransform::Of(*shown.Find("Card")).WorldBounds();
            EXPECT_GT(bounds.x, 0) << "the whole card is on screen";
            EXPECT_LT(bounds.xMax(), w);
            EXPECT_GT(bounds.y, 0);
            EXPECT_LT(bounds.yMax(), h);
            // Three hundredths of the width in from the left edge, with the height flipped. On a
            // 960 high screen, a card centred at y = 500 with its left edge at 20 and a width of
            // 500 is sampled at (35, 460).
            const Rgb card = At(bounds.x + bounds.width * 0.03f, h - bounds.center().y);
            EXPECT_TRUE(Paper(card)) << card.r << " " << card.g << " " << card.b;
            CloseEverything();
            // Called after every kind of dialog, so no status request is left over when the next
            // one is shown.
            queue->hideStatusPopup();
            Seconds(0.5);
        }
        Draw("closed");
        EXPECT_FALSE(Paper(At(w / 2, h / 2))) << "nothing shows once closed";
    }
}

TEST_F(PopupDrawing, ArabicTitlesComeShapedAndWrappedTextsKeepTheirLineOrder) {
    std::string why;
    if (!Open(540, 960, why)) GTEST_SKIP() << "no GL ES context: " << why;
    // Loaded before the dialogs are requested, so that they look their texts up in Arabic.
    core::LocalizationManager::instance().load("ar");
    ui::PopupNotEnoughCoins::show(1'500'000);
    Seconds(1);
    Draw("arabic_not_enough_coins");
    ui::PopupAdRewarded::show(1);  // waits behind the first: both are high
    // Closing the first dialog lets the second in, and the second stepped here is enough for it to
    // settle before it is drawn.
    CloseShown();
    Draw("arabic_ad_rewarded");

    const engine::Node& shown = queue->ShownPopup()->node();
    const auto* title = shown.Find("Title")->Find("Text")->GetComponent<engine::Label>();
    const auto* content = shown.Find("Body")->Find("Text")->GetComponent<engine::Label>();
    // Text already put in visual order cannot be wrapped correctly: its opening words stand at the
    // end of the string and would land on the last line. Only the title, which stays on one line,
    // may come that way.
    EXPECT_TRUE(title->visualOrder()) << "one line: shaped by the lookup and drawn as given";
    EXPECT_FALSE(content->visualOrder()) << "wrapped: the layout orders each line";
    // The two bytes are UTF-8 for U+0661. The amount 1 passed to show must appear as this digit,
    // and the next check makes sure that no ASCII 1 is left beside it.
    EXPECT_NE(content->text().find("\xD9\xA1"), std::string::npos) << "an Arabic-Indic 1: " << content->text();
    EXPECT_EQ(content->text().find('1'), std::string::npos) << content->text();
}

}  // namespace
}  // namespace popups_test
