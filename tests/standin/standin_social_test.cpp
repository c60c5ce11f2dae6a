// The stand-in's social and reward answers, with the game's own client as the peer: follow links and likes
// kept across a restart, the leaderboard around the asking player, the collect bonus once per countdown, coin
// claims paid once, an achievement's prize paid once, and the avatar stored and served back from its own
// folder only, and the merge of a device account into a new id.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "core/ads/billing_management.h"
#include "core/utils/hashing.h"
#include "engine/render/renderer.h"
#include "net/wire/request_factory.h"
#include "standin/achievements.h"
#include "standin/bonus.h"
#include "standin/leaderboards.h"
#include "standin_fixture.h"

namespace {

using namespace std::chrono_literals;
using net::PackageFormatter;
using F = net::RequestFactory;
using standin_test::Player;
using standin_test::StandinTest;

void Send(Player& player, net::Bytes package) { player.client->addToWriteBuffer(std::move(package), true); }

class StandinSocialTest : public StandinTest {
protected:
    double Coins(const Player& player) { return server->Accounts().Find(player.uid)->coins; }
    // The follow lists of `player` as its client reads them (the next answer after those counted so far).
    std::shared_ptr<net::KelmFollowListsDTO> Lists(Player& player) {
        const std::size_t before = player.recorder.All<net::KelmFollowListsDTO>(F::FOLLOW_LISTS).size();
        Send(player, PackageFormatter::make(F::FOLLOW_LISTS, std::string_view(player.uid)));
        if (!Until([&] { return player.recorder.All<net::KelmFollowListsDTO>(F::FOLLOW_LISTS).size() > before; }))
            return nullptr;
        return player.recorder.Last<net::KelmFollowListsDTO>(F::FOLLOW_LISTS);
    }
    std::shared_ptr<net::KelmPublicPlayerProfileDTO> Profile(Player& asker, const std::string& id) {
        const std::size_t before = asker.recorder.All<net::KelmPublicPlayerProfileDTO>(F::GET_PLAYER_INFO).size();
        Send(asker, PackageFormatter::make(F::GET_PLAYER_INFO, std::string_view(id)));
        if (!Until([&] {
                return asker.recorder.All<net::KelmPublicPlayerProfileDTO>(F::GET_PLAYER_INFO).size() > before;
            }))
            return nullptr;
        return asker.recorder.Last<net::KelmPublicPlayerProfileDTO>(F::GET_PLAYER_INFO);
    }
};

TEST_F(StandinSocialTest, FollowListUnfollowAndLikesSurviveARestart) {
    std::string alice;
    std::string bob;
    {
        Player a;
        Player b;
        Online("device-alice", a);
        Online("device-bob", b);
        alice = a.uid;
        bob = b.uid;

        // Alice follows Bob, who hears of his new follower; following him again only changes the news switch.
        Send(a, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(bob)));
        ASSERT_TRUE(Until([&] { return a.recorder.Has(F::FOLLOW_PLAYER) && b.client->new_follower_notification; }));
        const auto followed = a.recorder.Last<net::KelmFollowPlayerDTO>(F::FOLLOW_PLAYER);
        EXPECT_EQ(followed->player_id, bob);
        EXPECT_EQ(followed->active, 1);
        b.client->new_follower_notification = false;
        Send(a, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{0}, std::string_view(bob)));
        ASSERT_TRUE(Until([&] { return a.recorder.All<net::KelmFollowPlayerDTO>(F::FOLLOW_PLAYER).size() == 2; }));

