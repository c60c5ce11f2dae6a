// The assets the build bakes beside the executables: the atlases hold the sprites the interface asks for by
// name, inside their pages; the clips load, last and are levelled; the fonts load and draw what the theme
// needs. A failure here means a source, a baker and the names in code have drifted apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/text/font_face.h"
#include "ui/theme/fonts.h"
#include "ui/theme/icons.h"
#include "ui/theme/kit.h"

namespace {

const engine::Resources& Baked() {
    static const engine::Resources resources = engine::Resources::BesideExecutable();
    return resources;
}

std::shared_ptr<engine::SpriteAtlas> LoadAtlas(std::string_view name) {
    const auto index = Baked().Find(name, {""});
    if (!index) return nullptr;
    return engine::SpriteAtlas::Load(*index);
}

// Every sprite lies on its page, and a 9-sliced one keeps a middle to stretch.
void ExpectSpritesInsidePages(const engine::SpriteAtlas& atlas) {
    for (const auto& sprite : atlas.Sprites()) {
        const auto& page = *sprite.texture;
        EXPECT_GE(sprite.rect.x, 0) << sprite.name;
        EXPECT_GE(sprite.rect.y, 0) << sprite.name;
        EXPECT_LE(sprite.rect.xMax(), static_cast<float>(page.width())) << sprite.name;
        EXPECT_LE(sprite.rect.yMax(), static_cast<float>(page.height())) << sprite.name;
        if (sprite.border.Any()) {
            EXPECT_LT(sprite.border.left + sprite.border.right, sprite.rect.width) << sprite.name;
            EXPECT_LT(sprite.border.top + sprite.border.bottom, sprite.rect.height) << sprite.name;
        }
    }
}

TEST(BakedAtlases, FlagsAreNamedByUpperCaseCountryCode) {
    const auto flags = LoadAtlas(ui::Kit::FlagsAtlas);
    ASSERT_NE(flags, nullptr);
    for (const auto* code : {"FR", "DE", "US", "GB", "BR", "SA", "NL"}) {
        const auto* flag = flags->Find(code);
        ASSERT_NE(flag, nullptr) << code;
        EXPECT_EQ(flag->size(), glm::vec2(64, 48)) << code;
    }
    EXPECT_EQ(flags->Find("fr"), nullptr);
    EXPECT_EQ(flags->Find("_GENERIC"), nullptr);
    EXPECT_GT(flags->Count(), 200u);
    ExpectSpritesInsidePages(*flags);
}

TEST(BakedAtlases, KitAndLoadingAtlasesHoldEveryNameTheThemeUses) {
    const auto kit = LoadAtlas(ui::Kit::Atlas);
    const auto loading = LoadAtlas(ui::Kit::LoadingAtlas);
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(loading, nullptr);
    for (const auto name : ui::AllKitSprites) EXPECT_NE(kit->Find(name), nullptr) << name;
    // And the other way round: the list names every sprite of the atlas, so none is left out of the checks.
    for (const auto& sprite : kit->Sprites())
        EXPECT_NE(std::find(ui::AllKitSprites.begin(), ui::AllKitSprites.end(), sprite.name), ui::AllKitSprites.end())
            << sprite.name;
    for (const auto name : ui::AllLoadingSprites) EXPECT_NE(loading->Find(name), nullptr) << name;
    ExpectSpritesInsidePages(*kit);
    ExpectSpritesInsidePages(*loading);

    // What stretches is 9-sliced; what only moves is not.
    const auto* button = kit->Find(ui::Kit::Button(ui::ButtonColor::Go));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->border.Any());
    EXPECT_EQ(button->border, kit->Find(ui::Kit::Button(ui::ButtonColor::Go, true))->border);
    EXPECT_TRUE(kit->Find(ui::Kit::Card)->border.Any());
    EXPECT_TRUE(loading->Find(ui::Kit::ProgressFill)->border.Any());
    EXPECT_FALSE(kit->Find(ui::Kit::TickBox)->border.Any());
}

// One badge an achievement, 0 to 31, all of one size.
TEST(BakedAtlases, EveryAchievementHasItsPicture) {
    const auto achievements = LoadAtlas("atlases/achievements.json");
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->Count(), 32u);
    for (int i = 0; i < 32; ++i) {
        const auto* picture = achievements->Find("achievement_" + std::to_string(i));
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(picture->size(), glm::vec2(160, 160)) << i;
    }
    ExpectSpritesInsidePages(*achievements);
}

