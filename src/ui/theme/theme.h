#pragma once
// The look of the interface in one place: the palette, the metrics, the kit's names and icons as data (see
// palette.h, metrics.h, kit.h, icons.h, fonts.h), and `Theme`, the kit atlas and the fonts loaded once for
// the menus to draw with.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/text/font_face.h"
#include "ui/theme/fonts.h"
#include "ui/theme/icons.h"
#include "ui/theme/kit.h"
#include "ui/theme/metrics.h"
#include "ui/theme/palette.h"

namespace ui {

class Theme {
public:
    // Loads the kit atlas and the fonts into `fonts`, which must outlive the theme. Null, with the reason
    // logged, when any of them is missing.
    static std::unique_ptr<Theme> Load(const engine::Resources& resources, engine::FontLibrary& fonts);

    [[nodiscard]] const engine::SpriteAtlas& KitAtlas() const { return *_kit; }
    // A sprite of the kit, or null (logged once per name) when the atlas has no such sprite.
    [[nodiscard]] const engine::Sprite* Sprite(std::string_view name) const;
    // The achievements' badges by achievement number (an invalid sprite where one is missing); empty when the
    // badges' atlas could not be loaded.
    [[nodiscard]] const std::vector<engine::Sprite>& AchievementBadges() const { return _badges; }
    [[nodiscard]] const engine::FontStack& TextFonts() const { return _text; }
    [[nodiscard]] const engine::FontStack& IconFonts() const { return _icons; }

    Theme(std::shared_ptr<engine::SpriteAtlas> kit, engine::FontStack text, engine::FontStack icons)
        : _kit(std::move(kit)), _text(std::move(text)), _icons(std::move(icons)) {}

private:
    std::shared_ptr<engine::SpriteAtlas> _kit;
    engine::FontStack _text;
    engine::FontStack _icons;
    std::vector<engine::Sprite> _badges;
};

}  // namespace ui
