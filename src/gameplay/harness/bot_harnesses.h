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

// What the two share: the board, the report line, and a play on each release of the space key.
class SpaceKeyHarness : public engine::Component {
public:
    engine::Handle<Board> board;
    engine::Handle<engine::Label> status;

    // What one key press plays.
    virtual void Play() = 0;

protected:
    void Update(float dt) override;
};

class AITest final : public SpaceKeyHarness {
public:
    explicit AITest(int startingSeat = 0);

    LudoBot::Ludo::AITest test;

    void Play() override;

protected:
    void Start() override;
};

class AITest2 final : public SpaceKeyHarness {
public:
    explicit AITest2(std::uint64_t seed);

    LudoBot::Ludo::AITest2 test;

    void Play() override;

protected:
    void Start() override;

private:
    std::string _lastGame;
};

}  // namespace gameplay
