#pragma once
// A bot-versus-bot harness: the move bot plays yellow and red, the weighted piece chooser green and blue, on
// random dice. It logs each finished game with the running wins, and every move on which the two bots would
// have chosen differently. One `Run` is what one key press of the test scene plays.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "rules/event.h"
#include "rules/game_state.h"
#include "rules/randomness.h"

namespace LudoBot::Ludo {

class AITest2 {
public:
    static constexpr int PIECES_REQUIRED_TO_WIN = 2;  // not read: the win test counts two pieces home itself
    static constexpr int PASSES = 100;
    static constexpr int TURNS_PER_PASS = 10000;

    // Raised with every log line, without a line end.
    Event<const std::string&> LogEvent;
    // Monotonic seconds, for the time a run took; tests replace it.
    std::function<double()> Seconds;

    std::array<std::uint8_t, 16> pieces{};
    int turn = 0;
    int die = 0;
    int aiResult = 0;
    int pos = 0;
    int piece = 0;
    bool rollagain = false;
    GameState gameState;
    int winsForYellow = 0;
    int winsForGreen = 0;
    int winsForRed = 0;
    int winsForBlue = 0;

    // The dice and the starting seats come from a generator with this seed.
    explicit AITest2(std::uint64_t seed);

    // One key press: PASSES passes of at most TURNS_PER_PASS turns; a finished game ends its pass.
    void Run();
    // Every piece in jail, a VipOption in each seat's first slot, no question marks, a random first seat.
    void NewGame();

private:
    // Returns true when the seat has won.
    bool PlayTurn(int pass, int turnCount, double startSeconds);
    int MoveBotChoice(int smartResult);
    void PassTurn();
    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (LogEvent.HasListeners()) LogEvent.Raise(fmt::format(format, std::forward<Args>(args)...));
    }

    Randomness rng;
};

}  // namespace LudoBot::Ludo
