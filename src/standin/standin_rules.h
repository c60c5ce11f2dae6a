#pragma once
// The stand-in server's own rules, in one place: the tables it offers, what a seat costs, how long it waits for
// players and turns, and what it gives for a game. Times are in clock steps of the server ("seconds"; tests
// make a step much shorter).

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace standin::rules {

// The public tables of the lobby, by base buy-in, in the lobby's order. The coins a seat costs are the buy-in
// times BUYIN_MULTIPLIER. A buy-in that the four-piece rule names (18, 400, 4000) is played with all four pieces.
inline constexpr std::array<std::uint16_t, 9> TABLE_BUYINS = {1, 4, 10, 20, 40, 100, 400, 18, 4000};
// The start-up reply's text of that list.
inline constexpr std::string_view TABLE_BUYINS_TEXT = "1|4|10|20|40|100|400|18|4000";
inline constexpr int BUYIN_MULTIPLIER = 25;
// The weekend table: open from Saturday 00:00 to Sunday 24:00 (UTC) only.
inline constexpr std::uint16_t WEEKEND_BUYIN = 400;

// Public rooms are numbered from here on; private rooms take their code as their id.
inline constexpr std::uint32_t FIRST_PUBLIC_ROOM_ID = 100000;
// Private codes at or above this are refused: they would collide with public rooms.
inline constexpr std::uint32_t LARGEST_PRIVATE_CODE = FIRST_PUBLIC_ROOM_ID - 1;
inline constexpr int SEATS = 4;

// Coins of a new account.
inline constexpr double STARTING_COINS = 5000;

// Steps a public table waits after a person sits down before the first bot takes a free seat; the next bots
// come one at a time, BOT_ARRIVAL_GAP steps apart, so that the persons may vote to start with fewer seats.
inline constexpr int BOT_FILL_DELAY = 4;
inline constexpr int BOT_ARRIVAL_GAP = 2;
// Steps of the countdown before a game starts (the client shows it).
inline constexpr int STARTING_COUNTDOWN = 4;
// A bot acts after a pause of this many steps, drawn from [MIN, MAX] (the first pause of a game is MIN).
inline constexpr int BOT_PAUSE_MIN = 2;
inline constexpr int BOT_PAUSE_MAX = 3;
// The pause after a power-up whose effect the board shows.
inline constexpr int BOT_PAUSE_AFTER_EFFECT = 5;
// Steps a person may take over a roll, a move or a purchase before a bot plays the turn for them.
inline constexpr int TURN_TIMEOUT = 15;
// Steps an automatic seat waits before it ends a purchase without buying.
inline constexpr int BUYING_WAIT = 3;
// Steps a finished room waits for play-again votes before it closes and sends its players away.
inline constexpr int PLAY_AGAIN_WAIT = 30;

// Experience for a finished game, by finishing position, times the seats and the buy-in (as the result dialogs
// show it).
inline constexpr std::array<int, 4> EXPERIENCE_BY_POSITION = {1000, 500, 200, 100};

// Experience of a bought Experience power-up, times the buy-in.
inline constexpr int EXPERIENCE_POWERUP_XP = 200;

// Connections, in real time whatever the step: the identification must be complete within IDENTIFY_TIMEOUT;
// an identified link silent for INACTIVITY_TIMEOUT is dropped (the client pings every five seconds).
inline constexpr std::chrono::seconds IDENTIFY_TIMEOUT{10};
inline constexpr std::chrono::seconds INACTIVITY_TIMEOUT{30};
// The largest voice frame relayed: an encoded frame is at most 1276 bytes; anything longer is no voice.
inline constexpr std::size_t MAX_VOICE_FRAME = 1276;

// The settings key of the length of one step of the rooms' clock, in milliseconds; without it a step is a second.
inline constexpr std::string_view STEP_SETTING = "standin_step_ms";
// The settings key of the seed of the dice and the bots' pauses (a whole number); without it, and without the
// command line's --seed, each start takes a seed from the clock.
inline constexpr std::string_view SEED_SETTING = "standin_seed";

// The default ports when the command line names none.
inline constexpr int DEFAULT_TCP_PORT = 8781;

}  // namespace standin::rules
