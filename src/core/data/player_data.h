#pragma once
// The player's saved record, "player.dat": the coin balance, the social and game-services identities and the
// last choices of the game set-up dialogs, closed by an integrity line. The rest of the game reads and writes
// the fields directly and calls `save` after changing them. The balance comes from the server; the file only
// keeps the last value seen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/level_progression.h"
#include "core/data/online_player_data.h"
#include "core/utils/key_value_collection.h"
#include "engine/core/signal.h"

namespace core {

enum class PlayerConnectionType : int { BASIC = 0, DEVICE_PLATFORM = 1, FACEBOOK = 2, NONE = 3 };

class PlayerData {
public:
    static constexpr std::string_view playerFileName = "player.dat";
    static constexpr int VERSION = 1;
    static constexpr std::int64_t DEFAULT_COINS_AMOUNT = 200;
    static constexpr int COLLECT_INTERVAL = 10800;

    PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Saved, in file order.
    int version = 0;
    std::int64_t coins = DEFAULT_COINS_AMOUNT;
    std::uint32_t counter = 0;
    std::uint32_t collect_schedule_time = 0;
    std::uint32_t collect_offline_validation = 0;
    std::uint32_t dice_collected = 0;
    std::string apple_id, apple_name, apple_email;
    std::string fb_id, fb_email, fb_name, fb_friends, fb_friends_name;
    std::string p_name;
    std::string country_code = "ZZ";
    std::string p_id;
    std::string generated_id;
    int join_code = 0, join_rules = 0, join_dice = 0;
    bool rated = false;
    int platformType = 0;  // the game-services platform's number
    PlayerConnectionType connectionType = PlayerConnectionType::NONE;
    int private_code = 0, private_mode = 0, private_power = 0;  // room code, pieces to win, buy-in
    bool join_community = false;
    int offline_counter = 0;
    int offline_mode = 0, offline_power = 0;
    int offline_player1 = 0, offline_player2 = 0, offline_player3 = 0, offline_player4 = 0;
    std::vector<LevelProgression> _levelsProgression;  // in the order the entries were added
    std::string hash;

    // Not saved.
    engine::Signal<std::int64_t> OnCoinsChange;  // the new balance
    OnlinePlayerData online;
    std::int64_t xp = 0;
    std::uint8_t SlotIndex = 0;  // the local player's seat in the current room
    bool valid = false;          // the file matched its integrity line
    std::string loadedLines;
    bool updated = false;
    bool CoinsAmountUpdated = false;  // the balance came from the server since it was last read

    // A missing file keeps the new record's values. An edited file is used as read, with `valid` cleared.
    void load();
    void save();

    // The balance; clears CoinsAmountUpdated.
    std::int64_t getCoins();
    // Takes the start-up reply's "coins" when it is a 64-bit number. Not saved.
    void loadFromStartup(const KeyValueCollection& reply);
    // Takes the server's amount, to the nearest whole number (halves to even). Not saved.
    void loadFromSocket(double amount);
    void setXP(double amount);
    // Design 0 is everyone's; any other is owned when its bit is set in the online ownership words.
    [[nodiscard]] bool bougthDieAlready(std::uint8_t index) const;
    [[nodiscard]] bool IsValid() const { return valid; }
    void addCoins(std::int64_t amount);
    // Never below 0.
    void substractCoins(std::int64_t amount);
    void increaseCounter() { ++counter; }
    void increaseDiceCollected() { ++dice_collected; }
    // The entry of `id`, created empty when missing.
    LevelProgression& getLevelProgression(int id);

private:
    void TakeServerCoins(std::int64_t amount, std::string_view origin);
    void ApplyLine(std::string_view name, std::string_view value);
};

}  // namespace core
