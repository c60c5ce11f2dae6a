/*
 * Runs the whole game inside the test process and plays it by injected touches and keys, on a
 * clock that moves only when a frame is stepped. Start-up resets the process-wide state, installs
 * the settings and seed, builds the loop and steps it towards the main menu. From then on Step
 * drives a frame: time first, then the network client's turns unless it has threads of its own,
 * then the scenes. What can be tapped is worked out from the live node tree by casting the same
 * rays a touch would, so a found target is one that a tap reaches. Log lines arrive through a
 * listener, possibly from other threads, and are kept under a lock for the test to read.
 */
#include "e2e/support/game.h"

#include <cxxabi.h>

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <typeinfo>

#include "app/scenes/scene_list.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/prefs/game_configuration.h"
#include "core/services/service_links.h"
#include "core/sound/sound_output.h"
#include "core/startup/app_systems.h"
#include "core/startup/loading.h"
#include "e2e/support/standin_process.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/number_format.h"
#include "engine/platform_temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/text/font_face.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_raycast.h"
#include "gameplay/board/board.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/hud/ui_popwer_up_button.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "net/client/service_server_link.h"
#include "net/client/tcp_client.h"
#include "net/http/http_manager.h"
#include "net/support/net_settings.h"
#include "support/hidden_window.h"
#include "ui/dialogs/popups.h"
#include "ui/dice/die_view.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/theme/palette.h"
#include "ui/widgets/ui_option_button.h"