        // Refused: oneself and an id of nobody. Neither is answered, and neither becomes a link.
        Send(a, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(alice)));
        Send(a, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view("../S1")));
        // A like for Bob, a report of Bob.
        Send(a, PackageFormatter::make(F::POKE_PLAYER, std::string_view(bob)));
        Send(a, PackageFormatter::make(F::REPORT_PLAYER, std::string_view(bob)));
        ASSERT_TRUE(Until([&] { return a.recorder.Has(F::POKE_PLAYER); }));
        EXPECT_EQ(a.recorder.Last<net::KelmPokePlayerDTO>(F::POKE_PLAYER)->amount, 1u);

        const auto lists = Lists(a);
        ASSERT_NE(lists, nullptr);
        ASSERT_EQ(lists->following.size(), 1u);
        EXPECT_EQ(lists->following[0].id, bob);
        EXPECT_FALSE(lists->following[0].active) << "the news switched off by the second follow";
        EXPECT_TRUE(lists->followers.empty());
        EXPECT_FALSE(b.client->new_follower_notification) << "only a new link tells the followed player";
        const auto bobs = Lists(b);
        ASSERT_NE(bobs, nullptr);
        ASSERT_EQ(bobs->followers.size(), 1u);
        EXPECT_EQ(bobs->followers[0].id, alice);

        // Following and liking earn Alice their achievements, and being followed earns Bob his.
        const auto Earned = [](const Player& p) {
            std::set<int> earned;
            for (const auto& grant : p.recorder.All<net::KelmAchievementGrantedGroup1TDO>(F::ACHIVEMENT_GROUP1_GRANTED))
                earned.insert(grant->index);
            return earned;
        };
        EXPECT_TRUE(Until([&] { return Earned(a) == std::set<int>{19, 21} && Earned(b) == std::set<int>{20}; }));
        players.clear();
    }

    RestartServer();
    Player a;
    Player b;
    Online("device-alice", a);
    Online("device-bob", b);
    ASSERT_EQ(a.uid, alice);
    const auto kept = Lists(a);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->following.size(), 1u) << "the link is kept in the accounts";
    EXPECT_EQ(kept->following[0].id, bob);
    const auto profile = Profile(a, bob);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->likes, 1u);
    EXPECT_EQ(profile->total_followers, 1u);
    EXPECT_EQ(profile->total_following, 0u);
    EXPECT_EQ(server->Accounts().Find(bob)->reports, 1u);

    // Bob makes his profile private: Alice sees it without its numbers, Bob still sees his own.
    Send(b, PackageFormatter::make(F::PLAYER_EXTRA_PROFILE_DATA, std::uint8_t{11}, std::string_view("0")));
    ASSERT_TRUE(Until([&] { return server->Accounts().Find(bob)->public_profile == 0; }));  // it has no answer
    const auto hidden = Profile(a, bob);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->active);
    EXPECT_EQ(hidden->likes, 0u);
    EXPECT_EQ(Profile(b, bob)->likes, 1u);

    // Bob removes his follower; the link is gone from both lists.
    Send(b, PackageFormatter::make(F::REMOVE_FOLLOWER_PLAYER, std::string_view(alice)));
    ASSERT_TRUE(Until([&] { return b.recorder.Has(F::REMOVE_FOLLOWER_PLAYER); }));
    EXPECT_TRUE(Lists(a)->following.empty());
    EXPECT_TRUE(Lists(b)->followers.empty());
    // Following again, then unfollowing, ends the same way.
    Send(a, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(bob)));
    Send(a, PackageFormatter::make(F::UNFOLLOW_PLAYER, std::string_view(bob)));
    ASSERT_TRUE(Until([&] { return a.recorder.Has(F::UNFOLLOW_PLAYER); }));
    EXPECT_EQ(a.recorder.Last<net::KelmUnfollowPlayerDTO>(F::UNFOLLOW_PLAYER)->player_id, bob);
    EXPECT_TRUE(Lists(a)->following.empty());
}

