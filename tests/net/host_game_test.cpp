// The offline host as the client sees it: the room, the time line of a game, the requests it refuses, the
// moves it plays for a person, the bots' pauses, the die counters and whole games to their end.
#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>

#include "host_fixture.h"

namespace host_test {
namespace {

using RF = RequestFactory;

constexpr std::uint8_t MOVE = 2;
constexpr std::uint8_t POWERUP_FIREBALL = 6;
constexpr std::uint8_t POWERUP_DIENUMBER = 7;
constexpr std::uint8_t POWERUP_TELEPORT = 8;
constexpr std::uint8_t POWERUP_KAMIKAZE = 9;
constexpr std::uint8_t PIECE_A = 1;
constexpr std::uint8_t PIECE_B = 2;

bool IsState(const Answer& answer) { return answer.type == RF::GAME_STATE; }

using HostRoomTest = HostTest;

TEST_F(HostRoomTest, CreateRoomGrantsTheRoomAndTheClockRunsTheNewGame) {
    Plug(Config({PERSON, NOBODY, BOT, NOBODY}));
    CreateRoom();
    ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::ENTER_ROOM_GRANTED});
    const auto& room = *answers[0].room;
    EXPECT_EQ(room.ID, 0xFFFFFFFFu);
    EXPECT_EQ(room.status, static_cast<int>(Status::IDLE));
    EXPECT_EQ(room.buyin, BUY_IN);
    EXPECT_EQ(room.rules, ALL_RULES);
    EXPECT_FALSE(room.public_access);
    EXPECT_TRUE(room.slots[1].IsEmpty());
    EXPECT_TRUE(room.slots[3].IsEmpty());
    EXPECT_EQ(room.slots[0].type, 3);
    EXPECT_EQ(room.slots[0].id, "LocalPlayer0");
    EXPECT_EQ(room.slots[0].country_code, "GB");
    EXPECT_EQ(room.slots[0].nickname, "gameplay_offline_player");  // no text table: the key
    EXPECT_EQ(room.slots[2].type, 2);
    EXPECT_EQ(room.slots[2].id, "PPP_2");
    EXPECT_EQ(room.slots[2].nickname, "gameplay_offline_cpu");

    // One second of board time: the countdown; four more: the game.
    Step();
    ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::STARTING_NEWGAME_COUNTDOWN});
    EXPECT_EQ(answers.back().byte1, 4);
    Step(3);
    EXPECT_TRUE(TakeTypes().empty());
    Step();
    const std::vector<std::uint8_t> start{RF::NEWGAME_STARTED, RF::PLAYER_PROFILE_DOUBLE, RF::GAME_STATE,
                                          RF::DICE_HISTORY};
    ASSERT_EQ(TakeTypes(), start);
    const auto& started = *Last(RF::NEWGAME_STARTED)->room;
    EXPECT_EQ(started.total_player_buyin, 2);
    EXPECT_EQ(started.status, static_cast<int>(Status::GAME_START));
    const auto* coins = Last(RF::PLAYER_PROFILE_DOUBLE);
    EXPECT_EQ(coins->byte1, RF::PLAYER_PROFILE_CURRENT_COINS);
    EXPECT_EQ(coins->value, 1000.0);
    const auto& state = *Last(RF::GAME_STATE)->state;
    EXPECT_EQ(state.RoomStatus, Status::FRESH_TURN_DECISION);
    EXPECT_TRUE(state.FreshTurn);
    EXPECT_EQ(Last(RF::DICE_HISTORY)->dice, (std::array<std::uint16_t, 6>{}));
}

TEST_F(HostRoomTest, SmallRequestsAreAnsweredAndOthersDropped) {
    Plug(Config({PERSON, NOBODY, BOT, NOBODY}));
    Send(net::PackageFormatter::make(RF::PING, std::string_view("hi")));
    Send(net::PackageFormatter::make(RF::DICE_HISTORY));
    Send(net::PackageFormatter::make(RF::SEND_TEXT, std::string_view("hello")));  // no parser here
    Send(net::PackageFormatter::make(RF::LEAVE_ROOM));
    EXPECT_EQ(TakeTypes(), (std::vector<std::uint8_t>{RF::PING, RF::DICE_HISTORY, RF::LEAVE_ROOM_SUCCESS}));
    EXPECT_EQ(All(RF::PING)[0].text, "hi");
}