namespace e2e {

namespace {

// One sixtieth of a second. With MAX_SPEED_UP at 6, a frame of a game with client threads takes at
// least 16,666,667 / 6 ns, about 2.8 ms of real time.
constexpr auto FRAME = std::chrono::nanoseconds(16'666'667);
// With the client's own threads against a server in real time, the stepped clock runs at most this many times
// as fast as the wall clock: the link's silence limits (a ping after 5 s, a drop after 10 s without a word) are
// read on the stepped clock, and a loaded machine's server must still be able to answer within them.
constexpr int MAX_SPEED_UP = 6;
// StartUp sets the time zone to UTC, so the local time is noon as well, whatever the machine's own
// zone.
constexpr auto NOON = engine::Clock::CalendarTime(std::chrono::seconds(1704110400));  // 2024-01-01 12:00 UTC
// Ten seconds of the stepped clock, as an upper bound: the wait ends as soon as the main menu is
// the active scene.
constexpr int START_UP_FRAMES = 600;
// The box is nominal: a tap goes to the point at its centre, which the ray test has confirmed.
constexpr float DIE_BOX = 40;  // the tappable box drawn around the die's point, pixels
constexpr float VISIBLE_ALPHA = 0.02f;
// Half a second of stepped time. It bounds the wait for the touch lock, so a tap or drag cannot
// hang on it.
constexpr int TOUCH_LOCK_FRAMES = 30;
constexpr std::size_t RECENT_LINES = 40;
// How often the labels are searched for a text key shown in place of its text (only once a lookup has missed).
constexpr std::int64_t SHOWN_KEY_CHECK_FRAMES = 10;
constexpr std::string_view GAME_SETTINGS = "video_app_key=fedcba9876543210fedcba9876543210fedcba9876543210\n";

// Whether `component` takes taps, and whether it would act on one now.
bool TakesTaps(engine::Component& component, bool& interactable) {
    if (!component.isActiveAndEnabled()) return false;
    if (auto* button = dynamic_cast<engine::Button*>(&component)) {
        interactable = button->interactable();
        return true;
    }
    // Cases with a state of their own come before the general one below, which would report any
    // pointer handler as ready to act.
    if (auto* powerUp = dynamic_cast<gameplay::UIPopwerUpButton*>(&component)) {
        interactable = !powerUp->disabled;
        return true;
    }
    // Set even when the answer turns out to be false, so callers may read it only after a true
    // result.
    interactable = true;
    return dynamic_cast<engine::PointerHandler*>(&component) != nullptr;
}

// The node that a tap on `node` reaches, as the event system finds it: the nearest at or above it with a
// live pointer handler.
const engine::Node* Receiver(const engine::Node* node) {
    // A ray often hits a picture or caption inside a button, and the climb leads from there to the
    // button. Whether the button is interactable is not asked: one that is switched off but
    // enabled still receives the tap and keeps it from the nodes above.
    for (; node != nullptr; node = node->parent())
        for (engine::Component* component : node->Components())
            if (component->isActiveAndEnabled() && dynamic_cast<engine::PointerHandler*>(component)) return node;
    return nullptr;
}

// Keeps fully faded interface out of the list. The comparison is strict, so an alpha of exactly
// 0.02 does not count as visible. Only the graphic's own colour is read.
bool ShowsSomething(const engine::Node& node) {
    for (const engine::Graphic* graphic : node.GetComponentsInChildren<engine::Graphic>())
        if (graphic->isActiveAndEnabled() && graphic->color().a > VISIBLE_ALPHA) return true;
    return false;
}

// Spans of 0 to 100 and 90 to 200 share 90 to 100, a width of 10. Boxes that do not meet give a
// negative width or height, so the one test drops them together with slivers thinner than a pixel.
std::optional<engine::UiRect> Intersect(const engine::UiRect& a, const engine::UiRect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    if (right - x < 1 || top - y < 1) return std::nullopt;
    return engine::UiRect{x, y, right - x, top - y};
}

// The node's box on screen, clipped by the screen and every mask above it; none when nothing is left.
std::optional<engine::UiRect> ShownBox(engine::Node& node, const engine::UiRect& screen) {
    // Masks are looked for from the parent upwards, so a mask on the node itself does not clip it.
    // The loop stops once nothing is left, which also keeps the dereference of the box valid.
    std::optional<engine::UiRect> box = Intersect(engine::RectTransform::Of(node).WorldBounds(), screen);
    for (engine::Node* above = node.parent(); box && above != nullptr; above = above->parent())
        if (const auto* mask = above->GetComponent<engine::RectMask>(); mask && mask->isActiveAndEnabled())
            box = Intersect(*box, engine::RectTransform::Of(*above).WorldBounds());
    return box;
}

// Drops the pictograms of the icon font (the private use area) from a text.
std::string WithoutPictograms(std::string_view text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence. Stepping by whole sequences keeps
        // the loop from taking a continuation byte of well-formed text for a lead.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The private use area, U+E000 to U+F8FF, is encoded as EE 80 80 to EF A3 BF. So EF A3 BF
        // is dropped, while EF A4 80, which is U+F900, is kept. The size check comes before the
        // second byte is read.
        const bool privateUse = length == 3 && i + 2 < text.size() && (lead == 0xEE || lead == 0xEF) &&
                                !(lead == 0xEF && static_cast<unsigned char>(text[i + 1]) >= 0xA4);
        if (!privateUse) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

std::string TextsOf(const engine::Node& node) {
    std::string texts;
    for (const engine::Label* label : node.GetComponentsInChildren<engine::Label>()) {
        if (!label->isActiveAndEnabled()) continue;
        const std::string shown = WithoutPictograms(label->text());
        // A label that held nothing but pictograms is empty by now, and is skipped here like one
        // of spaces.
        if (shown.find_first_not_of(' ') == std::string::npos) continue;
        // The test is for a substring of all that was gathered so far, so order matters: "100"
        // followed by "10" gives "100", but "10" followed by "100" gives "10 | 100".
        if (texts.find(shown) != std::string::npos) continue;  // a text shadow repeats its caption
        if (!texts.empty()) texts += " | ";
        texts += shown;
    }
    return texts;
}

// The chain is gathered from the node up and joined from the root down. Tests look for pieces of
// this path, such as "Card0/Play", so renaming a node in the game can break a lookup.
std::string PathOf(const engine::Node& node) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* at = &node; at != nullptr; at = at->parent()) chain.push_back(at);
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (!path.empty()) path += '/';
        path += (*at)->name();
    }
    return path;
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The buffer comes from malloc and belongs to the caller, hence the free below. If demangling
    // fails the raw type name is used, and freeing the null pointer does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    // Only the part after the last "::" is kept, so tests can compare with a bare class name such
    // as "PopupYouWon".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void Collect(engine::Node& node, const std::vector<engine::Canvas*>& canvases, const engine::UiRect& screen,
             std::vector<Tappable>& found) {
    // An inactive node hides everything below it, so the whole subtree is left out, and so is one
    // about to be destroyed.
    if (!node.activeSelf() || node.IsDestroyPending()) return;
    bool takesTaps = false, interactable = false;
    for (engine::Component* component : node.Components()) {
        bool acts = false;
        if (TakesTaps(*component, acts)) {
            takesTaps = true;
            interactable = interactable || acts;
        }
    }
    // The cheap checks run first, since each point tried below costs a ray through all the
    // canvases.
    if (takesTaps && interactable && ShowsSomething(node)) {
        if (const auto box = ShownBox(node, screen)) {
            // The centre first, then a grid over the box: the first point where the tap reaches this node.
            std::vector<glm::vec2> points{box->center()};
            // The centre may lie under another node or under a child with a handler of its own.
            // For a box at x 100 and 200 wide, the columns tried are 150, 200 and 250.
            for (float fx : {0.25f, 0.5f, 0.75f})
                for (float fy : {0.25f, 0.5f, 0.75f})
                    points.emplace_back(box->x + fx * box->width, box->y + fy * box->height);
            for (const glm::vec2 point : points) {
                const engine::UiHit hit = engine::RaycastUi(canvases, point);
                // A node whose points all lead elsewhere, such as a button behind a dialog, is not
                // listed at all.
                if (!hit || Receiver(hit.node) != &node) continue;
                found.push_back({Tappable::Kind::Interface, PathOf(node), TextsOf(node), *box, point});
                break;
            }
        }
    }
    // The children are visited even when this node was not listed, because a plain container may
    // hold buttons. Parents therefore come before their children in the result.
    for (engine::Node* child : node.Children()) Collect(*child, canvases, screen, found);
}

