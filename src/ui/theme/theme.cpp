#include "ui/theme/theme.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Theme";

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
    if (!kit || !text || !icons) return nullptr;
    for (const auto name : AllKitSprites)
        if (!kit->Find(name)) engine::Log::Warning(kLog, "the kit atlas has no sprite {0}", name);
    return std::make_unique<Theme>(std::move(kit), std::move(*text), std::move(*icons));
}

const engine::Sprite* Theme::Sprite(std::string_view name) const {
    if (const auto* sprite = _kit->Find(name)) return sprite;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    const std::lock_guard lock(mutex);
    if (reported.emplace(name).second) engine::Log::Warning(kLog, "the kit atlas has no sprite {0}", name);
    return nullptr;
}

}  // namespace ui