TEST_F(StandinSocialTest, TheLeaderboardAroundTheAskerHoldsItsRow) {
    Player me;
    Online("device-ranked", me);
    // Forty players ahead of the asker and twenty behind, by experience.
    for (int i = 0; i < 60; ++i) {
        standin::Account other = server->Accounts().ForDevice(fmt::format("device-{0}", i), "");
        other.xp = i < 40 ? 10000 + i : i;
        ASSERT_TRUE(server->Accounts().Save(other));
    }
    ASSERT_TRUE(server->Accounts().Update(me.uid, [](standin::Account& a) { a.xp = 5000; }));

    using Board = net::KelmLeaderboardDTO;
    const auto Ask = [&](std::uint8_t kind) -> std::shared_ptr<Board> {
        const std::size_t before = me.recorder.All<Board>(F::LEADERBOARD).size();
        Send(me, PackageFormatter::make(F::LEADERBOARD, kind));
        if (!Until([&] { return me.recorder.All<Board>(F::LEADERBOARD).size() > before; })) return nullptr;
        return me.recorder.Last<Board>(F::LEADERBOARD);
    };
    for (const std::uint8_t kind :
         {Board::LEADERBOARD_TYPE_MY_POSITION_WORLDWIDE, Board::LEADERBOARD_TYPE_MY_POSITION_WEEKEND_TOURNAMENT}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto board = Ask(kind);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->total, 61u);
        ASSERT_EQ(board->rows.size(), standin::LEADERBOARD_ROWS);
        // The asker is 41st: the rows run from the 29th, so it is the 13th row, in the middle.
        EXPECT_EQ(board->position, 28u);
        EXPECT_EQ(board->rows[12].id, me.uid);
        EXPECT_DOUBLE_EQ(board->rows[12].score, 5000);
        for (std::size_t i = 1; i < board->rows.size(); ++i)
            EXPECT_GE(board->rows[i - 1].score, board->rows[i].score) << "highest first";
    }
    const auto top = Ask(Board::LEADERBOARD_TYPE_TOP_PLAYERS_WEEKEND_TOURNAMENT);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->position, 0u);
    ASSERT_EQ(top->rows.size(), standin::LEADERBOARD_ROWS);
    EXPECT_DOUBLE_EQ(top->rows[0].score, 10039);
    // Among the players followed: only the asker and the one it follows.
    const std::string followed = server->Accounts().ForDevice("device-45", "").uid;
    Send(me, PackageFormatter::make(F::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(followed)));
    const auto friends = Ask(Board::LEADERBOARD_TYPE_MY_FRIENDS_WORLDWIDE);
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->rows.size(), 2u);
    EXPECT_EQ(friends->rows[0].id, me.uid);
    EXPECT_EQ(friends->rows[1].id, followed);
}

