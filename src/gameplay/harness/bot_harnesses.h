#pragma once
// The bot harnesses of the game board. A release of the space key plays bot games at full speed and writes
// what happened to the engine's log; the last line also shows on screen.
//
// `AITest`: the weighted piece chooser plays all four seats on a fixed die cycle, one game over the key
// presses (none starts after a win); the board shows the game's state when it is won, and after every turn
// when the harness is not in TURBO mode. `AITest2`: the move bot (yellow, red) against the weighted chooser
// (green, blue) on seeded dice, 100 games a key press, logging every move on which the two would differ.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "rules/tools/ai_test.h"
#include "rules/tools/ai_test2.h"

namespace gameplay {

class Board;

class AITest final : public engine::Component {
public:
    explicit AITest(int startingSeat = 0);

    engine::Handle<Board> board;
    engine::Handle<engine::Label> status;
    LudoBot::Ludo::AITest test;

    // What one key press plays.
    void Play();

protected:
    void Start() override;
    void Update(float dt) override;
};

class AITest2 final : public engine::Component {
public:
    explicit AITest2(std::uint64_t seed);

    engine::Handle<Board> board;
    engine::Handle<engine::Label> status;
    LudoBot::Ludo::AITest2 test;

    // What one key press plays.
    void Play();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    std::string _lastGame;
};

}  // namespace gameplay
