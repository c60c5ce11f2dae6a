/*
 * Takes a snapshot of the running game and answers questions about the local seat's power-ups from
 * it. `Read` calls the reader put in, if there is one, and otherwise gathers the board's state,
 * the room and the player's seat itself. Sources that are absent leave the defaults in place, and
 * `hasState` and `inRoom` tell which parts were filled.
 */
#include "gameplay/dialogs/in_game_table.h"

#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "gameplay/board/board.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"

namespace gameplay {

namespace {

using LudoBot::Ludo::Domain::POWERUP_COUNT;
using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

bool IsSeat(int seat) { return seat >= 0 && seat < LudoBot::Ludo::Domain::PLAYERS_COUNT; }

InGameTable SceneTable() {
    InGameTable table;
    table.localSeat = core::DataLoader::player().SlotIndex;
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) {
        // A board that has no state applied yet counts like no board at all, so `hasState` stays
        // false.
        if (const Board* board = registry->board.get(); board != nullptr && board->StateApplied()) {
            table.hasState = true;
            table.state = board->GetState();
        }
    }
    if (const net::AppConnection* connection = net::AppConnection::instance()) {
        if (connection->current_room && connection->current_room_id != 0) {
            table.inRoom = true;
            table.rules = connection->current_room->rules;
            table.buyin = connection->current_room->buyin;
        }
    }
    table.offline = GamePlayAssetsManager::IsOfflineGame();
    return table;
}

}  // namespace

int InGameTable::Count(PowerUpId id) const {
    // The seat is checked before it is used to look up slots in the state; an unknown seat simply
    // holds nothing.
    if (!hasState || !IsSeat(localSeat)) return 0;
    int count = 0;
    for (int slot = 0; slot < POWERUP_COUNT; ++slot)
        if (state.Slot(localSeat, slot) == static_cast<int>(id)) ++count;
    return count;
}

bool InGameTable::SlotsFull() const {
    if (!hasState || !IsSeat(localSeat)) return false;
    for (int slot = 0; slot < POWERUP_COUNT; ++slot)
        if (state.Slot(localSeat, slot) == 0) return false;
    return true;
}

std::int64_t InGameTable::Price(PowerUpId id) const {
    const auto index = static_cast<std::size_t>(id);
    // A negative id turns into a huge index here, so it is caught by the same bound as an id past
    // the end of the cost table.
    if (offline || index >= core::GameConfiguration::PowerupCost.size()) return 0;
    // Widened to 64 bits before multiplying: a buy-in of 500 and a cost of 3 give 1500.
    return static_cast<std::int64_t>(buyin) * core::GameConfiguration::PowerupCost[index];
}

InGameTable InGameTables::Read() { return _reader ? _reader() : SceneTable(); }

void InGameTables::Replace(Reader reader) { _reader = std::move(reader); }

}  // namespace gameplay