TEST_F(HostRoomTest, SeatTextsHoldTheLocalisedNamesCutAtACharacter) {
    std::string longName = "Jugador|{0}|";
    for (int i = 0; i < 150; ++i) longName += "\xC3\xA9";  // é, two bytes
    temp.Put("share/Localization/es.txt", "gameplay_offline_cpu=Bot {0}\ngameplay_offline_player=" + longName + "\n");
    core::LocalizationManager::instance().load("es");
    Plug(Config({BOT, PERSON, NOBODY, NOBODY}));
    CreateRoom();
    const auto& room = *answers.at(0).room;
    EXPECT_EQ(room.slots[0].nickname, "Bot 1");
    // "3|LocalPlayer1|GB|" and the name, cut to 255 bytes at most, before the é that would be split.
    const std::string& name = room.slots[1].nickname;
    EXPECT_EQ(name.substr(0, 10), "Jugador/2/");
    EXPECT_EQ(18 + name.size(), 254u);
    EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << "a split character";
}

using HostDecisionTest = HostTest;

// Two persons passing the phone: every turn waits for the phone.
TEST_F(HostDecisionTest, RequestsTheStatusDoesNotAllowAreRejected) {
    auto conf = Config({PERSON, NOBODY, PERSON, NOBODY});
    conf.DebugQuestionMarksReplenish = true;  // each person holds a die-number, and no question marks
    Plug(conf);
    StartGame();
    TakeTypes();

    Decide(MOVE, PIECE_A, 0);
    ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::PLAYER_DECISION_REJECTED});
    EXPECT_EQ(answers.back().byte1, static_cast<int>(Status::FRESH_TURN_DECISION));
    EXPECT_EQ(answers.back().byte2, RF::DECISION_REJECTED_REASON_3_NO_DIE_ROLLED);

    host->SetDieInVirtualHost(5);  // a six: all four pieces may leave jail
    Roll();
    EXPECT_EQ(TakeTypes(), (std::vector<std::uint8_t>{RF::DICE_HISTORY, RF::DIE_STREAK, RF::GAME_STATE}));
    ASSERT_EQ(Last(RF::GAME_STATE)->state->RoomStatus, Status::MOVE_PIECE);

    for (const auto& refused :
         {net::PackageFormatter::make(RF::ROLL_THE_DIE),
          net::PackageFormatter::make(RF::PLAYER_MADE_DECISION, POWERUP_DIENUMBER, PIECE_A, std::uint8_t{6})}) {
        Send(refused);
        ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::PLAYER_DECISION_REJECTED});
        EXPECT_EQ(answers.back().byte1, static_cast<int>(Status::MOVE_PIECE));
        EXPECT_EQ(answers.back().byte2, RF::DECISION_REJECTED_REASON_2_NOT_FRESH_TURN);
    }

    // Four movable pieces: the host waits for the person's choice.
    Step(10);
    EXPECT_TRUE(TakeTypes().empty());
    Decide(MOVE, PIECE_B, 0);
    ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::GAME_STATE});
    const auto& moved = *Last(RF::GAME_STATE)->state;
    const int seat = moved.ActingPlayer;
    EXPECT_EQ(moved.Position(seat, 1), 0);
    EXPECT_EQ(moved.RoomStatus, Status::ROLL_AGAIN);

    // A three leaves only that piece to move, so the host plays it and passes the turn.
    host->SetDieInVirtualHost(2);
    Roll();
    Step(2);
    const auto& passed = *Last(RF::GAME_STATE)->state;
    EXPECT_EQ(passed.Position(seat, 1), 3);
    EXPECT_EQ(passed.RoomStatus, Status::FRESH_TURN_DECISION);
    EXPECT_NE(passed.ActingPlayer, seat);
}

