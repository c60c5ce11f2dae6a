#pragma once
// What the in-game dialogs read of the game they are shown over: the local seat, the state the board shows,
// the current room's rules and buy-in, and whether the game is played offline. Read afresh every time a dialog
// is shown, from the scene registry's board and the connection owner's room; tests put their own table in.

#include <cstdint>
#include <functional>

#include "rules/game_state.h"

namespace gameplay {

struct InGameTable {
    int localSeat = 0;
    // The state on the board; false before the board has one.
    bool hasState = false;
    LudoBot::Ludo::GameState state;
    // The current room (a room record has arrived and its id is set).
    bool inRoom = false;
    std::uint32_t rules = 0;
    std::uint16_t buyin = 0;
    // Played against the offline host: nothing costs coins.
    bool offline = false;

    // The local seat's power-ups of `id` on the board.
    [[nodiscard]] int Count(LudoBot::Ludo::Domain::PowerUp id) const;
    // The local seat has no empty power-up slot left.
    [[nodiscard]] bool SlotsFull() const;
    // Coins that power-up `id` costs at this table: the buy-in times its cost, nothing offline.
    [[nodiscard]] std::int64_t Price(LudoBot::Ludo::Domain::PowerUp id) const;
};

class InGameTables {
public:
    using Reader = std::function<InGameTable()>;

    // The table of the scene, or of the reader put in.
    [[nodiscard]] static InGameTable Read();
    // Puts in the reader of a test; an empty one brings the scene's back.
    static void Replace(Reader reader);

private:
    static inline Reader _reader;
};

}  // namespace gameplay
