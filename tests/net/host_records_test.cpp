// The offline host's records: the rotation of the last five states, the numbered captures, and loading a
// record back into a plugged host.
#include "core/utils/text_files.h"
#include "host_fixture.h"

namespace host_test {
namespace {

using RF = RequestFactory;

// The state recorded in a file, as the loader would read it.
std::optional<GameState> RecordedState(const std::string& text) {
    // Takes the first "state=" found anywhere in the text. The 6 is the length of that key, so
    // with the key at 10 and the line end at 30 it decodes the 14 characters from 16 on. Without a
    // closing newline the count is oversized and substr stops at the end of the text.
    const auto at = text.find("state=");
    if (at == std::string::npos) return std::nullopt;
    const auto end = text.find('\n', at);
    const auto bytes = core::Hashing::Base64Decode(text.substr(at + 6, end - at - 6));
    return bytes ? GameState::TryRead(*bytes) : std::nullopt;
}

using HostRecordsTest = HostTest;

// Records six different states into a rotation that keeps five, so exactly one, the oldest, has to
// fall out.
TEST_F(HostRecordsTest, TheLastFiveStatesRotateNewestFirst) {
    Plug(Config({BOT, BOT, BOT, BOT}));
    host->SaveCurrentGameState(false);  // nothing has happened yet
    EXPECT_FALSE(std::filesystem::exists(temp / "vhost1.dat"));
    StartGame();

    // Counters in the order of saving: index 0 is the oldest state and index 5 the newest.
    std::vector<std::uint16_t> recorded;
    while (recorded.size() < 6) {
        host->SaveCurrentGameState(false);
        host->SaveCurrentGameState(false);  // the same state again writes nothing
        recorded.push_back(host->GetGameState().Counter);
        // Checked after the first round only, while vhost2.dat does not exist yet. That is the
        // record a capture copies, and asking for a capture must not create it either.
        if (recorded.size() == 1) {
            host->SaveCurrentGameState(true);  // one record only: nothing to capture
            EXPECT_FALSE(std::filesystem::exists(temp / "vhost_especial1.dat"));
            EXPECT_FALSE(std::filesystem::exists(temp / "vhost2.dat"));
        }
        // The game has to move on before the next round, because saving an unchanged state writes
        // nothing and the rotation would stand still.
        ASSERT_TRUE(StepUntil([](const Answer& a) { return a.type == RF::GAME_STATE; }, 10));
    }
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const auto state = RecordedState(temp.Get("vhost" + std::to_string(number) + ".dat"));
        ASSERT_TRUE(state);
        // File 1 must match recorded[5], the newest, and file 5 recorded[1]; recorded[0] is the
        // state that was dropped.
        EXPECT_EQ(state->Counter, recorded[static_cast<std::size_t>(6 - number)]);
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "vhost6.dat"));

    const std::string record = temp.Get("vhost1.dat");
    // The newline in each expected text pins the end of the value, so "buyin=500" would not pass
    // for "buyin=50".
    for (const char* line : {"version=1.75\n", "rules=127\n", "buyin=50\n", "gametype=0\n", "slot3=2\n"})
        EXPECT_NE(record.find(line), std::string::npos) << line;
}

// The files are planted by hand with plain words instead of real records. They come through
// unchanged, so a capture copies and shifts files without reading their contents as states.
TEST_F(HostRecordsTest, ACaptureCopiesTheNextToLastRecordAndDropsTheOldest) {
    Plug(Config({BOT, BOT, BOT, BOT}));
    temp.Put("vhost2.dat", "next to last");
    for (int number = 1; number <= 100; ++number)
        temp.Put("vhost_especial" + std::to_string(number) + ".dat", "capture " + std::to_string(number));

    host->SaveCurrentGameState(true);
    EXPECT_EQ(temp.Get("vhost_especial1.dat"), "next to last");
    // Every older capture has moved up by one: number 2 now holds "capture 1" and number 100 holds
    // "capture 99", while "capture 100" is gone.
    for (int number = 2; number <= 100; ++number)
        EXPECT_EQ(temp.Get("vhost_especial" + std::to_string(number) + ".dat"),
                  "capture " + std::to_string(number - 1));
    EXPECT_FALSE(std::filesystem::exists(temp / "vhost_especial101.dat"));
}