TEST_F(StandinSocialTest, TheBonusPaysOncePerCountdownAndEarnsAnAchievementWhosePrizeIsPaidOnce) {
    Player player;
    Online("device-bonus", player);
    ASSERT_TRUE(
        Until([&] { return !player.recorder.All<net::KelmCollectRewardSecsLeftDTO>(F::PLAYER_PROFILE_UINT).empty(); }));
    EXPECT_EQ(player.client->secondsLeftTillCollectReward.load(), 0u) << "a new account may collect at once";
    const double start = Coins(player);

    const auto Collect = [&] {
        const std::size_t before =
            player.recorder.All<net::KelmCollectRewardSecsLeftDTO>(F::PLAYER_PROFILE_UINT).size();
        Send(player, PackageFormatter::make(F::COLLECT_REWARD));
        return Until([&] {
            return player.recorder.All<net::KelmCollectRewardSecsLeftDTO>(F::PLAYER_PROFILE_UINT).size() > before;
        });
    };
    ASSERT_TRUE(Collect());
    EXPECT_EQ(Coins(player), start + standin::BONUS_COINS);
    EXPECT_EQ(player.client->secondsLeftTillCollectReward.load(), standin::BONUS_PERIOD);
    // Time passes as the account sees it: its last collection moves back (the link would not outlive a clock
    // that jumps by hours).
    const auto Wait = [&](std::uint32_t seconds) {
        ASSERT_TRUE(server->Accounts().Update(player.uid, [&](standin::Account& a) { a.collected_at -= seconds; }));
    };
    ASSERT_TRUE(Collect());
    EXPECT_EQ(Coins(player), start + standin::BONUS_COINS) << "at once again: nothing paid";
    Wait(standin::BONUS_PERIOD - 10);
    ASSERT_TRUE(Collect());
    EXPECT_EQ(Coins(player), start + standin::BONUS_COINS) << "too early: nothing paid";
    EXPECT_LE(player.client->secondsLeftTillCollectReward.load(), 10u);
    Wait(10);
    ASSERT_TRUE(Collect());
    EXPECT_EQ(Coins(player), start + 2 * standin::BONUS_COINS);

    // The first bonus earned its achievement, told once with the granted mask.
    constexpr std::uint8_t FIRST_BONUS = 31;
    const auto grants = player.recorder.All<net::KelmAchievementGrantedGroup1TDO>(F::ACHIVEMENT_GROUP1_GRANTED);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->index, FIRST_BONUS);
    EXPECT_EQ(core::DataLoader::player().online.achievements_granted, 1u << FIRST_BONUS);

    // Its prize is paid once; an achievement not granted pays nothing.
    const double before = Coins(player);
    for (const std::uint8_t index : {FIRST_BONUS, FIRST_BONUS, std::uint8_t{0}, std::uint8_t{200}})
        Send(player, PackageFormatter::make(F::COLLECT_ACHIEVEMENT_PRIZE, index));
    ASSERT_TRUE(Collect());  // answered after those four: they have been answered too
    EXPECT_EQ(Coins(player), before + standin::ACHIEVEMENT_PRIZES[FIRST_BONUS]);
    EXPECT_EQ(core::DataLoader::player().online.achievements_collected, 1u << FIRST_BONUS);
}

TEST_F(StandinSocialTest, AClaimSentTwicePaysOnceEvenAfterARestart) {
    std::string uid;
    std::uint32_t token = 0;
    std::string check;
    constexpr std::uint32_t AMOUNT = 35;
    const auto Results = [](const Player& p) {
        return p.recorder.All<net::KelmPurchaseResultDTO>(F::PROCESS_PURCHASE);
    };
    const auto Claim = [](std::uint32_t amount, const std::string& text) {
        return PackageFormatter::make(F::PROCESS_PURCHASE, core::BillingManagement::PURCHASE_TYPE_WATCH_VIDEO, amount,
                                      std::string_view(text));
    };
    net::KelmTCPClient::purchase_token = 0;  // what an earlier client was given
    {
        Player player;
        Online("device-claims", player);
        uid = player.uid;
        Send(player, PackageFormatter::make(F::GET_PURCHASES_TOKEN));
        ASSERT_TRUE(Until([&] { return net::KelmTCPClient::purchase_token.load() != 0; }));
        token = net::KelmTCPClient::purchase_token.load();
        const double start = Coins(player);

        // Refused: a check made with another token, and an amount no video pays.
        Send(player, Claim(AMOUNT, core::BillingManagement::ClaimCheck(uid, AMOUNT, token + 1)));
        Send(player, Claim(36, core::BillingManagement::ClaimCheck(uid, 36, token)));
        // The claim as the game makes it, twice.
        check = core::BillingManagement::ClaimCheck(uid, AMOUNT, token);
        Send(player, Claim(AMOUNT, check));
        Send(player, Claim(AMOUNT, check));
        ASSERT_TRUE(Until([&] { return Results(player).size() == 4; }));
        const auto results = Results(player);
        EXPECT_EQ(results[0]->result, 1);
        EXPECT_EQ(results[1]->result, 1);
        EXPECT_EQ(results[2]->result, 0);
        EXPECT_EQ(results[3]->result, 0) << "acknowledged, so that the game stops sending it";
        EXPECT_EQ(Coins(player), start + AMOUNT);
        // Each result asks for the next token; after the payment it is a new one.
        ASSERT_TRUE(Until([&] { return net::KelmTCPClient::purchase_token.load() != token; }));
        players.clear();
    }
    const double paid = server->Accounts().Find(uid)->coins;
    RestartServer();
    // The game keeps a claim whose answer it has not read, and sends it again after the next identification.
    net::KelmTCPClient::AddPendingPurchasePack(Claim(AMOUNT, check));
    Player again;
    Online("device-claims", again);
    ASSERT_TRUE(Until([&] { return Results(again).size() == 1; }));
    EXPECT_EQ(Results(again)[0]->result, 0);
    EXPECT_EQ(net::KelmTCPClient::PendingPurchaseCount(), 0u);
    EXPECT_EQ(Coins(again), paid) << "the claim paid before the restart is not paid again";
}

