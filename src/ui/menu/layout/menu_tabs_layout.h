#pragma once
// Builders of three tabs' pages of the main menu: the leaderboard, the achievements and the shop. Each page is
// a panel filling `pages`, made inactive: the menu graph shows it when its tab is chosen, and its panel
// starts its work then.

#include <memory>

#include "engine/graph/blackboard.h"
#include "engine/scene/node.h"
#include "ui/menu/achievements_panel.h"
#include "ui/menu/leaders_panel.h"
#include "ui/menu/shop_panel.h"
#include "ui/theme/theme.h"

namespace ui::layout {

// The heading's height and the room it leaves above a page's content.
inline constexpr float PageHeadingTop = Metrics::TopBarHeight + 40;
inline constexpr float PageContentTop = PageHeadingTop + Metrics::RibbonHeight + Metrics::Gap;

// The heading of a tab's page: the localised `key` on a ribbon.
void PageHeading(engine::Node& page, const Theme& theme, std::string_view key);

// The leaderboard page "Page{name}" with its two boards' buttons and the list.
LeadersPanel& LeadersPage(engine::Node& pages, std::string name, const Theme& theme, std::string_view headingKey,
                          std::shared_ptr<engine::Blackboard> blackboard);
// The achievements page: 32 rows in a scrolling list.
AchievementsAwardsPanel& GoalsPage(engine::Node& pages, std::string name, const Theme& theme,
                                   std::string_view headingKey);
// The shop page: the bonus card with its countdown, and the free-coins card with the streak of videos.
ShopPanel& ShopPage(engine::Node& pages, std::string name, const Theme& theme, std::string_view headingKey);

}  // namespace ui::layout
