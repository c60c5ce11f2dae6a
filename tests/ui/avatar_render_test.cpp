// The four seat cards drawn by the real renderer with the baked kit over the city, in portrait and in
// landscape: the local seat's card outlined in gold and on its turn, pictures in frames of the seats'
// colours, progress in the seat's colour and power-up badges with their counts. Skips when no GL ES context
// can be had; LUDO_SAVE_FRAMES=/some/dir (or LUDO_SCREENSHOT_DIR) keeps the frames there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../engine/platform_temp_folder.h"
#include "../engine/render_test_support.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "rules/game_state.h"
#include "ui/avatar/avatar_services.h"
#include "ui/avatar/layout/seat_avatar_layout.h"
#include "ui/widgets/canvas_fit.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace {

using engine::render_test::Rgba;
using PowerUp = LudoBot::Ludo::Domain::PowerUp;
using ui::Metrics;
using ui::PlayerAvatar;
namespace layout = ui::layout;

struct WindowShape {
    const char* name;
    glm::ivec2 size;
};

class AvatarDrawing : public engine::render_test::GlTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    [[nodiscard]] glm::ivec2 WindowSize() const override { return GetParam().size; }

    void SetUp() override {
        GlTest::SetUp();
        if (!window) return;
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        core::AppSystems::ResetForTests();
        PlayerAvatar::cache_pictures.clear();
        ui::AvatarServices::Reset();
        ui::UIOptionButton::ResetTouch();
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme);
        const auto flags = engine::SpriteAtlas::Load(*core::AppStorage::Resources().Find(ui::Kit::FlagsAtlas, {""}));
        ASSERT_TRUE(flags);
        for (const engine::Sprite& flag : flags->Sprites()) core::AppSystems::instance().assets()->addCountryFlag(flag);
    }
    void TearDown() override {
        loop.scenes().Clear();
        PlayerAvatar::currentAvatarOptions.reset();
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
        GlTest::TearDown();
    }

    // A pixel of the frame at a point of the canvas (canvas units, y up from the bottom-left).
    [[nodiscard]] Rgba AtCanvas(const engine::Canvas& canvas, glm::vec2 point) const {
        const float scale = canvas.scaleFactor();
        return At(static_cast<int>(point.x * scale), renderer->height() - 1 - static_cast<int>(point.y * scale));
    }
    // The middle of a node's box, in canvas units from the bottom-left.
    static glm::vec2 Middle(const engine::Canvas& canvas, const engine::Node& node) {
        return engine::RectTransform::Of(const_cast<engine::Node&>(node)).WorldBounds().center() / canvas.scaleFactor();
    }

    TempFolder temp;
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
};

