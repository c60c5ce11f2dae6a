#include "gameplay/layout/game_scene_layout.h"

#include <array>
#include <string>
#include <vector>

#include "core/game_utils.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "gameplay/board/board.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/board/layout/board_layout.h"
#include "gameplay/controls/layout/turn_controls_layout.h"
#include "gameplay/dialogs/in_game_dialog_hooks.h"
#include "gameplay/dialogs/layout/chat_layout.h"
#include "gameplay/dialogs/layout/in_game_dialogs_layout.h"
#include "gameplay/effects/layout/effects_layout.h"
#include "gameplay/hud/layout/achievement_layout.h"
#include "gameplay/hud/layout/auto_mode_layout.h"
#include "gameplay/hud/layout/dice_history_layout.h"
#include "gameplay/hud/layout/table_talk_layout.h"
#include "gameplay/hud/table_talk_hooks.h"
#include "gameplay/layout/backdrop.h"
#include "gameplay/layout/board_camera_fit.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/layout/waiting_layout.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "gameplay/voice/layout/voice_layout.h"
#include "ui/avatar/layout/seat_avatar_layout.h"
#include "ui/dice/layout/die_view_layout.h"
#include "ui/theme/kit.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/layout/widgets_layout.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Metrics;
using ui::Palette;

// The camera and the light.
constexpr float FIELD_OF_VIEW = 30;
constexpr float CAMERA_PITCH = 52;
constexpr glm::vec3 SUN_DIRECTION{0.35f, -1.0f, -0.45f};  // from the upper left, behind the board
constexpr Color SUN = Color::FromRgba32(0xFFF4E0FF);
constexpr float SUN_INTENSITY = 0.62f;
constexpr Color AMBIENT = Color::FromRgba32(0x8C8FB0FF);
// What the camera keeps in view: the board with its lip, and room over it for the figures.
constexpr glm::vec3 VIEW_MIN{-7.1f, -0.7f, -7.1f};
constexpr glm::vec3 VIEW_MAX{7.1f, 0.9f, 7.1f};
// The picture's point that stays on screen when it is cut: the skyline.
constexpr glm::vec2 BACKDROP_FOCUS{0.5f, 0.46f};
// The table's number of backgrounds: every table, and the offline game's last.
constexpr int BACKGROUNDS = GamePlayAssetsManager::OFFLINE_TABLE + 1;

// The top bar: the table's name and its pot under it, and the sound button.
constexpr float TOP_BAR_TOP = 36;
constexpr glm::vec2 NAME_SIZE{640, 72};
constexpr glm::vec2 POT_SIZE{260, Metrics::PillHeight};
constexpr float COIN_SIZE = 48;
constexpr float SOUND_BUTTON = Metrics::IconButtonSize;
constexpr float ICON_TEXT = 56;
constexpr float BADGE_TEXT = 30;
// The auto-mode notice, under the pot.
constexpr float AUTO_MODE_TOP = TOP_BAR_TOP + NAME_SIZE.y + Metrics::SmallGap / 2 + POT_SIZE.y + Metrics::SmallGap;
// The top of a yard's pad, where the seat's die stands.
constexpr float YARD_PAD_TOP = 0.12f;

// The music of each table, slow and fast: the themed pairs in turn, and the offline game's own last. The
// tables' pictures go round the same themes (TableBackgroundName).
constexpr std::array<std::array<const char*, 2>, 6> THEMED_MUSIC = {{
    {"music_kavrex_buildings", "music_kavrex_buildings_fast"},
    {"music_kavrex_island", "music_kavrex_island_short"},
    {"music_kavrex_snow", "music_kavrex_snow_short"},
    {"music_kavrex_spring", "music_kavrex_spring_fast"},
    {"music_kavrex_space", "music_kavrex_space_short"},
    {"music_kavrex_inferno", "music_kavrex_inferno_short"},
}};
static_assert(ui::Kit::ThemeBackgrounds.size() + 1 == THEMED_MUSIC.size(), "a picture for every theme after the city");
constexpr const char* OFFLINE_MUSIC_SLOW = "music_slow_loop";
constexpr const char* OFFLINE_MUSIC_FAST = "music_fast_loop";

std::shared_ptr<engine::Texture> LoadPicture(const engine::Resources& resources, std::string_view name) {
    auto found = resources.Find(name, {""});
    if (!found) {
        engine::Log::Warning("GamePlay", "missing background {0}", name);
        return nullptr;
    }
    return engine::TextureCache::Get(*found, {engine::TextureFilter::Linear});
}

