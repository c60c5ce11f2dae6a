// A seat's card, part by part. Positions are canvas units from the card's top-left corner (y down) unless a
// part hangs off an edge; the name column stretches with the card.
#include "ui/avatar/layout/seat_avatar_layout.h"

#include <string>

#include "engine/anim/animator.h"
#include "ui/avatar/animated_graphic.h"
#include "ui/avatar/layout/avatar_animations.h"
#include "ui/avatar/layout/avatar_kit.h"
#include "ui/avatar/layout/seat_avatars_placement.h"
#include "ui/avatar/player_clock_secs_left.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace ui::layout {

namespace {

using Colour = PlayerAvatar::Colour;
constexpr glm::vec2 TOP_LEFT{0, 1};

// The card.
constexpr float PAD = 12;
// The picture: the ground in the seat's colour (a face with a lip), the picture over it and the rim over
// both. The rim's hole starts 10 units in from its box; a picture 11 units in has its square corners hidden
// under the rim's round ones.
constexpr float RIM = 156;
constexpr float GROUND_LIP = 8;
constexpr float SPRITE_MARGIN = Metrics::SpriteMargin;
constexpr float PICTURE_INSET = 11;
constexpr glm::vec2 FLAG_SIZE{60, 45};
constexpr float CORNER_BADGE = 50;
constexpr float CORNER_ICON = 28;
// The name column.
constexpr float COLUMN_LEFT = PAD + RIM + 14;
constexpr float NAME_TOP = 12;
constexpr float NAME_HEIGHT = 48;
constexpr float NAME_TEXT = 38;
constexpr float PROGRESS_WIDTH = 96;
constexpr float PROGRESS_TEXT = 34;
// Kept clear between the name and the progress, so a name set to the right (Arabic) still reads apart from it.
constexpr float NAME_GAP = 28;
constexpr float TEXT_LIGHTEN = 0.25f;
// The power-up badges: two rows of four under the name, each with its count in a dot at its corner.
constexpr int SLOTS = 8;
constexpr int SLOTS_PER_ROW = 4;
constexpr float SLOT = 54;
constexpr float SLOT_PITCH = 58;
constexpr float SLOTS_TOP = NAME_TOP + NAME_HEIGHT + 4;
constexpr float COUNT_DOT = 28;
constexpr float COUNT_TEXT = 20;
// The clock along the bottom of the name column.
constexpr float CLOCK_HEIGHT = 8;
constexpr float CLOCK_BOTTOM = 3;
constexpr float CLOCK_BAR_BORDER = 0.35f;
constexpr engine::Color CLOCK_TRACK = engine::Color::FromRgba32(0xFFFFFF2E);
// The outlines: the local seat's on the card's edge, the turn's just outside it.
constexpr float LOCAL_OUTSET = 7;
constexpr float TURN_OUTSET = 13;
// The coin counter hangs off the card's outer edge (away from the board), under the picture, overlapping
// the card a little.
constexpr glm::vec2 COINS_SIZE{200, 56};
constexpr float COINS_OVERLAP = 14;
constexpr float COIN_ICON = 40;
constexpr float COINS_TEXT = 30;
// The name tag hangs off the outer edge too, over the name column; the options open towards the board.
constexpr glm::vec2 TAG_SIZE{270, 64};
constexpr float TAG_GAP = 10;
constexpr float TAG_TEXT = 32;
constexpr float TAG_BORDER_SCALE = 0.9f;
constexpr float OPTION_BUTTON = 100;
constexpr float OPTION_GAP = 8;
constexpr float OPTIONS_PAD = 14;
constexpr float OPTIONS_GAP = 12;
constexpr float OPTION_ICON = 44;
constexpr float OPTIONS_BORDER_SCALE = 1.9f;
constexpr int OPTIONS = 5;

// A box of `size` whose top-left corner is `at` (y down) from the parent's top-left corner.
engine::RectTransform& At(engine::Node& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    return Box(parent, std::move(name), TOP_LEFT, TOP_LEFT, size, {at.x, -at.y});
}

// A round badge of `tint` with a pictogram, centred on a corner of `parent`; hidden until shown.
engine::Node& CornerBadge(engine::Node& parent, const Theme& theme, std::string name, glm::vec2 corner, Icon icon,
                          const engine::Color& tint, const engine::Color& ink) {
    engine::RectTransform& box = Box(parent, std::move(name), corner, CENTRE, glm::vec2(CORNER_BADGE),
                                     {(0.5f - corner.x) * 12, (0.5f - corner.y) * 12});
    Tinted(box, theme.Sprite(Kit::Dot), tint);
    IconText(Fill(box.node(), "Icon"), theme, icon, CORNER_ICON, ink);
    box.node().SetActive(false);
    return box.node();
}

std::optional<engine::Sprite> KitSprite(const Theme& theme, std::string_view name) {
    const engine::Sprite* sprite = theme.Sprite(name);
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

void PictureFrame(PlayerAvatar& avatar, engine::Node& card, const Theme& theme, const engine::Color& seat) {
    const glm::vec2 rimAt{PAD, (SeatCardSize.y - RIM - GROUND_LIP) / 2};
    // The ground is the kit's frame: its face under the rim, its lip below.
    auto& ground = At(card, "Ground", rimAt, {RIM, RIM + GROUND_LIP});
    Sliced(ground, theme.Sprite(Kit::AvatarFrame), seat);
    avatar.picture = Tinted(At(card, "Picture", rimAt + glm::vec2(PICTURE_INSET), glm::vec2(RIM - 2 * PICTURE_INSET)),
                            nullptr, engine::Color::White());
    avatar.picture->SetColor(engine::Color::White());
    auto& rim = At(card, "Rim", rimAt, glm::vec2(RIM));
    avatar.frame = Sliced(rim, theme.Sprite(AvatarKit::PictureRim));

    auto& flag = Box(rim.node(), "Flag", BOTTOM_RIGHT, {0.75f, 0.3f}, FLAG_SIZE, {-SPRITE_MARGIN, 0});
    avatar.flag = Picture(flag, nullptr);
    avatar.flag->SetColor(engine::Color::White());
    flag.node().SetActive(false);

    avatar.autoMode = CornerBadge(rim.node(), theme, "AutoPlay", TOP_LEFT, Icon::Refresh, Palette::Gold, Palette::Ink);
    avatar.microphone =
        CornerBadge(rim.node(), theme, "Microphone", TOP_RIGHT, Icon::Microphone, Palette::Go, Palette::TextOnColour);
    avatar.muteIcon = CornerBadge(rim.node(), theme, "Muted", BOTTOM_LEFT, Icon::MicrophoneOff, Palette::SeatsDark[2],
                                  Palette::TextOnColour);

    avatar.defaultPicture = KitSprite(theme, AvatarKit::PictureDefault);
    avatar.humanPicture = KitSprite(theme, AvatarKit::PictureHuman);
    avatar.cpuPicture = KitSprite(theme, AvatarKit::PictureCpu);
}

// The name and the progress on the top line of the name column, which stretches with the card.
void NameLine(PlayerAvatar& avatar, engine::Node& card, const Theme& theme, const engine::Color& seat) {
    engine::RectTransform& name = engine::AddRectChild(card, "Nickname");
    name.SetAnchors({0, 1}, {1, 1});
    name.SetPivot({0, 1});
    name.SetSizeDelta({-COLUMN_LEFT - PROGRESS_WIDTH - PAD - NAME_GAP, NAME_HEIGHT});
    name.SetAnchoredPosition({COLUMN_LEFT, -NAME_TOP});
    auto& nickname = Text(name, theme, NAME_TEXT, Palette::TextOnColour);
    nickname.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    avatar.nickname = nickname;

    auto& progress = Box(card, "Progress", TOP_RIGHT, TOP_RIGHT, {PROGRESS_WIDTH, NAME_HEIGHT}, {-PAD - 4, -NAME_TOP});
    auto& percent = Text(progress, theme, PROGRESS_TEXT, seat);
    percent.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    avatar.progressPercent = percent;
    progress.node().SetActive(false);
}

void PowerUpSlots(PlayerAvatar& avatar, engine::Node& card, const Theme& theme) {
    for (std::size_t id = 0; id < avatar.powerupsIcons.size(); ++id)
        avatar.powerupsIcons[id] = KitSprite(theme, AvatarKit::PowerUps[id]);
    for (int i = 0; i < SLOTS; ++i) {
        const int column = i % SLOTS_PER_ROW, row = i / SLOTS_PER_ROW;
        const glm::vec2 at{COLUMN_LEFT + SLOT_PITCH * static_cast<float>(column),
                           SLOTS_TOP + SLOT_PITCH * static_cast<float>(row)};
        auto& slot = At(card, "PowerUp" + std::to_string(i), at, glm::vec2(SLOT));
        avatar.powerup.emplace_back(Picture(slot, nullptr));
        avatar.powerup.back()->SetColor(engine::Color::White());
        auto& count = Box(slot.node(), "Count", BOTTOM_RIGHT, CENTRE, glm::vec2(COUNT_DOT), {-4, 6});
        Tinted(count, theme.Sprite(Kit::Dot), Palette::Ink);
        auto& label = Text(count, theme, COUNT_TEXT, Palette::TextOnColour);
        label.SetText("0");
        avatar.amount.emplace_back(label);
        count.node().SetActive(false);
        slot.node().SetActive(false);
    }
}

void Clock(PlayerAvatar& avatar, engine::Node& card, const Theme& theme) {
    engine::RectTransform& clock = engine::AddRectChild(card, "Clock");
    clock.SetAnchors({0, 0}, {1, 0});
    clock.SetPivot({0, 0});
    clock.SetSizeDelta({-COLUMN_LEFT - PAD, CLOCK_HEIGHT});
    clock.SetAnchoredPosition({COLUMN_LEFT, CLOCK_BOTTOM});
    Sliced(clock, theme.Sprite(Kit::SignalBar), CLOCK_TRACK).SetBorderScale(CLOCK_BAR_BORDER);
    engine::RectTransform& fill = engine::AddRectChild(clock.node(), std::string(avatar_layout::CLOCK_FILL));
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    Sliced(fill, theme.Sprite(Kit::SignalBar), Palette::Gold).SetBorderScale(CLOCK_BAR_BORDER);
    fill.node().AddComponent<AnimatedGraphic>();
    clock.node().AddComponent<PlayerClockSecsLeft>();
    avatar.clock = clock.node().AddComponent<engine::Animator>(avatar_layout::ClockController());
    clock.node().SetActive(false);
}

// An outline round the card, `outset` beyond its edge.
engine::Image& Outline(engine::Node& parent, const Theme& theme, std::string name, float outset,
                       const engine::Color& tint) {
    return Sliced(Fill(parent, std::move(name), -outset), theme.Sprite(AvatarKit::TurnFrame), tint);
}

void Coins(PlayerAvatar& avatar, engine::Node& root, const Theme& theme, SeatEdge edge) {
    const float outer = edge == SeatEdge::Top ? 1.0f : 0.0f;
    const float outward = (COINS_SIZE.y / 2 - COINS_OVERLAP) * (outer > 0 ? 1.0f : -1.0f);
    auto& box = Box(root, "Coins", {0, outer}, CENTRE, COINS_SIZE, {PAD + RIM / 2, outward});
    auto& pill = Sliced(box, theme.Sprite(Kit::PillDark));
    pill.SetRaycastTarget(true);
    auto& coin = Picture(Box(box.node(), "Coin", LEFT, LEFT, glm::vec2(COIN_ICON), {8, 0}), theme.Sprite(Kit::Coin));
    engine::RectTransform& text = engine::AddRectChild(box.node(), "Amount");
    text.Stretch();
    text.SetSizeDelta({-COIN_ICON - 28, 0});
    text.SetAnchoredPosition({(COIN_ICON + 8) / 2, 0});
    auto& amount = Text(text, theme, COINS_TEXT, Palette::Gold);
    auto& counter = text.node().AddComponent<CounterText>();
    counter.field = amount;
    auto& coins = box.node().AddComponent<CoinsPlayer>();
    coins.icon = coin;
    coins.amount = counter;
    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = pill;
    PlayerAvatar* owner = &avatar;
    button.onClick.Connect([owner] { owner->ShowShopPopup(); }, avatar);
    avatar.coins = coins;
    box.node().SetActive(false);
}

void NameTag(PlayerAvatar& avatar, engine::Node& root, const Theme& theme, Colour colour, SeatEdge edge) {
    // Centred over the name column, off the card's outer edge.
    const bool above = edge == SeatEdge::Top;
    const glm::vec2 anchor{0.5f, above ? 1.0f : 0.0f};
    auto& box = Box(root, "NameTag", anchor, {0.5f, above ? 0.0f : 1.0f}, TAG_SIZE,
                    {(COLUMN_LEFT - PAD) / 2, above ? TAG_GAP : -TAG_GAP});
    auto& tag = box.node().AddComponent<PlayerTagName>();
    auto& frame = Sliced(box, theme.Sprite(Kit::AvatarFrame), Palette::SeatsDark[static_cast<std::size_t>(colour) & 3]);
    frame.SetBorderScale(TAG_BORDER_SCALE);
    tag.frame = frame;
    tag.playerName = Text(Fill(box.node(), "Name", 12), theme, TAG_TEXT, Palette::TextOnColour);
    avatar.playerTagName = tag;
    box.node().SetActive(false);
}

void Options(PlayerAvatar& avatar, engine::Node& root, const Theme& theme, SeatEdge edge, bool leftSide) {
    const bool below = edge == SeatEdge::Top;
    const float width = OPTIONS * OPTION_BUTTON + (OPTIONS - 1) * OPTION_GAP + 2 * OPTIONS_PAD;
    const float height = OPTION_BUTTON + 2 * OPTIONS_PAD;
    const glm::vec2 anchor{leftSide ? 0.0f : 1.0f, below ? 0.0f : 1.0f};
    const glm::vec2 pivot{anchor.x, below ? 1.0f : 0.0f};
    auto& panel = Box(root, "Options", anchor, pivot, {width, height}, {0, below ? -OPTIONS_GAP : OPTIONS_GAP});
    Sliced(panel, theme.Sprite(Kit::PillLight)).SetBorderScale(OPTIONS_BORDER_SCALE);
    panel.node().GetComponent<engine::Image>()->SetRaycastTarget(true);  // taps between buttons stay here
    panel.node().AddComponent<engine::Animator>(avatar_layout::OptionsController());

    avatar.optionEnabled = KitSprite(theme, Kit::IconButton(IconButtonColor::Action));
    avatar.optionDisabled = KitSprite(theme, AvatarKit::OptionDisabled);
    struct Option {
        const char* name;
        Icon icon;
        engine::Handle<engine::Image>* image;
        void (PlayerAvatar::*click)();
    };
    const std::array<Option, OPTIONS> options = {{
        {"Info", Icon::Profile, nullptr, &PlayerAvatar::OptionInfoClick},
        {"Poke", Icon::Bell, &avatar.pokePlayerImage, &PlayerAvatar::OptionPokeClick},
        {"Report", Icon::Warning, &avatar.reportPlayerImage, &PlayerAvatar::OptionReportClick},
        {"Follow", Icon::AddFriend, &avatar.followPlayerImage, &PlayerAvatar::OptionFollowClick},
        {"Mute", Icon::MicrophoneOff, &avatar.mutePlayerImage, &PlayerAvatar::OptionMuteClick},
    }};
    PlayerAvatar* owner = &avatar;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        auto& box = Box(panel.node(), option.name, LEFT, LEFT, glm::vec2(OPTION_BUTTON),
                        {OPTIONS_PAD + static_cast<float>(i) * (OPTION_BUTTON + OPTION_GAP), 0});
        auto& face = Sliced(box, theme.Sprite(Kit::IconButton(IconButtonColor::Action)));
        face.SetType(engine::ImageType::Simple);
        face.SetRaycastTarget(true);
        IconText(Box(box.node(), "Icon", CENTRE, CENTRE, glm::vec2(OPTION_BUTTON), {0, 4}), theme, option.icon,
                 OPTION_ICON, Palette::TextOnColour);
        auto& button = box.node().AddComponent<UIOptionButton>();
        button.img = face;
        button.onClick.Connect([owner, click = option.click] { (owner->*click)(); }, avatar);
        if (option.image) *option.image = face;
    }
    avatar.options = panel.node();
    panel.node().SetActive(false);
}

void Flash(PlayerAvatar& avatar, engine::Node& card, const Theme& theme) {
    engine::RectTransform& holder = Fill(card, "Flash");
    engine::RectTransform& glow = Fill(holder.node(), std::string(avatar_layout::FLASH_GLOW));
    Sliced(glow, theme.Sprite(Kit::ListRowDark), Palette::Gold);
    glow.node().AddComponent<AnimatedGraphic>();
    glow.node().SetActive(false);
    auto& animator = holder.node().AddComponent<engine::Animator>(avatar_layout::FlashController());
    animator.SetEnabled(false);
    avatar.flashAnimator = animator;
}

}  // namespace

