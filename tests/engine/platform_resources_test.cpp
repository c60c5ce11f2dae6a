/*
 * Checks read-only lookup of resources by name beneath one root. A name first has to pass as text,
 * then the file it leads to must really lie inside the root, so the two steps are tested apart.
 */
#include <gtest/gtest.h>

#include "engine/platform/resources.h"
#include "platform_temp_folder.h"

TEST(Resources, NamesFromOutsideCannotLeaveTheFolder) {
    TempFolder temp;
    temp.Put("share/Localization/fr.txt", "k=v\n");
    temp.Put("secret.txt", "not a resource");
    // The root is "share" and secret.txt lies beside it, so a name that escaped would find a real
    // file and the read would succeed.
    const engine::Resources resources(temp / "share");

    // Shapes a language code or an avatar id could take when it comes from a server or a file.
    const std::string_view refused[] = {
        "../secret.txt",
        "Localization/../../secret.txt",
        "/etc/passwd",
        "Localization\\fr",
        std::string_view("Localization/fr\0.txt", 21),
        "",
        ".",
        "./",
        "..",
    };
    // The name with a zero byte needs its explicit length: a view of the plain literal would stop
    // there and become the valid "Localization/fr".
    for (std::string_view name : refused) {
        EXPECT_FALSE(resources.ResolveName(name)) << name;
        EXPECT_FALSE(resources.ReadText(name).ok()) << name;
    }
    // Even a ".." that would come back inside is refused.
    EXPECT_FALSE(resources.ResolveName("Localization/../Localization/fr"));
}

TEST(Resources, TextIsFoundByItsNameWithoutExtension) {
    TempFolder temp;
    temp.Put("share/Localization/fr.txt", "k=v\n");
    const engine::Resources resources(temp / "share");

    EXPECT_EQ(*resources.ReadText("Localization/fr").bytes, "k=v\n");
    // The full file name works as well, and "./" or a doubled slash does not change which file is
    // meant.
    EXPECT_EQ(*resources.ReadText("./Localization//fr.txt").bytes, "k=v\n");
    const auto missing = resources.ReadText("Localization/xx");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("Localization/xx"), std::string::npos);
}

TEST(Resources, ALinkOutOfTheFolderFindsNothing) {
    TempFolder temp;
    temp.Put("secret.txt", "not a resource");
    std::filesystem::create_directories(temp / "share");
    std::filesystem::create_symlink(temp / "secret.txt", temp / "share" / "avatar.txt");

    const engine::Resources resources(temp / "share");
    // The name alone is harmless, so it resolves; only reading follows the link and finds its
    // target outside the root.
    EXPECT_TRUE(resources.ResolveName("avatar.txt"));
    EXPECT_FALSE(resources.ReadText("avatar").ok());
}

TEST(Resources, TheFolderLiesBesideTheExecutable) {
    const auto root = engine::Resources::DefaultRoot();
    EXPECT_EQ(root.filename(), "ludo");
    EXPECT_EQ(root.parent_path().filename(), "share");
}