// The local seat's die, where a tap on its turn arrows reaches it through the camera's ray.
void CollectDice(std::vector<Tappable>& found, const engine::UiRect& screen) {
    gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    // Without a registry, a board or a camera there are no dice to look for.
    if (registry == nullptr || !registry->board || !registry->mainCamera) return;
    const engine::Camera& camera = *registry->mainCamera;
    const int layer = engine::Layers::NameToLayer(gameplay::CurrentTurnUIControl::DIE_TURN_INDICATOR_LAYER);
    const std::uint32_t mask = engine::Layers::Mask(layer);
    for (int seat = 0; seat < gameplay::Board::SEATS; ++seat) {
        const ui::DieView* die = registry->board->dice[static_cast<std::size_t>(seat)].get();
        engine::Node* arrows = die ? die->GetTurnIndicator() : nullptr;
        // A die is offered only while its turn arrows are up, which is how PlayUntil knows when it
        // can roll.
        if (!die || !arrows || !die->IsShowingTurnVisible() || !arrows->ActiveInHierarchy()) continue;
        for (const engine::BoxCollider* collider : arrows->GetComponentsInChildren<engine::BoxCollider>()) {
            if (!collider->isActiveAndEnabled() || collider->node().layer() != layer) continue;
            // The collider's centre is in its node's own space. The fourth component of 1 makes
            // the matrix apply the node's position as well as its rotation and scale.
            const glm::vec3 world =
                glm::vec3(collider->node().transform().WorldMatrix() * glm::vec4(collider->center, 1.0f));
            const glm::vec3 onScreen = camera.WorldToScreenPoint(world);
            const glm::vec2 point{onScreen.x, onScreen.y};
            // A point behind the camera has no place on screen, and one under the interface would
            // give its tap to the interface instead of the die.
            if (onScreen.z <= 0 || !screen.Contains(point) || engine::EventSystem::IsPointerOverUi(point)) continue;
            const auto hit = engine::Physics::Raycast(camera.ScreenPointToRay(point),
                                                      gameplay::CurrentTurnUIControl::DIE_RAY_LENGTH, mask);
            // The nearest collider on the layer may belong to another die. The hit counts only
            // when the parent of the struck node carries this very die.
            if (!hit || !hit->node || !hit->node->parent() || hit->node->parent()->GetComponent<ui::DieView>() != die)
                continue;
            const engine::UiRect box{point.x - DIE_BOX / 2, point.y - DIE_BOX / 2, DIE_BOX, DIE_BOX};
            found.push_back({Tappable::Kind::Die, "Die" + std::to_string(seat), "", box, point});
            // One reachable collider is enough, so a die is listed at most once.
            break;
        }
    }
}