// A person's move that leaves no choice is played by the host at the pacing step; any real choice waits.
TEST_F(HostDecisionTest, TheHostPlaysAPersonsOnlyMoveAndWaitsForAChoice) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 4> pieces;
        bool played;
        std::uint8_t after;  // piece A afterwards
    };
    const Case cases[] = {
        {"one piece on the path", {5, 52, 52, 52}, true, 8},
        {"the other too close to home", {5, 50, 52, 52}, true, 8},
        {"two pieces on the path", {5, 10, 52, 52}, false, 5},
        {"none can move", {52, 51, 52, 52}, true, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        TakeTypes();
        const auto conf = Config({PERSON, NOBODY, PERSON, NOBODY});
        auto state = MidGame(conf, 0, Status::MOVE_PIECE);
        for (int piece = 0; piece < 4; ++piece) state.Position(0, piece) = c.pieces[static_cast<std::size_t>(piece)];
        state.DieValue[0] = 2;  // a three
        PlugWith(conf, state);
        ASSERT_EQ(TakeTypes().back(), RF::GAME_STATE);  // with the die counters of a state in MOVE_PIECE

        Step(10);
        const auto& now = host->GetGameState();
        EXPECT_EQ(now.Position(0, 0), c.after);
        if (c.played) {
            const auto states = All(RF::GAME_STATE);
            ASSERT_EQ(states.size(), 2u);
            EXPECT_EQ(states[1].second - states[0].second, 2) << "played at the first pacing step";
            EXPECT_EQ(now.ActingPlayer, 2);
            EXPECT_EQ(now.RoomStatus, Status::FRESH_TURN_DECISION);
        } else {
            EXPECT_TRUE(TakeTypes().empty());
            EXPECT_EQ(now.RoomStatus, Status::MOVE_PIECE);
            Decide(MOVE, PIECE_B, 0);
            EXPECT_EQ(host->GetGameState().Position(0, 1), 13);
        }
    }
}

// A request the rules engine refuses (here a piece that does not exist) leaves the room's pacing alone.
TEST_F(HostDecisionTest, ARefusedRequestDoesNotHoldUpTheRoom) {
    const auto conf = Config({PERSON, NOBODY, PERSON, NOBODY});
    auto state = MidGame(conf, 0, Status::MOVE_PIECE);
    state.Position(0, 0) = 5;
    state.DieValue[0] = 2;
    PlugWith(conf, state);
    const int loaded = second;
    Step();
    Decide(MOVE, 9, 0);
    EXPECT_EQ(All(RF::GAME_STATE).size(), 1u);
    Step();
    ASSERT_EQ(All(RF::GAME_STATE).size(), 2u);
    EXPECT_EQ(All(RF::GAME_STATE)[1].second - loaded, 2);
    EXPECT_EQ(host->GetGameState().Position(0, 0), 8);
}

using HostBotTest = HostTest;

TEST_F(HostBotTest, BotsActTwoThenTwoOrThreeSecondsAfterEachEvent) {
    Plug(Config({BOT, BOT, BOT, BOT}));
    StartGame();
    const int started = Last(RF::GAME_STATE)->second;

    // Board time stands still while the board is busy: ten seconds at once are one step.
    clock.Advance(std::chrono::seconds(10));
    Drain();
    EXPECT_EQ(All(RF::GAME_STATE).size(), 1u);
    Step();
    ASSERT_EQ(All(RF::GAME_STATE).size(), 2u);
    EXPECT_EQ(All(RF::GAME_STATE)[1].second - started, 1) << "the second step after the start";

    ASSERT_TRUE(StepUntil([&](const Answer&) { return All(RF::GAME_STATE).size() > 100; }, 1000));
    const auto states = All(RF::GAME_STATE);
    std::set<int> gaps;
    for (std::size_t k = 2; k < states.size(); ++k) gaps.insert(states[k].second - states[k - 1].second);
    EXPECT_EQ(gaps, (std::set<int>{2, 3}));
}

