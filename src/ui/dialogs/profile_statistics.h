#pragma once
// The seven statistics of a player's public profile as the profile tab and the public profile dialog show
// them: experience, games finished of played, games won of finished, following and followers, the two dates
// and the likes.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "net/wire/records.h"

namespace ui {

struct ProfileStatistics {
    // Shown before the profile has come.
    static constexpr std::string_view NONE = "- - -";
    // The names of the rows, in their order.
    static constexpr std::array<std::string_view, 7> KEYS = {
        "menu.profile.xp",          "menu.profile.games_played", "menu.profile.games_won", "menu.profile.followers",
        "menu.profile.create_date", "menu.profile.last_update",  "menu.profile.likes"};

    engine::Handle<engine::Label> xp, games_played, games_won, followers, create_date, last_update, likes;

    // The labels in the order of KEYS.
    [[nodiscard]] std::array<engine::Handle<engine::Label>*, 7> Fields();

    void Show(const net::KelmPublicPlayerProfileDTO& profile) const;
    void Clear() const;

    // The text of a month's short name, 1 to 12.
    static constexpr std::string_view MONTH_KEY = "date_month_short_{0}";

    // "Jan 5, 2024" with the loaded language's short month name, in universal time and in reading order;
    // empty for a date out of the calendar's range.
    [[nodiscard]] static std::string ShortDate(std::chrono::system_clock::time_point moment);
};

}  // namespace ui
