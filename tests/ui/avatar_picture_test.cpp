// The players' pictures: where each kind of id is fetched from, one download per player shared by every
// avatar through the cache, the cache starting over past its limit, and a failed download leaving the
// default picture.

#include <stb/stb_image_write.h>

#include "avatar_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/avatar/layout/avatar_kit.h"
#include "ui/widgets/ui_player_slot.h"

namespace {

using avatar_test::AvatarTest;
using ui::PlayerAvatar;

// A picture of `width` × `height`, encoded as PNG.
std::string Png(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

class AvatarPicture : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        core::Settings::SetCurrent(avatar_test::TestSettings(server.Url("/ludo/gate"), server.Url("/avatars/")));
        Connection();
    }

    // Steps frames (the connection owner delivers finished downloads) until `done`, for at most ten seconds of
    // real time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            screen.Steps(1);
        }
        return true;
    }
    std::size_t Fetched(const std::string& target) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.target == target ? 1 : 0;
        return count;
    }

    const std::string png = Png(4, 4);
    // Wider than any picture the game decodes.
    const std::string hugePng = Png(5000, 1);
    test_support::LoopbackHttpServer server{[this](const test_support::RecordedRequest& request) {
        test_support::ScriptedReply reply;
        reply.contentType = "image/jpeg";
        if (request.target.starts_with("/avatars/acc")) {
            reply.body = png;
        } else if (request.target.starts_with("/avatars/text")) {
            reply.body = "<html>not found</html>";
        } else if (request.target.starts_with("/avatars/huge")) {
            reply.body = hugePng;
        } else {
            reply.status = 404;
        }
        return reply;
    }};
};

TEST_F(AvatarPicture, EachKindOfIdHasItsAddress) {
    EXPECT_EQ(PlayerAvatar::PictureAddress("1234567"), "") << "no social picture host named: no address";
    EXPECT_EQ(PlayerAvatar::PictureAddress("acc:7/x?y"), server.Url("/avatars/acc%3A7%2Fx%3Fy.jpg"))
        << "an id is escaped for the address, so it cannot leave the store or add a query";
    EXPECT_EQ(PlayerAvatar::PictureAddress("../a b#c"), server.Url("/avatars/..%2Fa%20b%23c.jpg"));
    for (const char* none : {"", "PPP_1", "LocalPlayer2"}) EXPECT_EQ(PlayerAvatar::PictureAddress(none), "") << none;
    // The player slots fetch an account's picture from the same place.
    EXPECT_EQ(ui::UIPlayerSlot::PictureAddress("acc:7/x?y"), PlayerAvatar::PictureAddress("acc:7/x?y"));
    EXPECT_EQ(ui::UIPlayerSlot::PictureAddress("1234567"), PlayerAvatar::PictureAddress("1234567"));

    // Without the setting the store lies on the web endpoint's server; a social account's picture comes from
    // the host that the settings name.
    core::Settings::SetCurrent(core::Settings::FromText(
        "endpoint=https://game.example:8443/ludo/gate\nsocial_picture_host=https://social.example/\n"));
    EXPECT_EQ(PlayerAvatar::PictureAddress("acc5"), "https://game.example:8443/img/avatars/acc5.jpg");
    EXPECT_EQ(PlayerAvatar::PictureAddress("1234567"),
              "https://social.example/1234567/picture?type=square&width=256&height=256");
}

TEST_F(AvatarPicture, ASecondAvatarOfTheSamePlayerSharesTheOneDownload) {
    Fill(1, "acc42", "Ana");
    ASSERT_TRUE(StepUntil([&] { return PlayerAvatar::cache_pictures.contains("acc42") && !Seat(1).downloading(); }));
    screen.Steps(1);
    const std::string shown = SpriteOf(Seat(1).picture.get());
    EXPECT_NE(shown, ui::AvatarKit::PictureDefault);
    EXPECT_EQ(Seat(1).picture->sprite()->size(), glm::vec2(4, 4));

    // The same player in another avatar (the public profile, a list row): the cached picture, no request.
    Fill(3, "acc42", "Ana");
    screen.Steps(1);
    EXPECT_FALSE(Seat(3).downloading());
    EXPECT_EQ(Seat(3).picture->sprite()->texture, Seat(1).picture->sprite()->texture);
    EXPECT_EQ(Fetched("/avatars/acc42.jpg"), 1u);
}

TEST_F(AvatarPicture, AFailedDownloadKeepsTheDefaultPictureAndTheNextRefreshTriesAgain) {
    Fill(2, "zz-missing", "Karim");
    ASSERT_TRUE(StepUntil([&] { return Fetched("/avatars/zz-missing.jpg") == 1 && !Seat(2).downloading(); }));
    screen.Steps(1);
    EXPECT_EQ(SpriteOf(Seat(2).picture.get()), ui::AvatarKit::PictureDefault);
    EXPECT_TRUE(PlayerAvatar::cache_pictures.empty());
    Seat(2).setCountryCode("FR");  // any change refreshes
    ASSERT_TRUE(StepUntil([&] { return Fetched("/avatars/zz-missing.jpg") == 2 && !Seat(2).downloading(); }));
}

TEST_F(AvatarPicture, AReplyThatIsNoPictureOrTooLargeKeepsTheDefaultPicture) {
    for (const char* id : {"text1", "huge1"}) {
        SCOPED_TRACE(id);
        Fill(2, id, "Karim");
        const std::string target = std::string("/avatars/") + id + ".jpg";
        ASSERT_TRUE(StepUntil([&] { return Fetched(target) == 1 && !Seat(2).downloading(); }));
        screen.Steps(1);
        EXPECT_EQ(SpriteOf(Seat(2).picture.get()), ui::AvatarKit::PictureDefault);
        EXPECT_FALSE(PlayerAvatar::cache_pictures.contains(id));
    }
}

TEST_F(AvatarPicture, TheCacheStartsOverWhenItHoldsMoreThanTwoHundred) {
    const engine::Sprite placeholder = *theme->Sprite(ui::AvatarKit::PictureDefault);
    for (int i = 0; i < 200; ++i) PlayerAvatar::cache_pictures.emplace("old" + std::to_string(i), placeholder);
    Fill(0, "acc1", "A");
    ASSERT_TRUE(StepUntil([&] { return PlayerAvatar::cache_pictures.contains("acc1"); }));
    EXPECT_EQ(PlayerAvatar::cache_pictures.size(), 201u);
    Fill(0, "acc2", "B");
    ASSERT_TRUE(StepUntil([&] { return PlayerAvatar::cache_pictures.contains("acc2"); }));
    EXPECT_EQ(PlayerAvatar::cache_pictures.size(), 1u);
}

TEST_F(AvatarPicture, ThePlayersNewPictureReplacesTheCachedOne) {
    Fill(0, "acc9", "Me");
    ASSERT_TRUE(StepUntil([&] { return PlayerAvatar::cache_pictures.contains("acc9"); }));
    const engine::Sprite mine = *theme->Sprite(ui::AvatarKit::PictureHuman);
    Seat(0).OverwritePicture(mine);
    screen.Steps(1);
    EXPECT_EQ(SpriteOf(Seat(0).picture.get()), ui::AvatarKit::PictureHuman);
    Seat(1).OverwritePicture(mine);
    EXPECT_EQ(PlayerAvatar::cache_pictures.size(), 1u) << "an empty seat caches nothing";
}

}  // namespace