// A person's fireball, die-number, teleport or kamikaze gives the board five seconds before the bot acts.
TEST_F(HostBotTest, APersonsStrikingPowerUpPausesTheBotFiveSeconds) {
    for (const std::uint8_t decision : {POWERUP_FIREBALL, POWERUP_DIENUMBER, POWERUP_TELEPORT, POWERUP_KAMIKAZE}) {
        SCOPED_TRACE(static_cast<int>(decision));
        answers.clear();
        const auto conf = Config({PERSON, NOBODY, BOT, NOBODY});
        auto state = MidGame(conf, 0, Status::FRESH_TURN_DECISION);
        state.Position(0, 0) = 5;
        state.Slot(0, 4) = 9;   // fireball
        state.Slot(0, 5) = 10;  // die number
        state.Slot(0, 6) = 11;  // teleport
        state.Slot(0, 7) = 12;  // kamikaze
        PlugWith(conf, state);
        Step(7);  // the person thinks; nothing happens
        ASSERT_EQ(All(RF::GAME_STATE).size(), 1u);

        Decide(decision, PIECE_A, 3);
        const auto played = All(RF::GAME_STATE);
        ASSERT_EQ(played.size(), 2u);
        ASSERT_EQ(played[1].state->ActingPlayer, 2);
        const int at = played[1].second;
        ASSERT_TRUE(StepUntil(IsState, 10));
        EXPECT_EQ(All(RF::GAME_STATE)[2].second - at, 5);
    }
}

TEST_F(HostBotTest, TheDieStreakCountsTheSameFaceInARow) {
    Plug(Config({BOT, BOT, BOT, BOT}));
    for (int i = 0; i < 3; ++i) host->SetDieInVirtualHost(2);  // three threes: nobody leaves jail
    StartGame();
    ASSERT_TRUE(StepUntil([&](const Answer&) { return All(RF::DIE_STREAK).size() >= 3; }, 60));
    const auto streaks = All(RF::DIE_STREAK);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(streaks[k].byte1, 2);
        EXPECT_EQ(streaks[k].value16, k + 1);
    }
    EXPECT_EQ(Last(RF::DICE_HISTORY)->dice, (std::array<std::uint16_t, 6>{0, 0, 3, 0, 0, 0}));
}

