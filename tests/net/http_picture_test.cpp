// Picture downloads: a sprite of the picture with its bytes, nothing for an error or a refused redirect,
// and transfers that end when their handle or the manager goes. Also which addresses the web layer contacts.

#include <stb/stb_image_write.h>

#include "http_fixture.h"

namespace {

using http_test::HttpTest;

using HttpPicture = HttpTest;

// A 3×2 RGBA picture, encoded as PNG.
std::string SmallPng() {
    // Four bytes a pixel, row by row: red, green and blue on top, then a half-transparent dark
    // grey, a fully transparent pixel and opaque white.
    const std::uint8_t pixels[3 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0,   0,   255, 255,
                                            9,   9, 9, 128, 0, 0,   0, 0,   255, 255, 255, 255};
    std::string png;
    // The callback appends, so the text is whole in however many pieces the encoder hands it over.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &png, 3, 2, 4, pixels, 3 * 4);
    return png;
}

// What the download's callback left behind. `called` tells "not finished yet" from "finished
// without a picture", since both leave the sprite empty.
struct Outcome {
    bool called = false;
    std::optional<engine::Sprite> sprite;
    std::vector<std::uint8_t> bytes;
};

TEST_F(HttpPicture, ADownloadGivesASpriteOfThePictureAndErrorsGiveNone) {
    const std::string png = SmallPng();
    Reply([png](const test_support::RecordedRequest& request) {
        test_support::ScriptedReply reply;
        if (request.target == "/pic.png") {
            reply.body = png;
            reply.contentType = "image/png";
        } else if (request.target == "/moved") {
            reply.status = 302;
            reply.headers = {{"Location", "/pic.png"}};
        } else if (request.target == "/away") {
            // The target path is that of the good picture, so only the host it names can make this
            // case fail.
            reply.status = 302;
            reply.headers = {{"Location", "http://example.com/pic.png"}};
        } else if (request.target == "/text") {
            reply.body = "not a picture";
        } else {
            reply.status = 404;
            reply.body = "missing";
        }
        return reply;
    });
    struct Case {
        const char* path;
        bool picture;
    };
    const Case cases[] = {
        {"/pic.png", true}, {"/moved", true}, {"/missing.png", false}, {"/away", false}, {"/text", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        // Held in a local until the callback has come. The callback writes to `outcome` by
        // reference, which is declared first and so outlives the handle.
        net::PictureDownload download =
            manager->GetImageFromURL(server.Url(c.path), [&](std::optional<engine::Sprite> sprite, auto bytes) {
                outcome = {true, std::move(sprite), std::move(bytes)};
            });
        EXPECT_TRUE(download.IsRunning());
        ASSERT_TRUE(StepUntil([&] { return outcome.called; }));
        EXPECT_FALSE(download.IsRunning());
        // An assertion that ends the test, because the checks below look into the optional.
        ASSERT_EQ(outcome.sprite.has_value(), c.picture);
        if (c.picture) {
            EXPECT_EQ(outcome.sprite->size(), glm::vec2(3, 2));
            EXPECT_EQ(outcome.sprite->pivot, glm::vec2(0.5f, 0.5f));
            // The callback gets the file as it was downloaded, still PNG, not the decoded pixels.
            EXPECT_EQ(std::string(outcome.bytes.begin(), outcome.bytes.end()), png);
            // The log names the address asked for: for /moved it is /moved, not the redirect's
            // target.
            EXPECT_TRUE(Logged("Picture laoded " + server.Url(c.path) + ", size: 3x2"));
        } else {
            EXPECT_TRUE(outcome.bytes.empty());
            EXPECT_TRUE(Logged("Error loading picture " + server.Url(c.path)));
        }
    }
}

TEST_F(HttpPicture, StoppingADownloadOrDestroyingTheManagerEndsTheTransfer) {
    Reply([](const test_support::RecordedRequest&) {
        test_support::ScriptedReply reply;
        reply.hold = true;
        return reply;
    });
    bool called = false;
    net::PictureDownload download =
        manager->GetImageFromURL(server.Url("/slow.png"), [&](auto, auto) { called = true; });
    // The request has to reach the server before the stop, or there would be no open connection
    // whose closing could be counted.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    download.Stop();
    ASSERT_TRUE(StepUntil([&] { return server.ClosedByClient() == 1; }));
    // Checked only after the server saw the connection close: a stopped download does not report
    // an error either, it stays silent.
    EXPECT_FALSE(called);

    // The second transfer is the manager's own request, for which the test holds no handle, so
    // only the manager's end can stop it.
    manager->GetStartupRequest()->send();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
    manager.reset();  // its worker stops with the transfer under way
    // The server's counts run on through the test: one closing came from the stop, the second
    // comes from the reset.
    ASSERT_TRUE(StepUntil([&] { return server.ClosedByClient() == 2; }));
}

TEST(HttpWebAddresses, OnlyHttpsAndLoopbackHttpAreContacted) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/gate", true},
        {"http://127.0.0.1:8780/ludo/gate", true},
        {"http://localhost/x", true},
        {"http://LOCALHOST:1/x", true},
        {"http://[::1]:80/x", true},
        {"http://example.com/gate", false},
        {"http://localhost.example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
    };
    for (const auto& [url, allowed] : cases) {
        // The check returns a value when it refuses an address and nothing when it allows it,
        // hence the negation.
        EXPECT_EQ(!engine::WebUrlRefusal(url).has_value(), allowed) << url;
    }
}

}  // namespace
