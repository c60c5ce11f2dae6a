/*
 * Shows each achievement's state from two bit masks in the player record, granted and collected,
 * where bit i belongs to row i. The panel builds its rows when first enabled, and init() gives
 * each row its number and texts before Refresh() reads the masks. Later changes to the masks reach
 * the screen through RefreshList(). Collect() only sends the request and changes the row's look;
 * it leaves the record alone.
 */
#include "ui/menu/achievements_panel.h"

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "engine/scene/node.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/menu/server_requests.h"

namespace ui {

namespace {

// The shift is unsigned so that row 31 can use the top bit; an index of 32 or more must not get
// here, as the shift would be undefined.
std::uint32_t Bit(int index) { return std::uint32_t{1} << static_cast<unsigned>(index); }

}  // namespace

// The index goes into the text keys as it is, counted from 0: row 3 asks for "achievement_name3".
void AchievementAward::init(int index) {
    _index = static_cast<std::uint8_t>(index);
    if (picture && index >= 0 && static_cast<std::size_t>(index) < pictures.size() &&
        pictures[static_cast<std::size_t>(index)].IsValid())
        picture->SetSprite(pictures[static_cast<std::size_t>(index)]);
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    if (title) title->SetText(texts.GetLocalizedValue(fmt::format(fmt::runtime(NAME_KEY), index)));
    if (description) description->SetText(texts.GetLocalizedValue(fmt::format(fmt::runtime(DESCRIPTION_KEY), index)));
    Refresh();
}

void AchievementAward::Refresh() {
    const core::OnlinePlayerData& online = core::DataLoader::player().online;
    const bool inRange = _index < COUNT;
    // A row outside the masks gets an empty bit, so it reads as neither granted nor collected and
    // shows NO_PRIZE.
    const std::uint32_t bit = inRange ? Bit(_index) : 0;
    const bool collected = (online.achievements_collected & bit) != 0;
    const bool granted = (online.achievements_granted & bit) != 0;

    if (check) check->SetActive(collected);
    // With granted 0b0110 and collected 0b0010, row 1 has the tick, row 2 has the live button and
    // row 0 has neither.
    ShowButton(granted && !collected);
    if (picture) picture->SetMaterial(granted ? materialNormal : materialBNW);
    if (coinsAmount) {
        coinsAmount->SetText(inRange ? core::Formatting::formatThousands(prizes[_index], false)
                                     : std::string(NO_PRIZE));
    }
}

void AchievementAward::Collect() {
    // Offline nothing is sent and the row stays as it was, so the prize can still be asked for
    // later.
    if (!net::AppConnection::isConnected()) return;
    server_requests::Send(net::PackageFormatter::make(net::RequestFactory::COLLECT_ACHIEVEMENT_PRIZE, _index));
    // Blocks a second press while the answer is on its way. The masks are unchanged, so a
    // Refresh() before new player data arrives brings the button back.
    ShowButton(false);
    if (check) check->SetActive(true);
}

bool AchievementAward::collectable() const { return collectBtn && collectBtn->enabled(); }

void AchievementAward::ShowButton(bool pressable) {
    if (collectBtn) {
        collectBtn->SetEnabled(pressable);
        if (engine::Image* image = collectBtn->GetImage()) {
            image->SetColor(pressable ? green_color : disabled_color);
            image->SetMaterial(pressable ? materialNormal : materialBNW);
        }
    }
    if (collectText) collectText->SetColor(pressable ? green_text_color : disabled_text_color);
}

void AchievementsAwardsPanel::OnEnable() {
    // listContainer and makeRow must be set before the first enable: the flag goes up even when
    // CreateList() returns early, and later enables do nothing.
    if (_initialised) return;
    _initialised = true;
    CreateList();
}

void AchievementsAwardsPanel::CreateList() {
    if (!listContainer || !makeRow) return;
    for (engine::Node* child : listContainer->node().Children()) child->Destroy();
    rows.clear();
    for (int i = 0; i < AchievementAward::COUNT; ++i) {
        MadeRow row = makeRow(listContainer->node());
        // Rows hang downwards from the list's top: at the default height of 200, row 3 sits at
        // -600 and the whole list is 6400 high.
        row.box.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        row.award.init(i);
        rows.emplace_back(&row.award);
    }
    listContainer->SetSizeDelta({listContainer->sizeDelta().x, rowHeight * AchievementAward::COUNT});
    _collected = core::DataLoader::player().online.achievements_collected;
}

void AchievementsAwardsPanel::RefreshList() {
    // A handle whose row has been destroyed gives null and is passed over.
    for (const engine::Handle<AchievementAward>& row : rows)
        if (AchievementAward* award = row.get()) award->Refresh();
    _collected = core::DataLoader::player().online.achievements_collected;
}

}  // namespace ui
