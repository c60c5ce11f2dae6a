/*
 * These tests check the key=value settings: parsing text, the wording of errors, and how a file
 * named on the command line is laid over the default one. The last test reads the shipped file and
 * makes sure it has the keys the program asks for.
 */
#include <gtest/gtest.h>

#include "../engine/platform_temp_folder.h"
#include "core/settings.h"

using core::Settings;
using core::SettingsError;

TEST(Settings, KeysValuesAndComments) {
    // Covers the odd cases in one text: a comment, a blank line, spaces around key and value, a
    // second "=" that belongs to the value, and a carriage return before the line end. Two
    // settings remain.
    const auto settings = Settings::FromText("# comment\n\n  endpoint = http://x/y?a=b  \nstream_shift=41\r\n");
    EXPECT_EQ(settings.Text("endpoint"), "http://x/y?a=b");
    EXPECT_EQ(settings.Int("stream_shift"), 41);
    EXPECT_EQ(settings.Size(), 2u);
}

TEST(Settings, ProblemsAreClearErrors) {
    // Runs the action and returns the text of its SettingsError, or "no error" if it throws
    // nothing. Any other exception type passes through and fails the test.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const SettingsError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The line number counts from 1, and the offending text is quoted so that it can be found in
    // the file.
    EXPECT_EQ(message([] { (void)Settings::FromText("a=1\nno equals sign\n", "dev.conf"); }),
              "dev.conf:2: expected key=value, found 'no equals sign'");
    EXPECT_EQ(message([] { (void)Settings::FromText("a=1", "dev.conf").Text("b"); }),
              "dev.conf: the setting 'b' is missing");
    // A number must fill the whole value, and the error repeats the value as it was written.
    EXPECT_EQ(message([] { (void)Settings::FromText("a=x1", "dev.conf").Int("a"); }),
              "dev.conf: the setting 'a' is not a whole number: 'x1'");
    EXPECT_NE(
        message([] { (void)Settings::FromFile("/nonexistent/settings.conf"); }).find("/nonexistent/settings.conf"),
        std::string::npos);
    // Here the option and its path are two arguments; the next test uses the form joined by "=".
    const char* args[] = {"ludo", "--settings", "/nonexistent/other.conf"};
    EXPECT_NE(message([&] { (void)Settings::FromCommandLine(args); }).find("/nonexistent/other.conf"),
              std::string::npos);
}

TEST(Settings, AFileFromTheCommandLineOverridesKeyByKey) {
    TempFolder temp;
    temp.Put("local.conf", "endpoint=http://127.0.0.1:9/other\n");
    // Has to outlive args, which keeps only a pointer into this string.
    const std::string option = "--settings=" + (temp / "local.conf").string();
    const char* args[] = {"ludo", option.c_str()};
    const auto settings = Settings::FromCommandLine(args);
    EXPECT_EQ(settings.Text("endpoint"), "http://127.0.0.1:9/other");
    EXPECT_TRUE(settings.Has("http_reply_key")) << "the rest comes from the default file";
}

TEST(Settings, TheShippedFileHoldsEveryKeyTheProgramNames) {
    const auto settings = Settings::FromFile(Settings::DefaultFile());
    using namespace core::SettingKeys;
    // The list is kept by hand, so a key added to SettingKeys is not checked until it is added
    // here as well.
    for (std::string_view key : {PLAYER_FILE_PREFIX, PLAYER_FILE_SUFFIX, GAME_FILE_PREFIX, GAME_FILE_SUFFIX,
                                 STORE_PAGE_PREFIX, STORE_ID, GROUP_PAGE_URL, ENDPOINT, STREAM_SHIFT, IDENTIFY_PREFIX,
                                 IDENTIFY_SEPARATOR, HTTP_SIGNATURE_SUFFIX, HTTP_REPLY_KEY}) {
        EXPECT_TRUE(settings.Has(key)) << key;
    }
    // The reply key must be exactly 12 characters long, so a replacement of another length fails
    // here.
    EXPECT_EQ(settings.Text(HTTP_REPLY_KEY).size(), 12u);
    EXPECT_GE(settings.Int(STREAM_SHIFT), 0);
}
