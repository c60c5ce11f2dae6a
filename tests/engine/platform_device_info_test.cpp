/*
 * Checks that a device's id lives in its data folder and survives there, that a locale name yields
 * a language code, and that a moment splits into UTC calendar fields.
 */
#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/platform/local_time.h"
#include "platform_temp_folder.h"

TEST(DeviceInfo, TheDeviceIdIsMadeOnceAndKept) {
    TempFolder temp;
    const engine::DataFolder folder(temp.path());
    const engine::DeviceInfo first(folder);
    const engine::DeviceInfo second(folder);
    EXPECT_EQ(first.UniqueIdentifier().size(), 32u);
    EXPECT_EQ(first.UniqueIdentifier(), second.UniqueIdentifier());

    // A different folder gives a different id, so the id belongs to what the folder holds and not
    // to the machine.
    TempFolder other;
    EXPECT_NE(engine::DeviceInfo(engine::DataFolder(other.path())).UniqueIdentifier(), first.UniqueIdentifier());
}

TEST(DeviceInfo, ADamagedIdFileIsReplaced) {
    TempFolder temp;
    // That the file exists is not enough: text without the form of an id is overwritten with a new
    // id and a line end.
    temp.Put("device_id", "not an id\n");
    const engine::DeviceInfo device{engine::DataFolder(temp.path())};
    EXPECT_EQ(device.UniqueIdentifier().size(), 32u);
    EXPECT_EQ(temp.Get("device_id"), device.UniqueIdentifier() + "\n");
}

TEST(DeviceInfo, TheLanguageIsTheLocalesFirstPart) {
    // "C" and "POSIX" name no language, so like an empty name they give "en".
    struct {
        const char* locale;
        const char* code;
    } cases[] = {{"fr_FR.UTF-8", "fr"}, {"pt_BR", "pt"}, {"de", "de"},     {"C", "en"},
                 {"POSIX", "en"},       {"", "en"},      {"C.UTF-8", "en"}};
    for (auto [locale, code] : cases) EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale(locale), code) << locale;
}

TEST(LocalTime, UtcFieldsOfAMoment) {
    using namespace std::chrono;
    // 2024-03-09 13:45:30.250 UTC, a Saturday.
    const auto moment = system_clock::time_point(seconds(1709991930) + milliseconds(250));
    const auto fields = engine::UtcCalendar(moment);
    EXPECT_EQ(fields.year, 2024);
    // Months count from 1, unlike tm_mon, which would be 2 here.
    EXPECT_EQ(fields.month, 3);
    EXPECT_EQ(fields.day, 9);
    EXPECT_EQ(fields.hour, 13);
    EXPECT_EQ(fields.minute, 45);
    EXPECT_EQ(fields.second, 30);
    EXPECT_EQ(fields.millisecond, 250);
    EXPECT_EQ(fields.weekday, 6);
}
