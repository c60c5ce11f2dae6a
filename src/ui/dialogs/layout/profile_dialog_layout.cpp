// The public profiles under a blue ribbon: the player's avatar card, the seven statistics as rows of name and
// value and a close button on the card's corner; the full profile adds the follow and like buttons at the foot.
#include <fmt/format.h>

#include <utility>

#include "core/localization/localized_text.h"
#include "ui/avatar/layout/seat_avatar_layout.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_followers.h"
#include "ui/dialogs/popup_profile.h"

namespace ui {

namespace {

// In its first size this shape is 180 units taller than PLAIN_PROFILE and in its second 100
// taller, which is the room for the like and follow buttons.
constexpr popup_layout::FrameShape PROFILE{{920, 1320}, {1240, 1060}, RibbonColor::Action};
// Without the buttons' row at the foot.
constexpr popup_layout::FrameShape PLAIN_PROFILE{{920, 1140}, {1240, 960}, RibbonColor::Action};

constexpr float AVATAR_TOP = 10;
// The statistics begin below the avatar's top margin, the whole seat card and one gap, so moving
// or resizing the avatar moves the rows with it.
constexpr float STAT_TOP = AVATAR_TOP + layout::SeatCardSize.y + Metrics::Gap;
// Half of this goes above and half below each row: neighbours end up one full gap apart, and the
// first and last rows keep half a gap from the edges of their area.
constexpr float ROW_GAP = Metrics::SmallGap;
constexpr float STAT_INSET = 28;
constexpr glm::vec2 CLOSE_CORNER_OFFSET{-18, -18};

constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 TOP_RIGHT{1, 1};

engine::Label& RowText(engine::RectTransform& box, const Theme& theme, const engine::Color& colour,
                       engine::HorizontalAlign align) {
    engine::Label& label = popup_layout::Text(box, theme, Metrics::BodyText, colour, false);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    return label;
}

// The frame with the avatar, the statistics and the close button, for the dialog `Popup`.
template <typename Popup>
std::pair<popup_layout::Frame, Popup&> ProfileFrame(engine::Node& root, std::string dialogName, const Theme& theme,
                                                    const popup_layout::FrameShape& shape, bool withButtons) {
    // The frame has to come first: the dialog component, the avatar, the rows and the close button
    // are all attached to nodes it makes.
    auto frame = popup_layout::MakeFrame(root, std::move(dialogName), theme, shape, withButtons);
    popup_layout::Localized(*frame.title, "dialog_player_profile_title");
    auto& popup = frame.dialog.template AddComponent<Popup>();

    engine::RectTransform& seat =
        popup_layout::Box(frame.body.node(), "Avatar", TOP_CENTRE, TOP_CENTRE, layout::SeatCardSize, {0, -AVATAR_TOP});
    popup.slot = layout::SeatAvatarOnPaper(seat, theme, PlayerAvatar::Colour::GREEN, layout::SeatEdge::Top);

    // The rows share the body under the avatar evenly, so they fit the shorter landscape card too.
    engine::RectTransform& rows = popup_layout::Fill(frame.body.node(), "Statistics", 0, 0, 0, STAT_TOP);
    // Three things run in parallel by index: the row, its name in ProfileStatistics::KEYS and the
    // dialog's label handle in Fields(). Adding or reordering a statistic means changing the
    // fields and the keys together, or a value appears beside the wrong name.
    const auto fields = popup.statistics.Fields();
    const auto count = static_cast<float>(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        engine::RectTransform& row =
            popup_layout::Fill(rows.node(), fmt::format("Stat{0}", i), 0, ROW_GAP / 2, 0, ROW_GAP / 2);
        const auto index = static_cast<float>(i);
        // Anchors count from the bottom, hence the "1 -", which puts row 0 at the top. With seven
        // rows, row 0 spans 6/7 to 1 of the height and row 6 spans 0 to 1/7.
        row.SetAnchors({0, 1 - (index + 1) / count}, {1, 1 - index / count});
        popup_layout::Sliced(row, theme.Sprite(Kit::ListRow));
        // The name and value boxes both cover the row apart from one inset; only their alignment
        // keeps the two texts at opposite ends.
        engine::Label& name = RowText(popup_layout::Fill(row.node(), "Name", STAT_INSET, 0, 0, 0), theme,
                                      Palette::TextMuted, engine::HorizontalAlign::Left);
        popup_layout::Localized(name, std::string(ProfileStatistics::KEYS[i]));
        engine::Label& value = RowText(popup_layout::Fill(row.node(), "Value", 0, 0, STAT_INSET, 0), theme,
                                       Palette::TextOnPaper, engine::HorizontalAlign::Right);
        // A placeholder until the dialog has statistics to show; the handle stored next is how it
        // reaches this label.
        value.SetText(std::string(ProfileStatistics::NONE));
        *fields[i] = value;
    }

    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, IconButtonColor::Dark, Icon::Close,
                                           TOP_RIGHT, CLOSE_CORNER_OFFSET);
    close.onClick.Connect([target = &popup] { target->dismiss(); }, popup);
    // The frame is returned by value, but the popup stays a reference to the component on the
    // dialog's node, so callers wire up the real dialog.
    return {frame, popup};
}

}  // namespace

void BuildProfile(engine::Node& root, const Theme& theme) {
    auto [frame, popup] = ProfileFrame<PopupProfile>(root, "PopupProfile", theme, PROFILE, true);
    // The last two arguments are the button's place and the number of places in the row: like
    // takes 0 of 2 and follow 1 of 2.
    auto like = popup_layout::FootButton(frame, "LikeButton", theme, ButtonColor::Gold, 0, 2);
    popup_layout::Localized(like.caption, "menu.profile.like");
    auto follow = popup_layout::FootButton(frame, "FollowButton", theme, ButtonColor::Go, 1, 2);
    popup_layout::Localized(follow.caption, "menu.profile.follow");
    popup.likeButton = &like.button;
    popup.followButton = &follow.button;
    // The capture takes the component's address because popup is a structured binding, which a
    // C++17 lambda cannot capture by name.
    like.button.onClick.Connect([target = &popup] { target->OnLikeClick(); }, popup);
    follow.button.onClick.Connect([target = &popup] { target->OnFollowClick(); }, popup);
}

// The returned pair can be dropped because ProfileFrame has already connected the close button and
// filled in the avatar slot and statistic handles.
void BuildFollowers(engine::Node& root, const Theme& theme) {
    (void)ProfileFrame<PopupFollowers>(root, "PopupFollowers", theme, PLAIN_PROFILE, false);
}

}  // namespace ui
