/*
 * Runs a room of the rules engine inside the scene and mirrors it on the board. Update takes
 * purchases on every frame and calls Tick about once a second; Tick advances the room, then checks
 * and shows the state if its counter moved. Decisions from the turn controls go straight into the
 * rules through Request, and their effect reaches the board at a later Tick. The local player's
 * slot index is shared with the rest of the client and follows the acting person.
 */
#include "gameplay/harness/state_tester.h"

#include <array>

#include "core/data/data_loader.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "gameplay/board/board.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "rules/domain.h"

namespace gameplay {

namespace {

using LudoBot::Ludo::GameType;
using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using LudoBot::Ludo::Domain::PowerUp;
using Status = LudoLogicCodes::RoomStatus;

constexpr const char* TAG = "StateTester";
constexpr std::array<engine::Key, 5> PURCHASE_KEYS = {engine::Key::F1, engine::Key::F2, engine::Key::F3,
                                                      engine::Key::F4, engine::Key::F5};
constexpr std::uint8_t ALL_RULES = 255;
constexpr std::uint16_t BUY_IN = 100;

const char* PowerUpLabel(int id) { return LudoBot::Ludo::Domain::PowerUpName(static_cast<PowerUp>(id)); }

}  // namespace

// Built on the first call and then shared by reference, so a caller that needs another setting
// changes a copy, as Tick does.
const LudoLogicConfiguration& StateTester::SharedConfiguration() {
    static const LudoLogicConfiguration shared = [] {
        LudoLogicConfiguration config;
        config.GameType = GameType::FREE_FOR_ALL_2_TO_WIN;
        config.BuyIn = BUY_IN;
        config.PlayerSlots = {PlayerType::ARMY_BOT, PlayerType::CONNECTED, PlayerType::ARMY_BOT, PlayerType::CONNECTED};
        config.rules = ALL_RULES;
        config.DebugPlayFromRecordedState = true;
        return config;
    }();
    return shared;
}

StateTester::GameState StateTester::PreparedState() {
    GameState state;
    state.GameType = GameType::FREE_FOR_ALL_2_TO_WIN;
    state.RoomStatus = Status::GAME_START;
    state.ActingPlayer = 0;
    state.FreshTurn = true;
    state.Counter = 1;
    state.Pieces.fill(LudoBot::Ludo::Domain::JAIL_POSITION);
    // Seat by seat: a piece on its start cell, pieces round the ring, one on the home path, one home.
    constexpr std::array<std::array<std::uint8_t, 4>, 4> positions = {{
        {4, 21, 52, 52},
        {0, 30, 49, 52},
        {9, 52, 52, 51},
        {15, 38, 52, 52},
    }};
    for (int seat = 0; seat < 4; ++seat) {
        for (int piece = 0; piece < 4; ++piece)
            state.Position(seat, piece) = positions[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
        state.Slot(seat, 0) = static_cast<int>(PowerUp::VipOption);
    }
    // The first index is the seat and the second the slot. Slot 0 of every seat was filled in the
    // loop above, so these use slots 1 and 2.
    state.Slot(1, 1) = static_cast<int>(PowerUp::Fireball);
    state.Slot(1, 2) = static_cast<int>(PowerUp::DieNumber);
    state.Slot(3, 1) = static_cast<int>(PowerUp::Teleport);
    state.Slot(3, 2) = static_cast<int>(PowerUp::Kamikaze);
    state.Slot(0, 1) = static_cast<int>(PowerUp::AllOnBoard);
    state.QuestionMarks = {7, 19, 31, 43};
    return state;
}

// The copy is built from the packed bytes alone, so a field lost in packing shows up as a
// difference if the comparison covers it. Tick ignores the result: a mismatch is logged and the
// room plays on.
bool StateTester::ValidateSerialization(const GameState& state) {
    const auto bytes = state.ToArray();
    const GameState copy{std::span<const std::uint8_t>(bytes)};
    if (copy.IsEqualTo(state)) return true;
    engine::Log::Error(TAG, "{0}", VALIDATION_ERROR);
    return false;
}

StateTester::StateTester(std::uint64_t seed) : ludoLogic(SharedConfiguration(), seed) {}

void StateTester::Start() {
    ludoLogic.LogEvent.Subscribe([](const std::string& line) { engine::Log::Info("LudoLogic", "{0}", line); });
    ludoLogic.DebugGetStartingPlayer = [] { return std::uint8_t{0}; };
    // The state is read when the rules ask for it, not when this is set, and the callbacks are in
    // place before StartGame runs.
    ludoLogic.DebugGetInitialState = [this]() -> std::optional<GameState> { return initialState; };
    if (GamePlayAssetsManager* owner = registry.get()) {
        // The sink is stored in the registry, which may outlive this component, so it holds a
        // handle and drops requests once the tester is gone.
        engine::Handle<StateTester> self(*this);
        owner->uiControl.requestSink = [self](LudoLogic::PlayerDecision decision, LudoLogic::PieceDecision piece,
                                              std::uint8_t extra) {
            if (StateTester* tester = self.get()) tester->Request(decision, piece, extra);
        };
    }
    second = 0;
    StartGame();
}

// Restores the recorded-state configuration, which Tick switches off after the set-up. A turn of
// -1 matches no seat, so the first fresh turn counts as a change; a counter of 0 differs from the
// prepared state's 1.
void StateTester::StartGame() {
    ludoLogic.SetConfig(SharedConfiguration());
    ludoLogic.StartGame();
    oldTurn = -1;
    oldCounter = 0;
}

void StateTester::Update(float dt) {
    BuyByKeys();
    BuyFromShop();
    second += dt;
    if (second < 1) return;
    // Subtracting keeps the remainder: 0.95 plus a frame of 0.1 leaves 0.05. After a long frame of
    // 3.5 seconds, 2.5 remain, and the following frames take one step each. The second is spent
    // even when the board is busy, so the next try comes a second later.
    second -= 1;
    if (!BoardAtRest()) return;
    Tick();
}

void StateTester::Tick() {
    const GameState& live = ludoLogic.GameState();
    std::string line = fmt::format("Processing state {0} acting player {1}", RoomStatusName(live.RoomStatus),
                                   static_cast<int>(live.ActingPlayer));
    engine::Log::Info(TAG, "{0}", line);
    if (live.AllowBuyPowerUp[KEYS_SEAT] != 0)
        Report(
            "Human you can buy one of these powerups: F1-AllOnBoard F2-Fireball F3-DieNumber F4-Teleport "
            "F5-Kamikaze");

    // Read before the step, because the step itself can move the room out of its set-up.
    const bool settingUp = live.RoomStatus == Status::GAME_START;
    ludoLogic.processNewSecond();
    // The set-up took the prepared state as a recorded one; from here the persons play live.
    if (settingUp && ludoLogic.CurrentRoomStatus() != Status::GAME_START) {
        LudoLogicConfiguration playing = SharedConfiguration();
        playing.DebugPlayFromRecordedState = false;
        ludoLogic.SetConfig(playing);
    }

    const GameState& now = ludoLogic.GameState();
    const int acting = now.ActingPlayer;
    // Bots' turns are recorded too, so a person who acts again after a bot counts as a change.
    // During a bot's turn the slot index stays with the last person.
    if (acting != oldTurn && now.RoomStatus == Status::FRESH_TURN_DECISION) {
        oldTurn = acting;
        // Both persons play on this one screen: the acting one is the local player.
        if (ludoLogic.GetPlayerType(acting) == PlayerType::CONNECTED)
            core::DataLoader::player().SlotIndex = static_cast<std::uint8_t>(acting);
    }
    // An unchanged counter means nothing new to show, so the board and the status line are left
    // alone.
    if (now.Counter != oldCounter) {
        ValidateSerialization(now);
        if (Board* shown = board.get()) shown->SetState(now);
        oldCounter = now.Counter;
        if (status) status->SetText(fmt::format("{0} acting player {1}", RoomStatusName(now.RoomStatus), acting));
    }
}

// The decision is applied to whichever seat is acting. During a bot's turn it is dropped silently;
// one that the rules refuse is logged as a warning.
void StateTester::Request(LudoLogic::PlayerDecision decision, LudoLogic::PieceDecision piece, std::uint8_t extra) {
    const int acting = ludoLogic.GameState().ActingPlayer;
    if (ludoLogic.IsBotPlayer(acting)) return;
    if (!ludoLogic.ProcessPlayerDecision(acting, decision, piece, extra))
        engine::Log::Warning(TAG, "seat {0} cannot {1} now", acting, PlayerDecisionName(decision));
}

void StateTester::BuyByKeys() {
    if (ludoLogic.GameState().AllowBuyPowerUp[KEYS_SEAT] == 0) return;
    const engine::Input& input = engine::Input::Current();
    for (std::size_t key = 0; key < PURCHASE_KEYS.size(); ++key) {
        if (!input.GetKeyUp(PURCHASE_KEYS[key])) continue;
        // F3 has index 2, so its id is 7 + 2 + 1 = 10.
        const int id = FIRST_KEY_POWERUP + static_cast<int>(key) + 1;
        if (ludoLogic.BuyPowerUp(KEYS_SEAT, id))
            Report(fmt::format("Human bought powerup {0}.", PowerUpLabel(id)));
        else
            Report(fmt::format("Cannot buy powerup {0}.", PowerUpLabel(id)));
    }
}

// The shop offers the local seat's owed purchases, so it buys for the local seat.
void StateTester::BuyFromShop() {
    GamePlayAssetsManager* owner = registry.get();
    if (!owner || owner->uiControl.buySelectedPowerUp == -1) return;
    const int id = owner->uiControl.buySelectedPowerUp;
    // Cleared before the purchase is tried, so one selection makes one attempt even if it is
    // refused; -1 means nothing is selected.
    owner->uiControl.buySelectedPowerUp = -1;
    const int seat = core::DataLoader::player().SlotIndex;
    if (ludoLogic.BuyPowerUp(seat, id))
        Report(fmt::format("Human bought powerup {0}.", PowerUpLabel(id)));
    else
        Report(fmt::format("Cannot buy powerup {0}.", PowerUpLabel(id)));
}

// Without a board there is nothing to wait for, so the room runs on.
bool StateTester::BoardAtRest() const {
    const Board* shown = board.get();
    return !shown || (shown->AreAllPiecesPositionsInSynch() && shown->HowManyLudoPiecesMoving() == 0 &&
                      !shown->IsThereAnyPowerUpAnimationHappening());
}

void StateTester::Report(std::string_view line) {
    engine::Log::Info(TAG, "{0}", line);
    if (status) status->SetText(std::string(line));
}

}  // namespace gameplay