TEST_F(StandinSocialTest, AnAvatarComesBackAsUploadedAndNoNameLeavesItsFolder) {
    Player player;
    Online("device-avatar", player);
    // A small picture, and a file beside the pictures' folder that no name may reach.
    const std::filesystem::path file = phone.path() / "picture.png";
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    ASSERT_TRUE(engine::SavePng(file, 4, 4, rgba));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> picture{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(picture.empty());
    std::filesystem::copy_file(file, accounts.path() / "secret.jpg");

    net::HttpAvatarRequest& upload = *manager->GetAvatarRequest();
    upload.send(core::Hashing::Base64Encode(picture));
    ASSERT_TRUE(standin_test::Until([&] { return !upload.IsLoading(); }, [&] { manager->Update(); }));
    EXPECT_EQ(upload.response.Get("r").value_or(""), "1");

    // The address the game builds for a player's picture: the endpoint's host, the avatar path, the id.
    const std::string store = fmt::format("http://127.0.0.1:{0}/img/avatars/", server->HttpPort());
    const auto Download = [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        bool done = false;
        std::optional<std::vector<std::uint8_t>> bytes;
        auto download = manager->GetImageFromURL(
            store + name + ".jpg", [&](std::optional<engine::Sprite> sprite, std::vector<std::uint8_t> got) {
                if (sprite) bytes = std::move(got);
                done = true;
            });
        EXPECT_TRUE(standin_test::Until([&] { return done; }, [&] { manager->Update(); }));
        return bytes;
    };
    const auto back = Download(player.uid);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, picture);
    const std::vector<std::string> escapes = {"%2E%2E%2Fsecret",
                                              "..%2F..%2F" + accounts.path().filename().string() + "%2Fsecret",
                                              "%2E%2E%5Csecret", "S%2F..%2F..%2Fsecret", "Snobody"};
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Download(name).has_value());
    }
}

TEST_F(StandinSocialTest, AMergeMovesTheAccountToTheNewIdOnce) {
    Player before;
    Startup("device-old", before);
    const auto Merge = [&](const std::string& from, const std::string& to) {
        core::DataLoader::device().oldID = from;
        manager->GetMergeRequest()->send(to, "Merged Name");
        EXPECT_TRUE(
            standin_test::Until([&] { return !manager->GetMergeRequest()->IsLoading(); }, [&] { manager->Update(); }));
        return owner.mergeResults.empty() ? std::string() : owner.mergeResults.back();
    };
    EXPECT_EQ(Merge("device-old", "identity-1"), "1");
    Player after;
    Startup("identity-1", after);
    EXPECT_EQ(after.uid, before.uid) << "the identity starts up into the account of the old device";
    EXPECT_EQ(server->Accounts().Find(after.uid)->nickname, "Merged Name");

    // The identity has an account now; another device that merges into it moves nothing.
    Player other;
    Startup("device-other", other);
    EXPECT_EQ(Merge("device-other", "identity-1"), "2");
    EXPECT_EQ(Merge("device-nobody", "identity-2"), "0");
    Player again;
    Startup("device-other", again);
    EXPECT_EQ(again.uid, other.uid);
}

}  // namespace