// Waits, in real time, for the form posts under way (the start-up request above all) to come back, each no
// longer than its own timeout. On the stepped clock a reply would otherwise land on whichever frame the
// machine's load lets it: before the menu starts or after, with or without the "connecting" notice over it,
// and the scripted player's choices, drawn from what is on screen, would part from their seed.
void AwaitWebReplies(net::AppConnection& owner) {
    if (!owner.httpManager) return;
    // One deadline covers the whole call, however many posts are out. A reply still missing by
    // then is left to come later and the frame goes on.
    const auto deadline = std::chrono::steady_clock::now() + net::HttpRequestBase::TIMEOUT + std::chrono::seconds(1);
    for (const std::unique_ptr<net::HttpRequestBase>& request : owner.httpManager->slots) {
        if (!request) continue;
        for (const engine::WebRequest& post : request->www)
            while (!post.IsDone() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// The result is a view into the name, so it must not outlive this object. The cut is made on a
// string_view because substr on the string itself would return a temporary.
std::string_view Tappable::leaf() const {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

// The needle may be part of the path or of the shown text, and case counts. "Play" also matches a
// path ending in "PlayButton", so a longer piece of the path is better where several nodes could
// fit.
bool Tappable::Matches(std::string_view needle) const {
    return leaf() == needle || name.find(needle) != std::string::npos ||
           (!needle.empty() && text.find(needle) != std::string::npos);
}

// Members are destroyed in reverse order, and the order here relies on it: the scoped clock goes
// before the clock it refers to, and the log listener goes last, so lines written while the others
// are torn down are still taken.
struct Game::Parts {
    engine::Connection logListener;
    TempFolder data;
    engine::ManualClock clock{NOON};
    engine::ScopedClock useClock{clock};
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    app::SceneContext context;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Loop> loop;
    // Coin claims and nicknames of the phone services go through the connection owner, as in the game.
    net::ServiceServerLink serverLink;
    // Set once the loading scene has had its first step. Until then Step gives the client no
    // turns, and the state queries do not ask for the connection owner.
    bool started = false;
};

Game::Game(Options options) : _options(std::move(options)), _parts(std::make_unique<Parts>()) { StartUp(); }

Game::~Game() {
    afterFrame = nullptr;
    // The loop goes first, while the theme and resources that its scenes were handed still exist.
    // The links are uninstalled before the parts are freed, because the installed server link is
    // one of those parts.
    _parts->loop.reset();
    core::ServiceLinks::Install(static_cast<core::ServerLink*>(nullptr));
    core::SoundOutput::Install(nullptr);
    core::AppSystems::ResetForTests();
    core::LocalizationManager::Reset();
    // An offline seed that no game has used must not carry over into the next test.
    ui::MainMenuCommunicationProxy::nextOfflineSeed.reset();
    _parts.reset();
    engine::Log::RestoreSink();
}

void Game::StartUp() {
    Parts& parts = *_parts;
    // Any value of the variable, even an empty one, keeps the log printed.
    if (!std::getenv("LUDO_E2E_LOG")) engine::Log::SilenceSink();
    // Connected ahead of the rest, so errors raised during start-up are also there for Errors to
    // return.
    parts.logListener = engine::Log::Listeners().Connect(
        [this](const engine::LogLine& line) { TakeLine(static_cast<int>(line.level), line.source, line.text); });
    setenv("TZ", "UTC", 1);
    tzset();

    // A fresh run: settings of the tests' own, an empty data folder and the process-wide registries reset.
    test_support::UseNetTestSettings();
    {
        core::Settings settings = core::Settings::Current();
        // What the game's own settings hold beyond the protocol's, with values of the tests' own.
        settings.Overlay(core::Settings::FromText(GAME_SETTINGS, "e2e game settings"));
        settings.Overlay(core::Settings::FromText(SHARED_SETTINGS, "e2e settings shared with the server"));
        if (!_options.settings.empty()) settings.Overlay(core::Settings::FromText(_options.settings, "e2e settings"));
        core::Settings::SetCurrent(std::move(settings));
    }
    // Without a folder in the options the data goes to this game's own temporary one. A given
    // folder is used as it stands, with whatever an earlier run stored there.
    core::AppStorage::Open(engine::DataFolder(_options.dataFolder.empty() ? parts.data.path() : _options.dataFolder),
                           engine::Resources(LUDO_SHARE_DIR));
    core::DataLoader::Reset();
    core::GameConfiguration::ResetForNewRun();
    engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
    core::AppSystems::ResetForTests();
    core::LocalizationManager::Reset();
    core::Loading::loadSceneName.clear();
    core::Loading::game_started = false;
    core::SoundOutput::Install(nullptr);
    core::ServiceLinks::Install(&parts.serverLink);
    ui::UIOptionButton::ResetTouch();
    gameplay::LudoLetterBubble::selected = LudoLogicCodes::PieceDecision::NONE;
    gameplay::BadgeLetter::onlyOneBadge.reset();
    gameplay::BadgeLetter::onlyOneBadgeCounter = 0;
    net::KelmTCPClient::ClearPendingPurchasesForTests();
    // The same seed goes to the next offline game and to the default random generator, so both are
    // fixed by the one option.
    ui::MainMenuCommunicationProxy::nextOfflineSeed = _options.seed;
    engine::Random::SeedDefault(_options.seed);

    parts.theme = ui::Theme::Load(core::AppStorage::Resources(), parts.fonts);
    // Returning here leaves no loop. The stepping, input and screen methods test for that and do
    // nothing or return an empty result, and the error stays in the log.
    if (!parts.theme) {
        engine::Log::Error("e2e", "the baked kit cannot be read under {0}", LUDO_SHARE_DIR);
        return;
    }
    parts.context.resources = &core::AppStorage::Resources();
    parts.context.theme = parts.theme.get();
    if (auto art = parts.context.resources->Find(ui::Kit::LoadingAtlas, {""}))
        parts.context.loadingArt = engine::SpriteAtlas::Load(*art);

    int width = _options.width, height = _options.height;
    if (_options.window) {
        // The last argument keeps a video driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        test_support::HiddenWindow opened = test_support::OpenHiddenWindow(width, height);
        if (opened) {
            parts.window = std::move(opened.window);
            parts.renderer = std::move(opened.renderer);
            parts.renderer->clearColor = ui::Palette::Ink;
            // The drawable can differ in size from the window asked for, and touches and layout
            // must use the size that is really drawn.
            width = parts.window->drawableWidth();
            height = parts.window->drawableHeight();
        } else {
            // The run goes on at the requested size without a renderer, and Screenshot then
            // returns false.
            engine::Log::Warning("e2e", "no window: {0}", opened.why);
        }
    }

    parts.loop = std::make_unique<engine::Loop>();
    // The size is given before a scene is loaded, so the first one already wakes with a real
    // screen.
    parts.loop->input().InjectScreen(width, height, 0);
    app::RegisterScenes(parts.loop->scenes(), parts.context);
    parts.loop->scenes().LoadScene(app::SceneNames::LOADING);
    parts.loop->Step();  // the loading scene wakes: the connection owner exists from here on
    if (net::AppConnection* owner = net::AppConnection::instance())
        owner->clientThreads =
            _options.clientThreads ? net::KelmTCPClient::Threads::Always : net::KelmTCPClient::Threads::Stepped;
    parts.started = true;
    StepUntil([this] { return ActiveSceneName() == app::SceneNames::MAIN_MENU; }, START_UP_FRAMES);
    Step();  // the menu's first step: its components start
    if (!_options.language.empty()) {
        core::LocalizationManager::instance().load(_options.language);
        Step();
    }
}

void Game::TakeLine(int level, std::string_view source, std::string_view text) {
    std::string line = fmt::format("[{0}] {1}", source, engine::Log::StripTags(text));
    std::lock_guard lock(_logLock);
    _recentLines.push_back(line);
    if (_recentLines.size() > RECENT_LINES) _recentLines.pop_front();
    // Info lines stay only among the recent ones. Errors go to their own list and every other
    // level goes to the warnings.
    if (level == static_cast<int>(engine::LogLevel::Info)) return;
    (level == static_cast<int>(engine::LogLevel::Error) ? _errors : _warnings).push_back(std::move(line));
}

void Game::Step(int frames) {
    Parts& parts = *_parts;
    if (!parts.loop) return;
    for (int i = 0; i < frames; ++i) {
        if (_options.clientThreads) {
            const auto now = std::chrono::steady_clock::now();
            if (now < _earliestFrame) std::this_thread::sleep_until(_earliestFrame);
            // The next frame is due one share after the later of the plan and the present. With a
            // share of 2.8 ms, a frame due at 8 ms but begun at 10 ms puts the next at 12.8 ms, so
            // time lost to a slow frame is not made up by a burst of fast ones.
            _earliestFrame = std::max(_earliestFrame, now) + FRAME / MAX_SPEED_UP;
        }
        // Time moves first, so the client's turns and the scenes of this frame read the same new
        // time.
        parts.clock.Advance(FRAME);
        if (parts.started && !_options.clientThreads) {
            if (net::AppConnection* owner = net::AppConnection::instance()) {
                // Repeated on each frame, so it holds for whichever owner is current.
                owner->clientThreads = net::KelmTCPClient::Threads::Stepped;
                AwaitWebReplies(*owner);
                // The copied pointer keeps the client alive through both turns, even if the first
                // makes the owner let go of it.
                if (const std::shared_ptr<net::KelmTCPClient> client = owner->tcp_client) {
                    client->TimerTurn();
                    client->ReaderTurn();
                }
            }
        }
        parts.loop->Step();
        ++_frames;
        if (_frames % SHOWN_KEY_CHECK_FRAMES == 0) CheckShownKeys();
        // Called last, with the frame complete and counted. A hook that steps the game itself
        // would come back here and be called again.
        if (afterFrame) afterFrame();
    }
}

void Game::CheckShownKeys() {
    const auto& missing = core::LocalizationManager::instance().MissingKeys();
    if (missing.empty() || !_parts->loop) return;
    for (engine::Canvas* canvas : engine::CanvasesInDrawOrder(_parts->loop->scenes()))
        for (const engine::Label* label : canvas->node().GetComponentsInChildren<engine::Label>()) {
            if (!label->isActiveAndEnabled()) continue;
            for (const std::string& key : missing) {
                if (!core::LocalizationManager::IsKeyShaped(key) || _shownKeys.contains(key) ||
                    label->text().find(key) == std::string::npos)
                    continue;
                // Each key is reported once per game, at the first label found with it. The error
                // passes through the log listener, so it turns up in Errors.
                _shownKeys.insert(key);
                engine::Log::Error("e2e", "the key [{0}] is shown in place of its text at {1}", key,
                                   PathOf(label->node()));
            }
        }
}

bool Game::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is checked before each step and once more after the last. If it already holds
    // no frame passes, and a limit of 0 just asks once.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Step();
    }
    return done();
}

std::vector<Tappable> Game::OnScreen() const {
    std::vector<Tappable> found;
    if (!_parts->loop) return found;
    const glm::ivec2 size = ScreenSize();
    const engine::UiRect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const std::vector<engine::Canvas*> canvases = engine::CanvasesInDrawOrder(_parts->loop->scenes());
    // All the canvases go along with each one, because a node can be covered by something on
    // another canvas. The points hold for the current frame only.
    for (engine::Canvas* canvas : canvases) Collect(canvas->node(), canvases, screen, found);
    CollectDice(found, screen);
    return found;
}

std::optional<Tappable> Game::Find(std::string_view needle) const {
    // The first match wins, in the order of OnScreen: canvases in draw order, parents before
    // children, and dice last.
    for (Tappable& tappable : OnScreen())
        if (tappable.Matches(needle)) return std::move(tappable);
    return std::nullopt;
}

std::string Game::DescribeScreen() const {
    std::string lines = fmt::format("scene {0}, dialog {1}, frame {2}\n", ActiveSceneName(),
                                    DialogShown().empty() ? "none" : DialogShown(), _frames);
    for (const Tappable& tappable : OnScreen())
        lines += fmt::format("  {0} \"{1}\" at ({2:.0f}, {3:.0f})\n", tappable.name, tappable.text, tappable.point.x,
                             tappable.point.y);
    return lines;
}

std::string Game::DescribeState() const {
    std::string text;
    if (gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance()) {
        const gameplay::CurrentTurnUIControl& controls = registry->uiControl;
        text += fmt::format(
            "controls: state {0} seat {1} counter {2}, local seat {3}, view {4}, decision sent {5}, power-up {6}, "
            "turn {7}, delays {8:.2f}/{9:.2f}/{10:.2f}\n",
            RoomStatusName(controls.state.RoomStatus), controls.state.ActingPlayer, controls.state.Counter, LocalSeat(),
            RoomStatusName(controls.processView), controls.decisionSent, static_cast<int>(controls.powerupDecision),
            controls.turn, controls.freshTurnDelay, controls.repeatTurnDelay, controls.movePieceDelay);
        if (const gameplay::Board* board = registry->board.get()) {
            text += fmt::format("board: state {0} counter {1}, moving {2}, in synch {3}\n",
                                RoomStatusName(board->state.RoomStatus), board->state.Counter,
                                board->HowManyLudoPiecesMoving(), board->AreAllPiecesPositionsInSynch());
            for (int seat = 0; seat < gameplay::Board::SEATS; ++seat)
                if (const ui::DieView* die = board->dice[static_cast<std::size_t>(seat)].get())
                    text += fmt::format("die {0}: arrows {1}, animating {2}\n", seat, die->IsShowingTurnVisible(),
                                        die->IsAnimating());
        }
    }
    net::AppConnection* owner = _parts->started ? net::AppConnection::instance() : nullptr;
    if (owner && owner->tcp_client)
        text += fmt::format("client: board reported idle {0}\n", owner->tcp_client->clientAnimationCompleted.load());
    // Locked only now, since the calls above may log and TakeLine takes the same lock.
    std::lock_guard lock(_logLock);
    text += "last log lines:\n";
    for (const std::string& line : _recentLines) text += "  " + line + "\n";
    return text;
}

// The point is used as it was found, so the target should come from a fresh look at the screen,
// before anything has moved.
void Game::Tap(const Tappable& target) { TapAt(target.point); }

void Game::TapAt(glm::vec2 screen) {
    if (!_parts->loop) return;
    // A person's taps come no closer together than the buttons' touch lock, which refuses a second click
    // within it: the tap waits for the lock to pass, as a finger would.
    StepUntil([] { return !ui::UIOptionButton::TouchInUse(); }, TOUCH_LOCK_FRAMES);
    engine::Input& input = _parts->loop->input();
    // Press and release get a frame each, so the game sees the finger down before it sees it
    // lifted.
    input.InjectTouchDown(0, screen);
    Step();
    input.InjectTouchUp(0, screen);
    Step();
}

void Game::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    if (!_parts->loop) return;
    StepUntil([] { return !ui::UIOptionButton::TouchInUse(); }, TOUCH_LOCK_FRAMES);
    engine::Input& input = _parts->loop->input();
    input.InjectTouchDown(0, from);
    Step();
    // With 4 frames the finger moves to 1/4, 2/4, 3/4 and the end, so the last move already lies
    // on the target. With 0 frames the loop, and its division, is skipped and only the release
    // lands there.
    for (int i = 1; i <= frames; ++i) {
        input.InjectTouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    input.InjectTouchUp(0, to);
    Step();
}

void Game::PressKey(engine::Key key) {
    if (!_parts->loop) return;
    engine::Input& input = _parts->loop->input();
    input.InjectKeyDown(key);
    Step();
    input.InjectKeyUp(key);
    Step();
}

void Game::Resize(int width, int height) {
    Parts& parts = *_parts;
    if (!parts.loop) return;
    if (parts.window) {
        SDL_SetWindowSize(parts.window->sdlWindow(), width, height);
        // The injected size is read back from the window, whose drawable may not be exactly what
        // was asked for.
        width = parts.window->drawableWidth();
        height = parts.window->drawableHeight();
    }
    parts.loop->input().InjectScreen(width, height, 0);
    Step();
}

glm::ivec2 Game::ScreenSize() const {
    if (!_parts->loop) return {0, 0};
    const engine::Input& input = _parts->loop->input();
    return {input.ScreenWidth(), input.ScreenHeight()};
}

std::string Game::ActiveSceneName() const {
    return _parts->loop ? _parts->loop->scenes().ActiveScene().name() : std::string();
}

std::string Game::DialogShown() const {
    ui::Popups* queue = ui::Popups::instance();
    const ui::BasePopup* shown = queue ? queue->ShownPopup() : nullptr;
    // The typeid of the dereferenced pointer names the dialog's actual class rather than the base
    // popup.
    return shown ? ClassName(typeid(*shown)) : std::string();
}

bool Game::Screenshot(const std::filesystem::path& path) {
    Parts& parts = *_parts;
    if (!parts.renderer || !parts.loop) return false;
    // Draws the scenes as they stand without stepping them, so taking a picture does not change
    // the course of the game.
    parts.renderer->Draw(parts.loop->scenes());
    return parts.renderer->SavePng(path);
}

std::vector<std::string> Game::Errors() const {
    // Returns a copy made under the lock, since a client thread may be adding a line at the same
    // time.
    std::lock_guard lock(_logLock);
    return _errors;
}

std::vector<std::string> Game::Warnings() const {
    std::lock_guard lock(_logLock);
    return _warnings;
}

void Game::ClearLog() {
    std::lock_guard lock(_logLock);
    // The recent lines and the keys already reported are kept, so a key shown before the clearing
    // is not reported again after it.
    _errors.clear();
    _warnings.clear();
}

std::optional<LudoBot::Ludo::GameState> Game::HostState() const {
    net::AppConnection* owner = _parts->started ? net::AppConnection::instance() : nullptr;
    // There is a state to return only while the client has a virtual host plugged in; a game on a
    // server gives none.
    if (!owner || !owner->tcp_client || !owner->tcp_client->IsVirtualHostPlugged()) return std::nullopt;
    return owner->tcp_client->GetVirtualHostGameState();
}

std::optional<LudoBot::Ludo::LudoLogicConfiguration> Game::HostConfiguration() const {
    net::AppConnection* owner = _parts->started ? net::AppConnection::instance() : nullptr;
    if (!owner || !owner->tcp_client || !owner->tcp_client->IsVirtualHostPlugged()) return std::nullopt;
    return owner->tcp_client->GetVirtualHostConfiguration();
}

std::optional<ShownBoard> Game::Board() const {
    gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    const gameplay::Board* board = registry ? registry->board.get() : nullptr;
    if (board == nullptr) return std::nullopt;
    ShownBoard shown;
    shown.state = board->state;
    shown.atRest = board->AreAllPiecesPositionsInSynch() && board->HowManyLudoPiecesMoving() == 0;
    for (std::size_t i = 0; i < board->ludos.size(); ++i) {
        const gameplay::KavrexCharacter* piece = board->ludos[i].get();
        if (piece == nullptr) {
            // A missing piece means the board is not settled, and its step keeps the default
            // value.
            shown.atRest = false;
            continue;
        }
        shown.steps[i] = piece->local_step;
        // A piece can be in its place and still be flashing or on its way to jail, so both must be
        // over before the board counts as at rest.
        shown.atRest = shown.atRest && !piece->IsFlashing() && !piece->IsTeleportingToJail();
    }
    return shown;
}

int Game::LocalSeat() { return gameplay::CurrentTurnUIControl::LocalSeat(); }

// Valid only after a start-up that got as far as making the loop, and only for as long as this
// game lives.
engine::Loop& Game::loop() const { return *_parts->loop; }

}  // namespace e2e
