// The avatar upload and its size limit, and the account merge with its reply.

#include "http_fixture.h"

namespace {

using http_test::Field;
using http_test::FormFields;
using http_test::HttpTest;
using http_test::Names;

using HttpAvatar = HttpTest;
using HttpMerge = HttpTest;

// Tests both sides of the limit on one request object, which also shows that a refused text does
// not block the next send.
TEST_F(HttpAvatar, APictureTextUpToTheLimitIsSentAndOneCharacterMoreIsNot) {
    owner.firstLogin = true;
    core::DataLoader::device().ID = "dev-7";
    // The reply has an empty "e" and no "pass", and the upload still counts as a success below.
    ReplyText("e=&r=stored", false);
    net::HttpAvatarRequest& avatar = *manager->GetAvatarRequest();

    // The refusal happens inside send itself: no frame is stepped before the checks that follow.
    avatar.send(std::string(net::HttpAvatarRequest::MAX_PICTURE_TEXT + 1, 'A'));
    EXPECT_FALSE(avatar.IsLoading());
    EXPECT_TRUE(Logged("HttpAvatarRequest payload is too big"));

    avatar.send(std::string(net::HttpAvatarRequest::MAX_PICTURE_TEXT, 'B'));
    ASSERT_TRUE(StepUntil([&] { return !avatar.IsLoading(); }));
    ASSERT_EQ(server.RequestCount(), 1u);  // the refused text never left
    const auto request = server.Requests().front();
    EXPECT_EQ(request.target, "/ludo/gate?p=avatar");
    const auto fields = FormFields(request.body);
    // Compares names and order together, so an added, missing or moved field fails the test. The
    // signature "pass" comes last.
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"version", "did", "model", "sw", "sh", "lang", "pack", "ftl",
                                                       "env", "_rad", "_ts", "pass"}));
    EXPECT_EQ(Field(fields, "did"), "dev-7");
    EXPECT_EQ(Field(fields, "pack").size(), net::HttpAvatarRequest::MAX_PICTURE_TEXT);
    // The flag follows the owner's firstLogin, set to true at the start of the test.
    EXPECT_EQ(Field(fields, "ftl"), "1");
    EXPECT_FALSE(avatar.lastRequestFailed);
    EXPECT_TRUE(Logged("HttpAvatarRequest RESULT stored"));
}

// Sends the same request object twice, first with every optional field and then without them, so
// the second form also shows that nothing lingers from the first.
TEST_F(HttpMerge, TheFormLinksTheOldIdAndTheReplyReachesTheOwner) {
    core::DeviceData& device = core::DataLoader::device();
    device.ID = "1234567";
    device.oldID = "old-device";
    device.push_token = "push-secret-0001";
    ReplyText("r=2", false);
    net::HttpMergeRequest& merge = *manager->GetMergeRequest();

    merge.send("1234567", "Social Name");
    ASSERT_TRUE(StepUntil([&] { return !merge.IsLoading(); }));
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests().front();
    EXPECT_EQ(request.target, "/ludo/gate?p=merge");
    const auto fields = FormFields(request.body);
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"version", "did", "new_did", "model", "sw", "sh", "lang", "plat",
                                                       "push", "nickname", "env", "_rad", "_ts", "pass"}));
    // In a merge "did" carries the old id and "new_did" the current one, unlike the avatar form,
    // where "did" is the device's ID.
    EXPECT_EQ(Field(fields, "did"), "old-device");
    EXPECT_EQ(Field(fields, "new_did"), "1234567");
    EXPECT_EQ(Field(fields, "push"), "push-secret-0001");
    EXPECT_EQ(Field(fields, "nickname"), "Social Name");
    // The owner receives the value of "r" as text, here "2", not as a number.
    EXPECT_EQ(owner.mergeResults, std::vector<std::string>{"2"});

    // Without a nickname or push token the form leaves those fields out; a reply without "r" calls nothing.
    device.push_token.clear();
    // This reply has a filled "e" and no "r", so the request ends as failed.
    ReplyText("e=not+now", false);
    merge.send("1234567", "");
    ASSERT_TRUE(StepUntil([&] { return !merge.IsLoading(); }));
    ASSERT_EQ(server.RequestCount(), 2u);
    const auto second = FormFields(server.Requests().back().body);
    // The marker means the name is missing from the form; a field sent empty would give an empty
    // string instead.
    EXPECT_EQ(Field(second, "push"), "<absent>");
    EXPECT_EQ(Field(second, "nickname"), "<absent>");
    // Still the single result of the first send.
    EXPECT_EQ(owner.mergeResults.size(), 1u);
    EXPECT_TRUE(merge.lastRequestFailed);
}

}  // namespace