TEST_F(HostRecordsTest, ARecordLoadsIntoAnotherHostAndReachesTheClient) {
    const auto conf = Config({PERSON, NOBODY, BOT, NOBODY}, GameType::FREE_FOR_ALL_4_TO_WIN);
    auto state = MidGame(conf, 2, Status::FRESH_TURN_DECISION);
    // Two values set by hand make this state distinct, so the comparisons below cannot pass on a
    // freshly built one.
    state.Position(0, 1) = 17;
    state.Slot(2, 3) = 10;
    PutRecord("vhost_especial7.dat", conf, state);

    Plug(LudoLogicConfiguration{});  // the replay entry plugs an empty room
    // With true the number selects a vhost_especial file, with false a vhost file, as in the
    // damaged record test.
    host->LoadGameState(3, true);    // missing: nothing happens
    Drain();
    EXPECT_TRUE(answers.empty());
    host->LoadGameState(7, true);
    Drain();

    // Exactly one answer is expected: the load sends the whole state once and nothing else.
    ASSERT_EQ(TakeTypes(), std::vector<std::uint8_t>{RF::GAME_STATE});
    EXPECT_TRUE(answers.back().state->IsEqualTo(state));
    EXPECT_TRUE(host->GetGameState().IsEqualTo(state));
    // These values can only come from the record, since the room was plugged with a default
    // configuration.
    const auto loaded = host->GetConfiguration();
    EXPECT_EQ(loaded.PlayerSlots, conf.PlayerSlots);
    EXPECT_EQ(loaded.GameType, conf.GameType);
    EXPECT_EQ(loaded.BuyIn, BUY_IN);
    EXPECT_EQ(loaded.rules, ALL_RULES);
    EXPECT_EQ(loaded.GlobalID, LudoLogicConfiguration::OFFLINE_ROOM_ID);
    // Seat 0 is the person and counts as connected after the load; seat 2 is the bot and does not.
    EXPECT_TRUE(host->IsLocalPlayerConnected(0));
    EXPECT_FALSE(host->IsLocalPlayerConnected(2));

    // The room goes on from there: the bot acts.
    ASSERT_TRUE(StepUntil([](const Answer& a) { return a.type == RF::GAME_STATE; }, 5));
}

// Each text places "buyin=40" or a valid state after the damage. The buy-in staying at 30 and the
// state staying at its default show that reading stopped there, while the lines before it still
// count.
TEST_F(HostRecordsTest, ADamagedRecordIsReadUpToTheDamage) {
    const auto conf = Config({BOT, PERSON, NOBODY, NOBODY});
    GameState refused = MidGame(conf, 0, Status::FRESH_TURN_DECISION);
    auto bytes = refused.ToArray();
    // Replaces the low four bits and keeps the high four, so 0x23 would become 0x2F.
    bytes[3] = static_cast<std::uint8_t>((bytes[3] & 0xF0) | 15);  // a room status no game has
    // The last two members are the expected results: the buy-in and the kind of seat 1 after the
    // load.
    struct Case {
        const char* name;
        std::string text;
        std::uint16_t buyIn;
        PlayerType slot1;
    };
    const Case cases[] = {
        {"a line without =",
         "buyin=30\nslot1=3\nbroken line\nbuyin=40\nstate=" +
             core::Hashing::Base64Encode(MidGame(conf, 1, Status::MOVE_PIECE).ToArray()) + "\n",
         30, PERSON},
        {"a number that does not read", "buyin=30\nslot1=banana\nbuyin=40\n", 30, NOBODY},
        {"a seat kind no seat has", "buyin=30\nslot1=9\nbuyin=40\n", 30, NOBODY},
        {"a state the rules refuse", "buyin=30\nslot1=3\nstate=" + core::Hashing::Base64Encode(bytes) + "\nbuyin=40\n",
         30, PERSON},
    };
    std::vector<std::string> errors;
    // The error list is declared before the connection, so it outlives the connection that writes
    // into it.
    const auto listening = engine::Log::Listeners().Connect([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.emplace_back(line.text);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers, errors and noted types left by the previous case would otherwise count towards
        // this one.
        answers.clear();
        errors.clear();
        TakeTypes();
        Plug(conf);
        temp.Put("vhost4.dat", c.text);
        host->LoadGameState(4, false);
        Drain();
        const auto loaded = host->GetConfiguration();
        EXPECT_EQ(loaded.BuyIn, c.buyIn);
        EXPECT_EQ(loaded.PlayerSlots[1], c.slot1);
        // The plugged configuration has a bot in seat 0 and no case text mentions slot0, so NOBODY
        // here proves the load began from defaults.
        EXPECT_EQ(loaded.PlayerSlots[0], NOBODY) << "a new configuration, not the plugged one";
        EXPECT_TRUE(host->GetGameState().IsEqualTo(GameState{})) << "the state was not loaded";
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(errors.empty()) << "the damage is logged";
    }
}

}  // namespace
}  // namespace host_test
