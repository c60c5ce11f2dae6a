/*
 * Writes a public profile into seven labels. Show formats the numbers and dates, Clear puts the
 * same placeholder in every label, and both go through SetText, which passes over a label that is
 * gone. The struct keeps no copy of the profile, so a label holds its text until the next Show or
 * Clear.
 */
#include "ui/dialogs/profile_statistics.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"

namespace ui {

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* field = label.get()) field->SetText(text);
}

}  // namespace

std::array<engine::Handle<engine::Label>*, 7> ProfileStatistics::Fields() {
    return {&xp, &games_played, &games_won, &followers, &create_date, &last_update, &likes};
}

void ProfileStatistics::Show(const net::KelmPublicPlayerProfileDTO& profile) const {
    SetText(xp, core::Formatting::formatThousands(profile.score, false));
    // Each pair reads part / whole: 40 completed of 50 played shows "40 / 50", and the games won
    // on the next row are counted against those 40.
    SetText(games_played, fmt::format("{0} / {1}", profile.games_completed, profile.games_played));
    SetText(games_won, fmt::format("{0} / {1}", profile.games_won, profile.games_completed));
    SetText(followers, fmt::format("{0} / {1}", profile.total_following, profile.total_followers));
    SetText(create_date, ShortDate(profile.create_date));
    SetText(last_update, ShortDate(profile.last_update));
    SetText(likes, core::Formatting::formatThousands(static_cast<std::uint64_t>(profile.likes), false));
}

void ProfileStatistics::Clear() const {
    for (const auto* label : {&xp, &games_played, &games_won, &followers, &create_date, &last_update, &likes})
        SetText(*label, std::string(NONE));
}

std::string ProfileStatistics::ShortDate(std::chrono::system_clock::time_point moment) {
    // Rounding down, not towards zero, keeps moments before 1970 on their own day: one hour before
    // the epoch is Dec 31, 1969, not Jan 1, 1970.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(moment)};
    if (!day.ok()) return {};
    // In reading order: the value labels lay out and join right-to-left text themselves.
    const std::string month = core::LocalizationManager::instance().GetLocalizedValue(
        fmt::format(fmt::runtime(MONTH_KEY), static_cast<unsigned>(day.month())), false);
    return fmt::format("{0} {1}, {2}", month, static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
}

}  // namespace ui
