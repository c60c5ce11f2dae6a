#pragma once
// The goals tab: the 32 achievements, each a row with its picture, name, description and coin prize. The game
// server grants an achievement; the player then collects its prize with the row's button, and the row shows a
// tick from then on. The coins and the collected mask come back with the server's next player data.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class AchievementAward final : public engine::Component {
public:
    static constexpr int COUNT = 32;
    static constexpr std::string_view NAME_KEY = "achievement_name{0}";
    static constexpr std::string_view DESCRIPTION_KEY = "achievement_description{0}";
    static constexpr std::string_view NO_PRIZE = "- - -";
    // The coins each achievement pays.
    static constexpr std::array<std::int64_t, COUNT> prizes = {
        25,  50,  250, 1200, 2500, 50, 25, 300, 100,  2500,  1000, 30,  30,  50,  100,  150,
        200, 250, 300, 100,  100,  50, 25, 100, 1000, 10000, 200,  100, 100, 500, 5000, 100};

    // The button's tint and caption colour while it can be pressed, and while it cannot.
    static constexpr engine::Color green_color = engine::Color::FromRgba32(0xC1FAB7FF);
    static constexpr engine::Color disabled_color = engine::Color::FromRgba32(0xBCBCBCFF);
    static constexpr engine::Color green_text_color = engine::Color::FromRgba32(0x055900FF);
    static constexpr engine::Color disabled_text_color = engine::Color::FromRgba32(0x555555FF);

    // One picture per achievement; a missing one keeps the picture the row was built with.
    std::vector<engine::Sprite> pictures;
    engine::Handle<engine::Label> title, description, coinsAmount, collectText;
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Node> check;
    engine::Handle<UIOptionButton> collectBtn;
    // The looks of the picture while not granted and once granted, and of the button while it cannot be
    // pressed and while it can.
    std::shared_ptr<engine::Material> materialBNW, materialNormal;

    void init(int index);
    // Shows the state the player record's two masks give.
    void Refresh();
    // The button: asks the server for the prize and shows it collected at once.
    void Collect();

    [[nodiscard]] int index() const { return _index; }
    // The button can be pressed.
    [[nodiscard]] bool collectable() const;

private:
    void ShowButton(bool pressable);

    std::uint8_t _index = 0;
};

class AchievementsAwardsPanel final : public engine::Component {
public:
    // Makes one row under the list and hands back its box and its component; the panel places and starts it.
    struct MadeRow {
        engine::RectTransform& box;
        AchievementAward& award;
    };
    std::function<MadeRow(engine::Node& list)> makeRow;
    float rowHeight = 200;
    engine::Handle<engine::RectTransform> listContainer;
    std::vector<engine::Handle<AchievementAward>> rows;

    void CreateList();
    void RefreshList();

    [[nodiscard]] std::uint32_t collected() const { return _collected; }

protected:
    void OnEnable() override;

private:
    bool _initialised = false;
    std::uint32_t _collected = 0;
};

}  // namespace ui