// The pictures of the tables by table index, the offline game's last. Only the city's is loaded here; a
// table's own picture is loaded when the room names the table (RefreshTableBackground), so a game holds one
// themed picture, not all of them.
std::vector<engine::Sprite> TablePictures(bool night, const std::shared_ptr<engine::Texture>& city,
                                          std::string_view cityName) {
    std::vector<engine::Sprite> pictures;
    if (!city) return pictures;
    for (int table = 0; table < BACKGROUNDS; ++table) {
        const std::string_view name = TableBackgroundName(table, night);
        engine::Sprite picture;
        if (name == cityName)
            picture = engine::Sprite::FromTexture(city, std::string(name));
        else
            picture.name = name;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

void BuildWorld(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                GamePlayAssetsManager& registry) {
    engine::Node& world = scene.CreateRoot(GameSceneNames::WORLD);

    engine::Node& cameraNode = world.AddChild(GameSceneNames::CAMERA);
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.nearClip = 1;
    camera.farClip = 400;
    camera.backgroundColor = Palette::Ink;
    // The city, the board and the mats are drawn once and kept while nothing of them moves.
    camera.keepStillLayer = true;
    auto& fit = cameraNode.AddComponent<BoardCameraFit>();
    fit.pitch = CAMERA_PITCH;
    fit.boundsMin = VIEW_MIN;
    fit.boundsMax = VIEW_MAX;

    // The city until the room's buy-in picks the table's picture.
    const bool night = core::GameUtils::GetDayTime() == core::DayTime::EVENING;
    auto picture = LoadPicture(resources, TableBackgroundName(GamePlayAssetsManager::OFFLINE_TABLE, night));
    engine::MeshRenderer& backdrop = BuildBackdrop(cameraNode, picture);
    backdrop.node().GetComponent<BackdropFit>()->focus = BACKDROP_FOCUS;

    engine::Node& sun = world.AddChild("Sun");
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.color = SUN;
    light.intensity = SUN_INTENSITY;
    sun.transform().SetLocalRotation(engine::LookRotation(glm::normalize(SUN_DIRECTION), {0, 0, 1}));
    engine::Light::ambientColor = AMBIENT;

    BuiltBoard built = BuildBoard(world, theme.TextFonts());
    // The city is never drawn where the board hides it.
    backdrop.node().GetComponent<BackdropFit>()->LeaveOut(*built.model, BoardTopOutline());
    registry.board = built.board;
    registry.mainCamera = camera;
    for (std::size_t i = 0; i < 4; ++i) {
        registry.heavenDots[i] = built.heavenDots[i];
        registry.questionMark[i] = built.questionMarks[i];
    }
    registry.piecesBubbleTemplate = built.bubbleTemplate;
    // Each seat's die stands on its yard's pad.
    engine::Node& boardNode = built.board->node();
    for (int seat = 0; seat < GamePlayAssetsManager::SEATS; ++seat) {
        ui::DieView& die = ui::layout::BuildDieView(world, "Die" + std::to_string(seat), resources);
        die.node().transform().SetLocalPosition(
            boardNode.transform().TransformPoint(BoardGeometry::YardPosition(seat) + glm::vec3(0, YARD_PAD_TOP, 0)));
        built.board->dice[static_cast<std::size_t>(seat)] = die;
    }
    registry.GamePlayBackground = backdrop;
    registry.backgroundMaterial = backdrop.material;
    for (int table = 0; table < GamePlayAssetsManager::OFFLINE_TABLE; ++table) {
        const auto& music = THEMED_MUSIC[static_cast<std::size_t>(table) % THEMED_MUSIC.size()];
        registry.gameplayMusicSlow.emplace_back(music[0]);
        registry.gameplayMusicFast.emplace_back(music[1]);
    }
    registry.gameplayMusicSlow.emplace_back(OFFLINE_MUSIC_SLOW);
    registry.gameplayMusicFast.emplace_back(OFFLINE_MUSIC_FAST);
    registry.gameplayBackgrounds =
        TablePictures(night, picture, TableBackgroundName(GamePlayAssetsManager::OFFLINE_TABLE, night));
}

void BuildTopBar(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    const glm::vec2 top{0.5f, 1};
    auto& name = Box(canvas, "TableName", top, top, NAME_SIZE, {0, -TOP_BAR_TOP});
    registry.tableName = Text(name, theme, Metrics::HeadingText, Palette::TextOnColour);

    auto& pot = Box(canvas, "TablePot", top, top, POT_SIZE, {0, -TOP_BAR_TOP - NAME_SIZE.y - Metrics::SmallGap / 2});
    Sliced(pot, theme.Sprite(ui::Kit::PillDark));
    Picture(Box(pot.node(), "Coin", {0, 0.5f}, {0, 0.5f}, glm::vec2(COIN_SIZE), {Metrics::SmallGap, 0}),
            theme.Sprite(ui::Kit::Coin));
    auto& amount = Box(pot.node(), "Amount", {0.5f, 0.5f}, {0.5f, 0.5f}, {POT_SIZE.x - 2 * COIN_SIZE, POT_SIZE.y});
    auto& amountText = Text(amount, theme, Metrics::SmallText, Palette::Gold);
    auto& counter = amount.node().AddComponent<ui::CounterText>();
    counter.field = amountText;
    registry.tablePot = counter;

    const glm::vec2 corner{1, 1};
    auto& sound =
        Box(canvas, "SoundButton", corner, corner, glm::vec2(SOUND_BUTTON), {-Metrics::ScreenMargin, -TOP_BAR_TOP});
    auto& face = Sliced(sound, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    face.SetRaycastTarget(true);
    auto& all = Fill(sound.node(), "SoundAll");
    IconLabel(all, theme, ui::Icon::Sound, ICON_TEXT, Palette::TextOnColour);
    auto& noMusic = Fill(sound.node(), "SoundNoMusic");
    IconLabel(noMusic, theme, ui::Icon::Sound, ICON_TEXT, Palette::TextMuted);
    IconLabel(Box(noMusic.node(), "NoMusicMark", {1, 0}, {1, 0}, glm::vec2(BADGE_TEXT)), theme, ui::Icon::Close,
              BADGE_TEXT, Palette::Gold);
    auto& mute = Fill(sound.node(), "SoundMute");
    IconLabel(mute, theme, ui::Icon::SoundOff, ICON_TEXT, Palette::TextOnColour);
    registry.soundIconAll = all.node();
    registry.soundIconNoMusic = noMusic.node();
    registry.soundMute = mute.node();
    auto& button = sound.node().AddComponent<engine::Button>();
    button.SetTargetImage(&face);
    GamePlayAssetsManager* owner = &registry;
    button.onClick.Connect([owner] { owner->onSoundClick(); }, registry);

    // The way out of the table (as the back key), and the connection's bars beside it.
    const glm::vec2 left{0, 1};
    auto& back = Box(canvas, "LeaveButton", left, left, glm::vec2(SOUND_BUTTON), {Metrics::ScreenMargin, -TOP_BAR_TOP});
    auto& backFace = Sliced(back, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    backFace.SetRaycastTarget(true);
    IconLabel(Fill(back.node(), "Icon"), theme, ui::Icon::Back, ICON_TEXT, Palette::TextOnColour);
    auto& leave = back.node().AddComponent<engine::Button>();
    leave.SetTargetImage(&backFace);
    engine::Node* scene = &registry.node();
    leave.onClick.Connect(
        [scene] {
            if (auto* listener = scene->GetComponent<GamePlayCommunicationProxy>()) listener->AbandonGame();
        },
        registry);
    auto& link = Box(canvas, "Connection", left, left, glm::vec2(SOUND_BUTTON),
                     {Metrics::ScreenMargin + SOUND_BUTTON + Metrics::Gap, -TOP_BAR_TOP});
    registry.connectionStatus = ui::layout::ConnectionStatusSign(link, theme);
}

}  // namespace

std::string_view TableBackgroundName(int table, bool night) {
    const int theme =
        table >= 0 && table != GamePlayAssetsManager::OFFLINE_TABLE ? table % static_cast<int>(THEMED_MUSIC.size()) : 0;
    if (theme == 0) return night ? ui::Kit::NightBackground : ui::Kit::DayBackground;
    return ui::Kit::ThemeBackgrounds[static_cast<std::size_t>(theme - 1)];
}

void BuildGamePlayScene(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                        bool withPackageListener) {
    auto& registry = scene.CreateRoot(GameSceneNames::REGISTRY).AddComponent<GamePlayAssetsManager>();
    BuildWorld(scene, theme, resources, registry);
    engine::Node& canvas = ScreenCanvas(scene, GameSceneNames::CANVAS);
    registry.canvas_ui = canvas;
    BuildTopBar(canvas, theme, registry);
    // The seats' cards, the local player's turn controls and the roll history with its button.
    const std::array<ui::PlayerAvatar*, GamePlayAssetsManager::SEATS> seats = ui::layout::SeatAvatars(canvas, theme);
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
        if (seats[seat]) registry.avatars[seat] = *seats[seat];
    BuildTurnControls(canvas, theme, registry, registry.uiControl);
    // The history drops under the pot, between the top bar and the seats' cards.
    DiceHistory& history = BuildDiceHistory(canvas, theme, resources, AUTO_MODE_TOP);
    BuildDiceHistoryButton(canvas, theme, history, {1, 1},
                           {-Metrics::ScreenMargin - SOUND_BUTTON - Metrics::Gap, -TOP_BAR_TOP});
    registry.diceHistory = history;
    registry.autoMode = BuildAutoModeIndicator(canvas, theme, {0, -AUTO_MODE_TOP});
    BuildWaitingForPlayers(canvas, theme, registry);
    BuildMicrophoneButton(canvas, theme, registry);
    // The chat button, the bubbles over the local pieces, the emotes panel and the received emotes.
    BuildTableTalk(canvas, theme, resources, registry);
    // The effects over the board and the canvas, and the achievement toast's template.
    BuildGameEffects(*scene.Find(GameSceneNames::WORLD), canvas, theme, resources, registry);
    const ui::Theme* toastTheme = &theme;
    registry.achievementTemplate = [toastTheme](engine::Node& parent) {
        return &BuildAchievementToast(parent, *toastTheme).node();
    };
    // The game's dialogs join the dialog queue of the run the first time a game scene loads.
    EnsureInGameDialogs(theme, resources);
    EnsureChatDialog(theme);
    TableTalkHooks::Install(registry.uiControl);
    InGameDialogHooks::Install(registry.uiControl);
    // The package listener that hands the host's or server's states to the board.
    if (withPackageListener) registry.node().AddComponent<GamePlayCommunicationProxy>();
}

}  // namespace gameplay::layout
