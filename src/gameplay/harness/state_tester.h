#pragma once
// The rules-engine harness of the game board: a room of the rules runs right here, without a host or a
// network, and every state it reaches is checked through its 42-byte form and shown on the board. Seats 0 and
// 2 are army bots; seats 1 and 3 are persons who both play on this screen with the ordinary turn controls
// (the die, the piece buttons, the power-up panel and the shop), and F1 to F5 buy power-ups for seat 3 while
// it is owed purchases. The room starts from a prepared state, which the set-up takes as a recorded one.
//
// The room moves on by one step a second, and only while the board is at rest.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "rules/configuration.h"
#include "rules/ludo_logic.h"

namespace gameplay {

class Board;
class GamePlayAssetsManager;

class StateTester final : public engine::Component {
public:
    using GameState = LudoBot::Ludo::GameState;

    // The seat the purchase keys buy for.
    static constexpr int KEYS_SEAT = 3;
    static constexpr int FIRST_KEY_POWERUP = 7;  // F1 buys id 8, ... F5 id 12
    static constexpr const char* VALIDATION_ERROR = "Error validating binary serialization of game state";

    // The one configuration every tester runs: two army bots and two persons, every power-up allowed, the
    // set-up taken from a recorded state.
    static const LudoBot::Ludo::LudoLogicConfiguration& SharedConfiguration();
    // The state the room starts from: pieces of every seat out on the ring and the home paths, question marks
    // on the board, and power-ups in the seats' slots.
    static GameState PreparedState();
    // Packs `state`, reads it back and compares; logs the validation error when the copy differs.
    static bool ValidateSerialization(const GameState& state);

    explicit StateTester(std::uint64_t seed = 1);

    // Set by the scene's builder.
    engine::Handle<Board> board;
    engine::Handle<GamePlayAssetsManager> registry;
    engine::Handle<engine::Label> status;  // the last line of the harness, on screen
    // The state the set-up takes; the prepared one unless replaced before the start.
    std::optional<GameState> initialState = PreparedState();

    LudoLogic ludoLogic;
    float second = 0;
    int oldTurn = -1;
    int oldCounter = 0;

    void StartGame();
    // A request of the local seat through the turn controls.
    void Request(LudoLogic::PlayerDecision decision, LudoLogic::PieceDecision piece, std::uint8_t extra);
    // One step of the room, as the frame does it once a second when the board is at rest.
    void Tick();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void BuyByKeys();
    void BuyFromShop();
    [[nodiscard]] bool BoardAtRest() const;
    void Report(std::string_view line);
};

}  // namespace gameplay
