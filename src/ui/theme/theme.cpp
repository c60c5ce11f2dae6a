/*
 * Assembles a Theme from the kit atlas, the fonts and the achievement badges, then serves kit
 * sprites by name. Without the kit atlas or either font stack there is no theme; absent sprites or
 * badges only cause warnings.
 */
#include "ui/theme/theme.h"

#include <mutex>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Theme";

// The badges by achievement number; a missing atlas or badge is logged and leaves the place empty.
std::vector<engine::Sprite> LoadBadges(const engine::Resources& resources) {
    const auto index = resources.Find(Kit::AchievementsAtlas, {""});
    const auto atlas = index ? engine::SpriteAtlas::Load(*index) : nullptr;
    if (!atlas) {
        engine::Log::Warning(kLog, "no achievement badges: {0} cannot be read", Kit::AchievementsAtlas);
        return {};
    }
    // Sized up front so that a badge's position is its achievement number: if "achievement_7" is
    // absent, place 7 keeps a default sprite and 8 stays at 8. An unreadable atlas gives an empty
    // vector instead, so check the size before indexing.
    std::vector<engine::Sprite> badges(static_cast<std::size_t>(Kit::AchievementCount));
    for (std::size_t i = 0; i < badges.size(); ++i) {
        const std::string name = fmt::format("{0}{1}", Kit::AchievementBadgePrefix, i);
        if (const engine::Sprite* badge = atlas->Find(name))
            badges[i] = *badge;
        else
            engine::Log::Warning(kLog, "the achievements atlas has no badge {0}", name);
    }
    return badges;
}

}  // namespace

std::unique_ptr<Theme> Theme::Load(const engine::Resources& resources, engine::FontLibrary& fonts) {
    const auto index = resources.Find(Kit::Atlas, {""});
    if (!index) {
        engine::Log::Error(kLog, "missing {0}", Kit::Atlas);
        return nullptr;
    }
    auto kit = engine::SpriteAtlas::Load(*index);
    auto text = LoadTextFonts(fonts, resources);
    auto icons = LoadIconFonts(fonts, resources);
    // Tested only after all three loads, so one run logs the font faults even when the kit fails.
    if (!kit || !text || !icons) return nullptr;
    for (const auto name : AllKitSprites)
        if (!kit->Find(name)) engine::Log::Warning(kLog, "the kit atlas has no sprite {0}", name);
    auto theme = std::make_unique<Theme>(std::move(kit), std::move(*text), std::move(*icons));
    theme->_badges = LoadBadges(resources);
    return theme;
}

const engine::Sprite* Theme::Sprite(std::string_view name) const {
    if (const auto* sprite = _kit->Find(name)) return sprite;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    // Only misses reach the lock. The set is shared by every Theme and keeps its own copy of the
    // name, so a lookup repeated each frame warns once per run.
    const std::lock_guard lock(mutex);
    if (reported.emplace(name).second) engine::Log::Warning(kLog, "the kit atlas has no sprite {0}", name);
    return nullptr;
}

}  // namespace ui
