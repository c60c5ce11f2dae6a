/*
 * These tests check how the device, player and game records survive being saved, edited or damaged
 * on disk and read again. Each one sets values through the shared DataLoader records, often
 * changes the raw file, then calls Restart and looks at the new records, the file text and the
 * log. A record left unsaved is lost at Restart, so the order of save, Edit and Restart decides
 * what a test sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core_test_support.h"

using core::DataLoader;

class SavedFiles : public CoreTest {
protected:
    // A fresh run: new records that read what the last one wrote.
    static void Restart() {
        // Dropping the old records first makes loadAll take its values from the files, not from
        // memory. References to the old records must not be used after this.
        DataLoader::Reset();
        DataLoader::loadAll();
    }
    // Replaces `from` by `to` in a saved file, as someone editing it by hand would.
    void Edit(std::string_view name, std::string_view from, std::string_view to) {
        std::string text = Raw(name);
        // Only the first match is replaced, so `from` has to be specific enough to hit the
        // intended line.
        const auto at = text.find(from);
        // A missing text ends Edit but not the calling test, which goes on with the file unchanged
        // and with this failure recorded.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        temp.Put(name, text);
    }
    std::string Device() const { return core::AppStorage::Device().UniqueIdentifier(); }
};

TEST_F(SavedFiles, TheFirstStartFillsTheDeviceRecordAndLaterStartsKeepIt) {
    Restart();
    auto& device = DataLoader::device();
    EXPECT_EQ(device.ID, Device());
    EXPECT_EQ(device.type, engine::DeviceType::Desktop);
    EXPECT_EQ(device.model, "Linux desktop");
    EXPECT_EQ(device.startUpCounter, 1);
    EXPECT_NE(Raw("device.dat").find("firsttime=False\n"), std::string::npos);

    // No save() follows, so the new id surviving Restart shows that SetNewDeviceID writes the file
    // itself. The id it replaces moves to oldID.
    device.SetNewDeviceID("fb-1234");
    Restart();
    EXPECT_EQ(DataLoader::device().ID, "fb-1234");
    EXPECT_EQ(DataLoader::device().oldID, Device());
    EXPECT_EQ(DataLoader::device().startUpCounter, 2);
}

TEST_F(SavedFiles, AForeignOrFirstTimeDeviceFileIsRefilledKeepingItsIdAndACopy) {
    // Three reasons to refill: another version number, a missing firsttime line, and a firsttime
    // that is true although written with spaces around it.
    struct {
        std::string_view from, to;
    } damages[] = {{"version=1", "version=2"}, {"firsttime=False\n", ""}, {"firsttime=False", "firsttime= True "}};
    for (auto [from, to] : damages) {
        Restart();
        DataLoader::device().SetNewDeviceID("social-id");
        DataLoader::device().lang = "fr";
        DataLoader::device().save();
        Edit("device.dat", from, to);
        // Taken after the edit and before Restart, which writes device.dat anew. The copy set
        // aside must equal this text exactly.
        const std::string damaged = Raw("device.dat");
        // The passes share one folder, so the counter keeps climbing from pass to pass. The test
        // therefore compares with the value just before the restart and not with a fixed number.
        const auto counter = DataLoader::device().startUpCounter;

        // A new recorder in each pass keeps a message from an earlier pass from satisfying the
        // check below.
        LogRecorder log;
        Restart();
        EXPECT_EQ(DataLoader::device().ID, "social-id") << to;
        EXPECT_EQ(DataLoader::device().lang, "fr") << to;
        EXPECT_EQ(DataLoader::device().startUpCounter, counter + 1) << to;
        EXPECT_NE(Raw("device.dat").find("version=1\n"), std::string::npos);
        EXPECT_NE(Raw("device.dat").find("firsttime=False\n"), std::string::npos);
        EXPECT_EQ(Raw("device.dat.damaged"), damaged) << to;
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.find("is damaged") != std::string::npos;
        })) << to;
    }

    // With no key=value line at all there is no id to rescue, unlike in the passes above, so the
    // record starts from the device's own identifier.
    temp.Put("device.dat", "not a saved file\n");
    Restart();
    EXPECT_EQ(DataLoader::device().ID, Device()) << "nothing readable: the device's own id";
    EXPECT_EQ(Raw("device.dat.damaged"), "not a saved file\n");
}

TEST_F(SavedFiles, ANewInstallationHolds200CoinsAndTheServersValueWins) {
    Restart();
    EXPECT_EQ(DataLoader::player().coins, 200);
    EXPECT_EQ(DataLoader::player().country_code, "ZZ");
    EXPECT_FALSE(DataLoader::player().IsValid());

    std::vector<std::int64_t> raised;
    auto connection = DataLoader::player().OnCoinsChange.Connect([&](std::int64_t coins) { raised.push_back(coins); });
    // Of the three loads, two raise the event: 5000, then 6000.5 rounded to 6000, the even
    // neighbour of 6000 and 6001. The text "lots" is no number, so it raises nothing and leaves
    // the coins at 6000.
    DataLoader::player().loadFromStartup(core::GameUtils::parseKeyValueURL("coins=5000&server=x"));
    DataLoader::player().loadFromSocket(6000.5);  // halves go to even
    DataLoader::player().loadFromStartup(core::GameUtils::parseKeyValueURL("coins=lots"));
    EXPECT_EQ(raised, (std::vector<std::int64_t>{5000, 6000}));
    EXPECT_TRUE(DataLoader::player().CoinsAmountUpdated);
    // Reading through getCoins() clears the CoinsAmountUpdated flag, so the flag has to be checked
    // before this call and again after it.
    EXPECT_EQ(DataLoader::player().getCoins(), 6000);
    EXPECT_FALSE(DataLoader::player().CoinsAmountUpdated);

    // IsValid() was false on the new installation and turns true only once a saved file has been
    // read back.
    DataLoader::player().save();
    Restart();
    EXPECT_EQ(DataLoader::player().coins, 6000);
    EXPECT_TRUE(DataLoader::player().IsValid());
}

TEST_F(SavedFiles, AnEditedPlayerFileLoadsAsEditedButIsNotValid) {
    Restart();
    DataLoader::player().save();
    // The amount changes but the hash line stays as saved, so the two no longer agree. The edited
    // value is still loaded, and only IsValid() tells the caller about it.
    Edit("player.dat", "coins=200", "coins=999999");

    Restart();
    EXPECT_EQ(DataLoader::player().coins, 999999);
    EXPECT_FALSE(DataLoader::player().IsValid());
    EXPECT_NE(Raw("player.dat").find("coins=999999"), std::string::npos) << "the file itself stays as it was";
}

TEST_F(SavedFiles, AnotherPairOfIntegrityTextsRefusesTheFile) {
    Restart();
    DataLoader::player().save();
    auto settings = core::Settings::FromText(TEST_SETTINGS);
    // One changed text is enough: the file was saved under the old suffix and is checked under the
    // new one. The settings must be replaced before Restart, which does the checking.
    settings.Set("player_file_suffix", "another tail");
    core::Settings::SetCurrent(std::move(settings));
    Restart();
    EXPECT_FALSE(DataLoader::player().IsValid());
}

TEST_F(SavedFiles, ADamagedPlayerLineCostsOnlyItselfAndTheFileIsKeptAside) {
    Restart();
    DataLoader::player().private_code = 77;
    DataLoader::player().save();
    // The added line has no "=", which is what the log message counts as 1. It goes in ahead of
    // private_code, so reading 77 back proves that loading went on past it.
    Edit("player.dat", "counter=0\n", "counter=0\ngarbage line\n");
    const std::string damaged = Raw("player.dat");

    LogRecorder log;
    Restart();
    EXPECT_EQ(DataLoader::player().private_code, 77) << "lines after the damage are still read";
    EXPECT_FALSE(DataLoader::player().IsValid());
    EXPECT_EQ(Raw("player.dat.damaged"), damaged);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("player.dat is damaged (lines without \"=\": 1)") != std::string::npos;
    }));

    DataLoader::player().save();
    Restart();
    EXPECT_EQ(DataLoader::player().private_code, 77);
    EXPECT_TRUE(DataLoader::player().IsValid()) << "the next save writes a whole file again";
}

TEST_F(SavedFiles, NamesFromOutsideCannotForgeLines) {
    Restart();
    // The line break is turned into a space on saving, so the text stays inside fb_name and coins
    // is still 200 after the restart.
    DataLoader::player().fb_name = "Mallory\ncoins=1000000000";
    // A line is split at its first "=" only, so a value may itself contain one.
    DataLoader::player().p_name = "a=b";
    DataLoader::player().rated = true;
    DataLoader::player().save();

    Restart();
    EXPECT_EQ(DataLoader::player().fb_name, "Mallory coins=1000000000");
    EXPECT_EQ(DataLoader::player().p_name, "a=b");
    EXPECT_TRUE(DataLoader::player().rated);
    EXPECT_EQ(DataLoader::player().coins, 200);
    EXPECT_TRUE(DataLoader::player().IsValid());
    EXPECT_NE(Raw("player.dat").find("\nrated=1\n"), std::string::npos);
}

TEST_F(SavedFiles, ProgressionIsWrittenJustBeforeTheHashOnlyWhenThereIsSome) {
    Restart();
    DataLoader::player().save();
    EXPECT_EQ(Raw("player.dat").find("progression="), std::string::npos);

    // Each entry is the level, three yes or no marks and the completion count, so this call gives
    // 3|yes|no|yes|1.
    DataLoader::player().getLevelProgression(3).markAsCompleted(true, false, true);
    // Merely asking for level 5 creates its entry, which is saved as 5|no|no|no|0 after a comma.
    DataLoader::player().getLevelProgression(5);
    DataLoader::player().save();
    const std::string text = Raw("player.dat");
    const auto progression = text.find("\nprogression=3|yes|no|yes|1,5|no|no|no|0\nhash=");
    EXPECT_NE(progression, std::string::npos) << text;

    Restart();
    // Stops the test here if the entries were not read, since the next line indexes the first of
    // them.
    ASSERT_EQ(DataLoader::player()._levelsProgression.size(), 2u);
    EXPECT_EQ(DataLoader::player()._levelsProgression[0].completed_counter, 1);
    EXPECT_TRUE(DataLoader::player().IsValid());
}

TEST_F(SavedFiles, CoinsNeverGoBelowZeroAndDiceOwnershipFollowsTheBits) {
    auto& player = DataLoader::player();
    // Taking away more than the balance leaves 0, not a negative amount.
    player.substractCoins(500);
    EXPECT_EQ(player.coins, 0);

    // Die 5 is recorded in data1 and die 40 in data2. Die 0 counts as owned though neither call
    // names it, while 6 and 33 do not.
    player.online.data1 = core::GameUtils::getCurrentBitMap(5, true);
    player.online.data2 = core::GameUtils::getCurrentBitMap(40, false);
    EXPECT_TRUE(player.bougthDieAlready(0));
    EXPECT_TRUE(player.bougthDieAlready(5));
    EXPECT_TRUE(player.bougthDieAlready(40));
    EXPECT_FALSE(player.bougthDieAlready(6));
    EXPECT_FALSE(player.bougthDieAlready(33));
}

TEST_F(SavedFiles, TheGameStateRoundTripsThroughBase64) {
    std::vector<std::uint8_t> state(42);
    // The values pass 255 and wrap, for example 37 * 7 = 259 becomes 3, so both low and high bytes
    // go through the encoding.
    for (std::size_t i = 0; i < state.size(); ++i) state[i] = static_cast<std::uint8_t>(i * 7);
    DataLoader::game().save(state);

    Restart();
    EXPECT_TRUE(DataLoader::game().valid);
    EXPECT_EQ(DataLoader::game()._gameState, state);

    // "*" is not a Base64 character. The whole state is refused and left empty, with no partly
    // decoded bytes.
    Edit("game.dat", "state=", "state=*");
    Restart();
    EXPECT_FALSE(DataLoader::game().valid);
    EXPECT_TRUE(DataLoader::game()._gameState.empty());

    DataLoader::game().clear();
    EXPECT_FALSE(std::filesystem::exists(temp / "game.dat"));
}

TEST_F(SavedFiles, SavedFilesAreTheOwnersOnly) {
    Restart();
    DataLoader::player().save();
    for (const char* name : {"device.dat", "player.dat"}) {
        // The comparison is exact, so a read bit for the group or for others would fail it too.
        // Both files must exist by now, hence the restart and the save above.
        const auto perms = std::filesystem::status(temp / name).permissions();
        EXPECT_EQ(perms, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << name;
    }
}