TEST(BakedPictures, BackgroundsFillTheCanvasAndTheIconIsThere) {
    // The city by day and night, and the rooftop of each table theme besides the city's own.
    for (const std::string_view name :
         {ui::Kit::DayBackground, ui::Kit::NightBackground, std::string_view("backgrounds/theme_island.png"),
          std::string_view("backgrounds/theme_snow.png"), std::string_view("backgrounds/theme_spring.png"),
          std::string_view("backgrounds/theme_space.png"), std::string_view("backgrounds/theme_inferno.png")}) {
        const auto path = Baked().Find(name, {""});
        ASSERT_TRUE(path.has_value()) << name;
        const auto picture = engine::Texture::Load(*path);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->width(), 1080) << name;
        EXPECT_EQ(picture->height(), 1920) << name;
    }
    EXPECT_TRUE(Baked().Exists(ui::Kit::WindowIcon));
}

struct Levels {
    double peakDb, rmsDb;
};

Levels Measure(std::span<const float> samples) {
    double peak = 0, sum = 0;
    for (const float s : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    return {20 * std::log10(peak), 10 * std::log10(sum / static_cast<double>(samples.size()))};
}

TEST(BakedClips, LoadLastAndAreLevelledWithoutClipping) {
    struct {
        const char* name;
        double atLeastSeconds;
    } clips[] = {
        {"audio/music/menu_day.wav", 20},
        {"audio/music/menu_night.wav", 20},
        {"audio/sfx/button_down1.wav", 0.05},
        {"audio/sfx/button_down2.wav", 0.05},
        {"audio/sfx/button_down3.wav", 0.05},
        {"audio/sfx/die_roll.wav", 0.3},
        {"audio/sfx/explosion_large_with_glass_debris_002.wav", 0.5},
    };
    for (const auto& [name, atLeastSeconds] : clips) {
        const auto path = Baked().Find(name, {""});
        ASSERT_TRUE(path.has_value()) << name;
        const auto loaded = engine::AudioClip::LoadWavFile(name, *path);
        ASSERT_TRUE(loaded) << loaded.error;
        const auto& clip = *loaded.clip;
        // Music is baked at half the effects' rate, to keep the baked folder small.
        EXPECT_EQ(clip.SampleRate(), std::string_view(name).starts_with("audio/music/") ? 24000 : 48000) << name;
        EXPECT_GE(clip.Length(), atLeastSeconds) << name;
        const auto levels = Measure(clip.Samples());
        EXPECT_NEAR(levels.peakDb, -3, 0.2) << name;  // every clip peaks alike, well short of full scale
        EXPECT_GT(levels.rmsDb, -35) << name;         // and is nowhere near silent
    }
}

TEST(BakedClips, MusicStreamsFromDisk) {
    const auto path = Baked().Find("audio/music/menu_day.wav", {""});
    ASSERT_TRUE(path.has_value());
    const auto stream = engine::AudioClip::OpenWavStream("menu_day", *path);
    ASSERT_TRUE(stream) << stream.error;
    EXPECT_TRUE(stream.clip->IsStreaming());
    EXPECT_EQ(stream.clip->Channels(), 1);
    EXPECT_GE(stream.clip->Length(), 20);
}

TEST(BakedFonts, TheStackDrawsEveryScriptAndTheIconFontEveryIcon) {
    engine::FontLibrary library;
    const auto open = [&](std::string_view name) {
        const auto path = Baked().Find(name, {""});
        EXPECT_TRUE(path.has_value()) << name;
        return path ? library.Load(*path) : std::nullopt;
    };
    for (const auto& files : ui::Fonts::TextStack) {
        EXPECT_TRUE(open(files.regular).has_value()) << files.regular;
        EXPECT_TRUE(open(files.bold).has_value()) << files.bold;
    }
    const auto quicksand = open(ui::Fonts::TextStack[0].regular);
    const auto arabic = open(ui::Fonts::TextStack[2].regular);
    const auto icons = open(ui::Fonts::IconFont);
    ASSERT_TRUE(quicksand && arabic && icons);
    EXPECT_TRUE(library.Face(*quicksand).Covers(U'L'));
    EXPECT_TRUE(library.Face(*arabic).Covers(U'\u0644'));  // lam
    for (const auto icon : ui::AllIcons)
        EXPECT_TRUE(library.Face(*icons).Covers(static_cast<char32_t>(icon))) << std::hex << static_cast<int>(icon);
}

}  // namespace