// Whole games of bots end in one game-over block that ranks the seats by their progress.
TEST_F(HostBotTest, BotGamesEndWithTheRanks) {
    struct Case {
        std::array<PlayerType, 4> seats;
        GameType type;
        std::uint8_t mode;
    };
    const Case cases[] = {{{BOT, BOT, BOT, BOT}, GameType::FREE_FOR_ALL_2_TO_WIN, 2},
                          {{BOT, NOBODY, BOT, NOBODY}, GameType::FREE_FOR_ALL_4_TO_WIN, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        answers.clear();
        TakeTypes();
        Plug(Config(c.seats, c.type), 11);
        StartGame();
        ASSERT_TRUE(StepUntil([](const Answer& a) { return a.type == RF::GAMEOVER; }, 40000));
        const auto& over = *answers.back().gameOver;
        ASSERT_GE(answers.size(), 3u);
        EXPECT_EQ(answers[answers.size() - 2].type, RF::PLAYER_PROFILE_DOUBLE);

        const GameState last = *Last(RF::GAME_STATE)->state;
        EXPECT_EQ(last.RoomStatus, Status::GAME_OVER);
        EXPECT_EQ(over.mode, c.mode);
        EXPECT_EQ(over.buyin, BUY_IN);
        EXPECT_EQ(over.slot, last.ActingPlayer);
        EXPECT_EQ(over.winnerSlot, last.ActingPlayer);
        std::vector<std::pair<int, float>> ranked;
        int playing = 0;
        for (int seat = 0; seat < 4; ++seat) {
            const auto rank = over.position[static_cast<std::size_t>(seat)];
            if (c.seats[static_cast<std::size_t>(seat)] == NOBODY) {
                EXPECT_EQ(rank, 99);
                continue;
            }
            ++playing;
            ranked.emplace_back(rank, last.GetPlayerProgress(seat));
        }
        EXPECT_EQ(over.totalPlayersBuyIn, playing);
        std::sort(ranked.begin(), ranked.end());
        for (std::size_t k = 0; k < ranked.size(); ++k) {
            EXPECT_EQ(ranked[k].first, static_cast<int>(k));
            if (k > 0) {
                EXPECT_GE(ranked[k - 1].second, ranked[k].second);
            }
        }
        EXPECT_EQ(over.position[static_cast<std::size_t>(over.winnerSlot)], 0);
        EXPECT_FLOAT_EQ(ranked[0].second, 1.0f);

        // Nothing more until the host is unplugged.
        TakeTypes();
        Step(65);
        EXPECT_TRUE(TakeTypes().empty());
    }
}

// Whatever bytes the phone sends, the rules engine refuses what it cannot do, and the game goes on.
TEST_F(HostDecisionTest, RandomRequestsNeverBreakTheRoom) {
    Plug(Config({PERSON, BOT, PERSON, BOT}));
    StartGame();
    std::mt19937 random(3);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    for (int round = 0; round < 3000; ++round) {
        switch (random() % 4) {
            case 0:
                Decide(static_cast<std::uint8_t>(random() % 12), static_cast<std::uint8_t>(random() % 6), byte());
                break;
            case 1:
                Decide(byte(), byte(), byte());
                break;
            case 2:
                Send(net::PackageFormatter::make(RF::BUY_POWERUP, byte()));
                break;
            default:
                Roll();
                break;
        }
        Step();
    }
    EXPECT_GT(All(RF::GAME_STATE).size(), 100u);
    answers.clear();
    Send(net::PackageFormatter::make(RF::PING, std::string_view("still here")));
    ASSERT_EQ(All(RF::PING).size(), 1u);
}

// The timer thread's packages, the reader thread's clock and the main thread's queries share one host.
TEST_F(HostBotTest, ThreeThreadsShareOneHost) {
    Plug(Config({BOT, PERSON, BOT, BOT}));
    CreateRoom();
    std::atomic<bool> done{false};
    std::atomic<int> seconds{0};
    std::atomic<int> pings{0};
    std::atomic<int> handled{0};
    const auto shifted = [](net::Bytes package) {
        for (auto& b : package) b = static_cast<std::uint8_t>(b + SHIFT);
        return package;
    };
    std::thread readerThread([&] {
        // Only this thread feeds the client's frame reader from here on.
        while (seconds.load() < 5000 && All(RF::GAME_STATE).size() < 30) {
            clock.Advance(std::chrono::seconds(1));
            Drain();
            ++seconds;
            // Board time moves on only once the person has had this second to act, however the threads are
            // scheduled.
            while (handled.load() != seconds.load()) std::this_thread::yield();
        }
        done.store(true);
    });
    std::thread timerThread([&] {
        // One round a second of board time: the person rolls and tries a piece; what the status does not allow
        // is refused.
        std::uint8_t piece = 1;
        for (int sent = 0; !done.load();) {
            if (seconds.load() == sent) {
                std::this_thread::yield();
                continue;
            }
            sent = seconds.load();
            auto ping = shifted(net::PackageFormatter::make(RF::PING, std::string_view("hi")));
            host->processPackageFromClient(ping);
            ++pings;
            auto roll = shifted(net::PackageFormatter::make(RF::ROLL_THE_DIE));
            host->processPackageFromClient(roll);
            auto move = shifted(net::PackageFormatter::make(RF::PLAYER_MADE_DECISION, MOVE, piece, std::uint8_t{0}));
            host->processPackageFromClient(move);
            piece = static_cast<std::uint8_t>(piece % 4 + 1);
            handled.store(sent);
        }
    });
    while (!done.load()) {
        EXPECT_TRUE(host->IsLocalPlayerConnected(1));
        EXPECT_FALSE(host->getInfoAsJson(true).empty());
        (void)host->GetGameState();
        (void)host->GetConfiguration();
        std::this_thread::yield();
    }
    readerThread.join();
    timerThread.join();
    Drain();
    EXPECT_GE(All(RF::GAME_STATE).size(), 30u);
    EXPECT_EQ(static_cast<int>(All(RF::PING).size()), pings.load());
}

}  // namespace
}  // namespace host_test