PlayerAvatar& SeatAvatar(engine::RectTransform& box, const Theme& theme, PlayerAvatar::Colour colour, SeatEdge edge) {
    engine::Node& root = box.node();
    auto& avatar = root.AddComponent<PlayerAvatar>();
    avatar.color = colour;
    const engine::Color seat = PlayerAvatar::FrameColour(colour).value_or(Palette::Action);
    // The seat's colour lightened a little, to read well on the dark card.
    const engine::Color seatText =
        engine::Color::Lerp(Palette::Seats[static_cast<std::size_t>(colour) & 3], Palette::TextOnColour, TEXT_LIGHTEN);

    // The turn frame behind the card, so the card's edge stays crisp over its glow.
    auto& turn = Outline(root, theme, "TurnFrame", TURN_OUTSET, seat);
    turn.node().AddComponent<AnimatedGraphic>();
    turn.node().AddComponent<engine::Animator>(avatar_layout::TurnFrameController());
    avatar.selected = turn.node();
    turn.node().SetActive(false);

    // The dark row is see-through; a second one under the card keeps the city's windows from showing through.
    Sliced(Fill(root, "Veil"), theme.Sprite(Kit::ListRowDark));

    // The card is the button that opens the options; it shrinks a little while held.
    engine::RectTransform& cardBox = Fill(root, "Card");
    auto& card = Sliced(cardBox, theme.Sprite(Kit::ListRowDark));
    card.SetRaycastTarget(true);
    auto& press = cardBox.node().AddComponent<UIOptionButton>();
    press.img = card;
    PlayerAvatar* owner = &avatar;
    press.onClick.Connect([owner] { owner->ToggleOptionsOnOff(); }, avatar);

    avatar.localFrame = Outline(cardBox.node(), theme, "LocalFrame", LOCAL_OUTSET, Palette::Gold).node();
    avatar.localFrame->SetActive(false);
    PictureFrame(avatar, cardBox.node(), theme, seat);
    NameLine(avatar, cardBox.node(), theme, seatText);
    PowerUpSlots(avatar, cardBox.node(), theme);
    Clock(avatar, cardBox.node(), theme);
    Flash(avatar, cardBox.node(), theme);

    Coins(avatar, root, theme, edge);
    NameTag(avatar, root, theme, colour, edge);
    const bool leftSide = colour == Colour::YELLOW || colour == Colour::GREEN;
    Options(avatar, root, theme, edge, leftSide);
    return avatar;
}

PlayerAvatar& SeatAvatarOnPaper(engine::RectTransform& box, const Theme& theme, PlayerAvatar::Colour colour,
                                SeatEdge edge) {
    // On paper the card needs one more veil than the one it brings.
    Sliced(Fill(box.node(), "PaperVeil"), theme.Sprite(Kit::ListRowDark));
    return SeatAvatar(box, theme, colour, edge);
}

std::array<PlayerAvatar*, 4> SeatAvatars(engine::Node& canvas, const Theme& theme) {
    engine::RectTransform& area = Fill(canvas, "SeatAvatars");
    auto& placement = area.node().AddComponent<SeatAvatarsPlacement>();
    std::array<PlayerAvatar*, 4> avatars{};
    for (int seat = 0; seat < 4; ++seat) {
        const auto colour = static_cast<Colour>(seat);
        const SeatEdge edge = SeatAvatarsPlacement::EdgeOf(seat);
        engine::RectTransform& box = engine::AddRectChild(area.node(), "Seat" + std::to_string(seat));
        box.SetSizeDelta(SeatCardSize);
        avatars[static_cast<std::size_t>(seat)] = &SeatAvatar(box, theme, colour, edge);
        placement.seats[static_cast<std::size_t>(seat)] = box;
    }
    placement.Place();
    return avatars;
}

}  // namespace ui::layout