TEST_P(AvatarDrawing, FourSeatsAroundTheBoard) {
    engine::Node& root = loop.scenes().ActiveScene().CreateRoot("GamePlayCanvas");
    engine::RectTransform::Of(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({Metrics::CanvasWidth, Metrics::CanvasHeight});
    // As the game's canvas: the width decides on a screen narrower than the reference, the height on a wider.
    const glm::vec2 size = GetParam().size;
    scaler.SetMatchWidthOrHeight(ui::CanvasFit::MatchFor(size, {Metrics::CanvasWidth, Metrics::CanvasHeight}));
    auto& ground = layout::Fill(root, "City").node().AddComponent<engine::Image>();
    ground.SetTexture(engine::TextureCache::Get(*core::AppStorage::Resources().Find(ui::Kit::NightBackground, {""})));
    // Where the board camera puts the board, for judging the cards around it: a band across the middle of a
    // portrait screen (its width decides on a tall one), the middle of a landscape one.
    loop.Step();
    const glm::vec2 area = canvas.size();
    const bool landscape = size.x > size.y;
    const glm::vec2 boardSize = landscape ? glm::vec2(area.x * 0.52f, area.y * 0.88f)
                                          : glm::vec2(area.x * 0.94f, std::min(area.y * 0.5f, area.x * 0.74f));
    auto& board = layout::Box(root, "Board", layout::CENTRE, layout::CENTRE, boardSize);
    layout::Sliced(board, theme->Sprite(ui::Kit::Card));

    core::DataLoader::player().SlotIndex = 0;
    const std::array<PlayerAvatar*, 4> avatars = layout::SeatAvatars(root, *theme);
    loop.Step();

    struct Seat {
        const char* id;
        const char* name;
        const char* country;
        float progress;
        std::vector<PowerUp> powerUps;
    } seats[] = {
        {"LocalPlayer0",
         "YOU!",
         "BR",
         0.21f,
         {PowerUp::SkipMove, PowerUp::Fireball, PowerUp::Teleport, PowerUp::Teleport}},
        {"acc-ana", "Ana", "ES", 0.17f, {PowerUp::SkipMove, PowerUp::Fireball}},
        {"PPP_2", "Karim", "FR", 0.58f, {PowerUp::SkipMove}},
        {"acc-joost",
         "Joost",
         "NL",
         0.44f,
         {PowerUp::SkipMove, PowerUp::DieNumber, PowerUp::Shield, PowerUp::Kamikaze, PowerUp::AllOnBoard}},
    };
    LudoBot::Ludo::GameState gs;
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 0; slot < 8; ++slot) gs.Slot(seat, slot) = 0;
        int slot = 0;
        for (PowerUp p : seats[seat].powerUps) gs.Slot(seat, slot++) = static_cast<int>(p);
    }
    for (int seat = 0; seat < 4; ++seat) {
        PlayerAvatar& avatar = *avatars[static_cast<std::size_t>(seat)];
        avatar.setSlotIndex(static_cast<std::uint8_t>(seat));
        avatar.setID(seats[seat].id);
        avatar.setNickname(std::string(seats[seat].name));
        avatar.setCountryCode(seats[seat].country);
        avatar.UpdateProgress(seats[seat].progress);
        avatar.refreshPowerUps(PlayerAvatar::CountPowerUps(gs, seat));
        avatar.showAnimatedFrame(seat == 0);
    }
    avatars[0]->coins->setVisible(true);
    avatars[0]->coins->amount->AnimateDisabled = true;
    avatars[0]->coins->setValue(12450);
    avatars[3]->ShowAutoPlay(true);
    avatars[2]->muteIcon->SetActive(true);
    if (landscape) {
        // The options on Karim, and a follow flash on Ana.
        avatars[2]->ToggleOptionsOnOff();
        avatars[1]->flashNotification();
    }
    for (int step = 0; step < 5 * 60; ++step) loop.Step();  // the name tag of the turn has come up
    if (landscape)
        for (int step = 0; step < 60; ++step) loop.Step();
    DrawFrame();
    MaybeSave(std::string("avatars_") + GetParam().name + ".png");

    // Each rim is drawn in its seat's colour: probed on the rim's left side, halfway down.
    const std::uint32_t rims[] = {0xFFDE00FF, 0x13E000FF, 0xFF3636FF, 0x0954FFFF};
    for (int seat = 0; seat < 4; ++seat) {
        const engine::Node& rim = *avatars[static_cast<std::size_t>(seat)]->frame->node().parent()->Find("Rim");
        const engine::UiRect box = engine::RectTransform::Of(const_cast<engine::Node&>(rim)).WorldBounds();
        const glm::vec2 probe = glm::vec2(box.x + 5 * canvas.scaleFactor(), box.center().y) / canvas.scaleFactor();
        const Rgba pixel = AtCanvas(canvas, probe);
        const engine::Color want = engine::Color::FromRgba32(rims[seat]);
        EXPECT_TRUE(engine::render_test::Near(
            pixel,
            {static_cast<int>(want.r * 255), static_cast<int>(want.g * 255), static_cast<int>(want.b * 255), 255}, 40))
            << "seat " << seat << ": " << pixel;
    }
    // The cards stay clear of the board, and the board's side of each card keeps off the screen's edge.
    const engine::UiRect boardBox = board.WorldBounds();
    for (PlayerAvatar* avatar : avatars) {
        const engine::UiRect card = engine::RectTransform::Of(avatar->node()).WorldBounds();
        const bool apart = card.yMax() <= boardBox.y || card.y >= boardBox.yMax() || card.xMax() <= boardBox.x ||
                           card.x >= boardBox.xMax();
        EXPECT_TRUE(apart) << avatar->nicknameText();
        EXPECT_GE(card.x, 0);
        EXPECT_LE(card.xMax(), static_cast<float>(renderer->width()));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AvatarDrawing,
                         ::testing::Values(WindowShape{"portrait", {540, 960}}, WindowShape{"tall", {450, 1050}},
                                           WindowShape{"landscape", {1280, 720}}),
                         [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace
