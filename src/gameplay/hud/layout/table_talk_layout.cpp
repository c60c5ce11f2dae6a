/*
 * Assembles the table talk's nodes and wires their taps to the components that act on them.
 * BuildTableTalk loads the emote drawings, then builds the bubbles, the chat button and the emotes
 * panel under the canvas; each step leaves in the registry what other code needs to reach its
 * part. The bubbles' parts, the panel's window and the unread marker are built in full and then
 * switched off, so showing them later creates nothing. A received emote is built on demand
 * instead, through the template stored in the registry.
 */
#include "gameplay/hud/layout/table_talk_layout.h"

#include <string>

#include "gameplay/controls/ludo_chat_bubble.h"
#include "gameplay/hud/chat_new_message_notification.h"
#include "gameplay/hud/emote.h"
#include "gameplay/hud/emotes_panel.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "ui/emotes/emote_steps.h"
#include "ui/emotes/sprite_swap.h"
#include "ui/theme/kit.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Metrics;
using ui::Palette;

using ui::layout::CENTRE;
constexpr glm::vec2 BOTTOM_LEFT{0, 0};
constexpr glm::vec2 TOP_RIGHT{1, 1};

// The chat button stands right of the microphone's.
constexpr float BUTTON = Metrics::IconButtonSize;
// The icon is drawn at half the button's side, so it follows any change of the button size.
constexpr float ICON_TEXT = BUTTON / 2;
constexpr float MARKER = 40;

// The bubble over a piece: a disc with a smile, its tail two small dots towards the piece below.
constexpr float BUBBLE = Metrics::MinTapSize;
constexpr float BUBBLE_FACE = 70;
constexpr float BUBBLE_RIM = 5;
constexpr float BUBBLE_ICON = 40;
constexpr glm::vec2 BUBBLE_OFFSET{0, 92};  // above the figure's hat
constexpr float TAIL_BIG = 20, TAIL_SMALL = 12;

// The panel: four emotes a row, three rows, over the bottom bar.
constexpr int COLUMNS = 4;
constexpr int PANEL_ROWS = 3;
constexpr float CELL = 176;
constexpr float EMOTE_PICTURE = 148;
constexpr float PANEL_PADDING = 28;
constexpr float PANEL_BOTTOM = 250;

// A received emote: the cartoon in a round speech bubble.
constexpr float EMOTE_BUBBLE = 176;
constexpr float EMOTE_CARTOON = 150;

// The drawing a panel button shows: the emote at its most telling, part-way through its cartoon.
std::string TellingFrame(int emote) {
    // `emote` counts from 1, so it is lowered by one to index the table. The key two thirds of the
    // way in is taken: of nine keys, 9 * 2 / 3 gives index 6. The list must hold at least one key.
    const auto& keys = ui::emotes::EMOTES[static_cast<std::size_t>(emote) - 1];
    return ui::SpriteSwap::FrameName(emote, keys[keys.size() * 2 / 3].frame);
}

// The result points at the dictionary's own entry, so it is good only as long as that entry stays.
// A name that is not there gives null, and the button's picture is then built without a drawing.
const engine::Sprite* Drawing(const std::string& name) {
    const auto& dictionary = ui::SpriteSwap::sprites_dict();
    auto found = dictionary.find(name);
    return found == dictionary.end() ? nullptr : &found->second;
}

// A disc of `colour` inside a ring of `ring`.
void RingedDisc(engine::Node& parent, const ui::Theme& theme, std::string name, float size, float rim,
                const Color& ring, const Color& colour, glm::vec2 offset = {0, 0}) {
    // The ring is a larger full disc laid down first, whose middle the inner disc covers: size 70
    // with a rim of 5 gives a ring disc 80 across. `name` is copied here and moved only at its
    // last use below.
    auto& outer = Box(parent, name + "Ring", CENTRE, CENTRE, glm::vec2(size + 2 * rim), offset);
    Picture(outer, theme.Sprite(ui::Kit::Dot)).SetColor(ring);
    auto& inner = Box(parent, std::move(name), CENTRE, CENTRE, glm::vec2(size), offset);
    Picture(inner, theme.Sprite(ui::Kit::Dot)).SetColor(colour);
}

void BuildChatButton(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    // The x offset passes over a slot one button wide at the margin, so it holds only while the
    // microphone's button has this size too.
    auto& holder = Box(canvas, "ChatBtnHolder", BOTTOM_LEFT, BOTTOM_LEFT, glm::vec2(BUTTON),
                       {Metrics::ScreenMargin + BUTTON + Metrics::SmallGap, Metrics::ScreenMargin});
    auto& face = Sliced(holder, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    face.SetRaycastTarget(true);
    IconLabel(Fill(holder.node(), "Icon"), theme, ui::Icon::Chat, ICON_TEXT, Palette::TextOnColour);
    auto& marker = Box(holder.node(), "NewMessage", TOP_RIGHT, TOP_RIGHT, glm::vec2(MARKER), {4, 4});
    engine::Image& dot = Picture(marker, theme.Sprite(ui::Kit::NotifyDot));
    // Just the image is disabled; the marker's node stays active, and the notification component
    // sits on the holder with a handle to this image.
    dot.SetEnabled(false);
    holder.node().AddComponent<ChatNewMessageNotification>().img = dot;

    auto& button = holder.node().AddComponent<ui::UIOptionButton>();
    button.invokeOnClick = true;
    engine::Node* scene = &registry.node();
    button.onClick.Connect(
        [scene] {
            // The listener is looked up at each tap, so it may be added to the node after this
            // button is built. A tap without one does nothing.
            if (auto* listener = scene->GetComponent<GamePlayCommunicationProxy>()) listener->ShowChatPopup();
        },
        registry);
    registry.chatBtnHolder = holder.node();
}

void BuildChatBubbles(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    // The index is also the piece's `local_index`, by which TableTalkHooks::ShowChatBubble picks a
    // bubble from this array.
    for (std::size_t index = 0; index < registry.chatBubbles.size(); ++index) {
        auto& root = Box(canvas, "ChatBubble" + std::to_string(index), CENTRE, CENTRE, glm::vec2(BUBBLE));
        auto& bubble = root.node().AddComponent<LudoChatBubble>();
        auto& arrow = Fill(root.node(), "Arrow");
        RingedDisc(arrow.node(), theme, "TailBig", TAIL_BIG, 3, Palette::Ink, Palette::Paper, {14, -BUBBLE / 2 - 4});
        RingedDisc(arrow.node(), theme, "TailSmall", TAIL_SMALL, 3, Palette::Ink, Palette::Paper,
                   {22, -BUBBLE / 2 - 24});
        auto& target = Fill(root.node(), "Button");
        engine::Image& hit = Picture(target, theme.Sprite(ui::Kit::Dot));
        hit.SetColor(Color{1, 1, 1, 0});  // the disc is what shows; this only takes the tap
        hit.SetRaycastTarget(true);
        RingedDisc(target.node(), theme, "Face", BUBBLE_FACE, BUBBLE_RIM, Palette::Ink, Palette::Paper);
        IconLabel(Box(target.node(), "Icon", CENTRE, CENTRE, glm::vec2(BUBBLE_FACE)), theme, ui::Icon::Smile,
                  BUBBLE_ICON, Palette::Action);
        auto& button = target.node().AddComponent<ui::UIOptionButton>();
        button.img = hit;
        button.onClick.Connect([&bubble] { bubble.SelectOption(); }, bubble);
        bubble.button = button;
        bubble.arrow = arrow.node();
        bubble.offset = BUBBLE_OFFSET;
        // The tail and the tap target are switched off separately, while the root that carries the
        // LudoChatBubble stays active.
        arrow.node().SetActive(false);
        target.node().SetActive(false);
        registry.chatBubbles[index] = bubble;
    }
}

void BuildEmotesPanel(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry) {
    // Four cells of 176 and the padding on both sides make 760 across; three rows make 584 in
    // height.
    const glm::vec2 size{COLUMNS * CELL + 2 * PANEL_PADDING, PANEL_ROWS * CELL + 2 * PANEL_PADDING};
    auto& root = Box(canvas, "EmotesPanel", {0.5f, 0}, {0.5f, 0}, size, {0, PANEL_BOTTOM});
    auto& panel = root.node().AddComponent<EmotesPanel>();
    auto& window = Fill(root.node(), "Window");
    Sliced(Fill(window.node(), "Card"), theme.Sprite(ui::Kit::Card));
    for (int i = 0; i < EmotesPanel::EMOTES; ++i) {
        const int column = i % COLUMNS, row = i / COLUMNS;
        // Cell centres are measured from the window's middle, with rows going down. Emote 0 lies
        // at (-264, 176), and emote 5, in column 1 of row 1, at (-88, 0). A thirteenth emote would
        // land at y = -352, past the card's half-height of 292, so PANEL_ROWS has to grow with the
        // emote count.
        const glm::vec2 at{(static_cast<float>(column) - (COLUMNS - 1) / 2.0f) * CELL,
                           ((PANEL_ROWS - 1) / 2.0f - static_cast<float>(row)) * CELL};
        auto& cell = Box(window.node(), "Emote" + std::to_string(i), CENTRE, CENTRE, glm::vec2(CELL), at);
        engine::Image& hit = Picture(cell, theme.Sprite(ui::Kit::ListRow));
        hit.SetColor(Color{1, 1, 1, 0});
        hit.SetRaycastTarget(true);
        auto& picture = Box(cell.node(), "Picture", CENTRE, CENTRE, glm::vec2(EMOTE_PICTURE));
        engine::Image& face = Picture(picture, Drawing(TellingFrame(i + 1)));
        auto& button = cell.node().AddComponent<ui::UIOptionButton>();
        // The transparent cell takes the tap over its whole area, but the button is given the
        // visible picture as its image.
        button.img = face;
        // The panel receives the index counted from 0, whereas TellingFrame was given `i + 1`.
        button.onClick.Connect([&panel, i] { panel.broadcastEmote(i); }, panel);
    }
    ui::UIOptionButton& close = [&]() -> ui::UIOptionButton& {
        auto& box = Box(window.node(), "CloseButton", TOP_RIGHT, CENTRE, glm::vec2(Metrics::MinTapSize), {-12, -12});
        Sliced(box, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark))).SetRaycastTarget(true);
        IconLabel(Fill(box.node(), "Icon"), theme, ui::Icon::Close, Metrics::MinTapSize / 2, Palette::TextOnColour);
        return box.node().AddComponent<ui::UIOptionButton>();
    }();
    close.invokeOnClick = true;
    close.onClick.Connect([&panel] { panel.toggleEmotes(); }, panel);
    panel.window = window.node();
    // The window is hidden rather than the root, so the node with the EmotesPanel component stays
    // active while the panel is closed.
    window.node().SetActive(false);
    registry.emotes = panel;
}

}  // namespace

engine::Node& BuildEmote(engine::Node& parent, const ui::Theme& theme) {
    auto& root = Box(parent, "Emote", CENTRE, CENTRE, glm::vec2(EMOTE_BUBBLE));
    auto& bubble = Fill(root.node(), "Bubble");
    // The big tail comes before the disc so that the disc overlaps it: its centre is about 85
    // units from the middle, inside the disc's radius of 88. The small one, about 117 units out,
    // clears the ring altogether.
    RingedDisc(bubble.node(), theme, "TailBig", 26, 4, Palette::Ink, Palette::Paper, {-24, -EMOTE_BUBBLE / 2 + 6});
    RingedDisc(bubble.node(), theme, "Disc", EMOTE_BUBBLE, 8, Palette::Ink, Palette::Paper);
    RingedDisc(bubble.node(), theme, "TailSmall", 14, 4, Palette::Ink, Palette::Paper, {-40, -EMOTE_BUBBLE / 2 - 22});
    auto& cartoon = Box(root.node(), "Cartoon", CENTRE, CENTRE, glm::vec2(EMOTE_CARTOON));
    // Blank until the cartoon shows its first drawing.
    Picture(cartoon, nullptr).SetColor(Color::White());
    cartoon.node().AddComponent<ui::SpriteSwap>();
    root.node().AddComponent<Emote>();
    root.node().SetActive(false);
    return root.node();
}

void BuildTableTalk(engine::Node& canvas, const ui::Theme& theme, const engine::Resources& resources,
                    GamePlayAssetsManager& registry) {
    // This has to come first, because BuildEmotesPanel looks its pictures up in the loaded
    // drawings while it builds.
    ui::SpriteSwap::loadEmotes(resources);
    BuildChatBubbles(canvas, theme, registry);
    BuildChatButton(canvas, theme, registry);
    BuildEmotesPanel(canvas, theme, registry);
    // The template keeps a pointer to the theme, not a copy, so the theme must outlive every use
    // of the template.
    const ui::Theme* emoteTheme = &theme;
    registry.emoteTemplate = [emoteTheme](engine::Node& parent) { return &BuildEmote(parent, *emoteTheme); };
}

}  // namespace gameplay::layout
