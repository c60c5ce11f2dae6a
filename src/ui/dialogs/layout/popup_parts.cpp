/*
 * Builds the frame, texts and buttons that dialogs share, and the animation that slides a frame in
 * and out. MakeFrame nests the veil "Shade" and "Stage/Window" under the dialog, with the card,
 * its body and the ribbon inside the window. The clips of SlideController find their targets by
 * those names, so a renamed or moved node must be changed in both places. FootButton later places
 * buttons on the card of the returned Frame, using the same foot measures that MakeFrame used to
 * keep the body clear of them. Nearly all boxes are laid out by Fill, from insets, or by Box, from
 * an anchor and a pivot.
 */
#include "ui/dialogs/layout/popup_parts.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "ui/dialogs/popup_animation.h"
#include "ui/dialogs/popup_frame.h"
#include "ui/widgets/layout/parts.h"

namespace ui::popup_layout {

namespace {

using engine::Interp;

// Far enough below the centre that the window is off every screen, from 9:21 portrait to landscape.
constexpr float OFFSCREEN = 2200;
// The slide-in rises past its place, dips back and settles.
constexpr float OVERSHOOT = 36;
// A distance, written as a positive number; the clip negates it.
constexpr float DIP = 10;
// These times are moments counted from the clip's start, not lengths, and must keep rising: the
// rise takes 0.26 s, the dip 0.10 s and the settling another 0.10 s.
constexpr float RISE_SECONDS = 0.26f;
constexpr float DIP_SECONDS = 0.36f;
constexpr float IN_SECONDS = 0.46f;
// The window grows from 92% to full size by RISE_SECONDS, so it has its full size at the top of
// the overshoot.
constexpr float IN_START_SCALE = 0.92f;
constexpr float SHADE_IN_SECONDS = 0.22f;
// The slide-out lifts a little, then drops away.
constexpr float LIFT_SECONDS = 0.07f;
// Also counted from the start: after the lift, 0.21 s remain for the drop.
constexpr float OUT_SECONDS = 0.28f;
// Cross-fades when the direction changes half way.
constexpr float TURN_BLEND_SECONDS = 0.12f;

// The window slides on a stage that fills the dialog, which is scaled up in landscape.
constexpr const char* WINDOW_PATH = "Stage/Window";
constexpr float LANDSCAPE_SCALE = 1.3f;

using ui::layout::CENTRE;
constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 BOTTOM_CENTRE{0.5f, 0};

// The ribbon's face fills its top (the tails hang below it); its title keeps clear of the tails' folds.
constexpr float RIBBON_WIDTH_SHARE = 0.76f;
// Kept free on both sides, so the title gets the ribbon's width less 192.
constexpr float RIBBON_TITLE_SIDE = 96;
constexpr float RIBBON_TITLE_TOP = 8;
// Larger than the top inset, which puts the title's centre (44 - 8) / 2 = 18 units above the
// ribbon's middle, on its face.
constexpr float RIBBON_TITLE_BOTTOM = 44;

// Buttons at the card's foot, standing on the card's lip.
constexpr float FOOT_RISE = Metrics::CardLip + 40;
constexpr float SINGLE_BUTTON_WIDTH = 460;
constexpr float PAIR_BUTTON_WIDTH = 380;
// A pair takes 380 + 32 + 380 = 792 units, so a card with two buttons must be wider than that.
constexpr float PAIR_GAP = 32;
// A caption sits on the face, clear of the lip below it.
constexpr float CAPTION_SIDE = 28;
// The lip counts at the bottom alone, so the caption is centred on the face and not on the whole
// sprite.
constexpr float CAPTION_BOTTOM = Metrics::ButtonLip + Metrics::SpriteMargin;
constexpr float CAPTION_TOP = Metrics::SpriteMargin;
constexpr float SHADOW_DROP = 3;

// The round button's sprite: its face is a circle above a lip.
constexpr glm::vec2 ICON_BUTTON_SPRITE{Metrics::IconButtonSize, Metrics::IconButtonSize + Metrics::IconButtonLip};
constexpr glm::vec2 ICON_BUTTON_FACE_CENTRE{0.5f, 1 - 0.459f};
constexpr float ICON_SIZE = 52;

}  // namespace

// Built once, at the first call, and then shared. It is handed out as const because a change would
// reach every dialog that uses it.
std::shared_ptr<const engine::AnimatorController> SlideController() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        const glm::vec3 away{0, -OFFSCREEN, 0};
        const glm::vec3 rest{0, 0, 0};
        const glm::vec3 full{1, 1, 1};

        // A pose of no length. It sets the same three things the slides animate, position, scale
        // and veil, so nothing is left over from another state.
        auto hidden = std::make_shared<engine::AnimationClip>(std::string(PopupAnimation::HIDDEN), 0.0f);
        hidden->Position(WINDOW_PATH).Key(0, away);
        hidden->Scale(WINDOW_PATH).Key(0, full);
        hidden->Alpha("Shade").Key(0, 0.0f);

        auto in = std::make_shared<engine::AnimationClip>(std::string(PopupAnimation::SLIDE_IN), IN_SECONDS);
        // The window's height runs from -2200 to 36 at 0.26 s, to -10 at 0.36 s and to 0 at 0.46
        // s.
        in->Position(WINDOW_PATH)
            .Key(0, away, Interp::EaseOut)
            .Key(RISE_SECONDS, {0, OVERSHOOT, 0}, Interp::EaseInOut)
            .Key(DIP_SECONDS, {0, -DIP, 0}, Interp::EaseInOut)
            .Key(IN_SECONDS, rest);
        in->Scale(WINDOW_PATH).Key(0, {IN_START_SCALE, IN_START_SCALE, 1}, Interp::EaseOut).Key(RISE_SECONDS, full);
        in->Alpha("Shade").Key(0, 0.0f, Interp::EaseOut).Key(SHADE_IN_SECONDS, 1.0f);
        // Sent at the last key, when the window is at rest.
        in->Event(IN_SECONDS, std::string(PopupAnimation::SLIDE_IN_COMPLETE));

        auto out = std::make_shared<engine::AnimationClip>(std::string(PopupAnimation::SLIDE_OUT), OUT_SECONDS);
        // Starts where the slide-in ends, so a dialog closed at rest does not jump.
        out->Position(WINDOW_PATH)
            .Key(0, rest, Interp::EaseOut)
            .Key(LIFT_SECONDS, {0, OVERSHOOT, 0}, Interp::EaseIn)
            .Key(OUT_SECONDS, away);
        // Holds full size throughout, so a window turned back while still growing is blended to
        // full size.
        out->Scale(WINDOW_PATH).Key(0, full);
        out->Alpha("Shade").Key(0, 1.0f, Interp::EaseIn).Key(OUT_SECONDS, 0.0f);
        out->Event(OUT_SECONDS, std::string(PopupAnimation::SLIDE_OUT_COMPLETE));

        // One flag drives everything: true slides in, false slides out. It starts false, which
        // keeps a new dialog hidden until the flag is set.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State(std::string(PopupAnimation::HIDDEN), hidden)
            .State(std::string(PopupAnimation::SLIDE_IN), in)
            .State(std::string(PopupAnimation::SLIDE_OUT), out)
            .Bool(PopupAnimation::STATE, false);
        // Needs no blend: both poses have the window off the screen and the veil clear, so the
        // step in scale from 1 to 0.92 is not seen.
        controller->Transition(PopupAnimation::HIDDEN, PopupAnimation::SLIDE_IN).When(PopupAnimation::STATE, true);
        controller->Transition(PopupAnimation::SLIDE_IN, PopupAnimation::SLIDE_OUT)
            .When(PopupAnimation::STATE, false)
            .Blend(TURN_BLEND_SECONDS);
        // No transition leads back to the hidden state. The end of the slide-out has the same
        // place and clear veil, and a reopened dialog slides in from there.
        controller->Transition(PopupAnimation::SLIDE_OUT, PopupAnimation::SLIDE_IN)
            .When(PopupAnimation::STATE, true)
            .Blend(TURN_BLEND_SECONDS);
        return std::shared_ptr<const engine::AnimatorController>(std::move(controller));
    }();
    return shared;
}

// Lays the dialog out from the outside in. The object is made inactive before anything is added to
// it.
Frame MakeFrame(engine::Node& root, std::string name, const Theme& theme, const FrameShape& shape, bool withButtons) {
    engine::RectTransform& dialogBox = Fill(root, std::move(name));
    engine::Node& dialog = dialogBox.node();
    dialog.SetActive(false);

    // The veil takes every touch meant for what lies under the dialog. It starts clear, as the hidden pose has it.
    engine::RectTransform& shadeBox = Fill(dialog, "Shade");
    auto& shade = shadeBox.node().AddComponent<engine::Image>();
    shade.SetColor({Palette::Dim.r, Palette::Dim.g, Palette::Dim.b, 0});
    // The clips run the veil from 0 to 1, while Palette::Dim carries the colour of the full veil;
    // ShadeFade is given the image and that colour to bring the two together.
    auto& fade = shadeBox.node().AddComponent<ShadeFade>();
    fade.image = shade;
    fade.colour = Palette::Dim;

    // Placed through its transform, which the slide animates: the anchored position alone would leave the
    // transform at 0, and a slide-in ending there would then go unnoticed.
    engine::RectTransform& stage = Fill(dialog, "Stage");
    engine::RectTransform& window = Box(stage.node(), "Window", CENTRE, CENTRE, shape.portrait);
    window.SetLocalPosition({0, -OFFSCREEN, 0});
    // Gets both sizes of the shape; the window is built at the portrait one.
    auto& fit = window.node().AddComponent<PopupFit>();
    fit.portraitSize = shape.portrait;
    fit.landscapeSize = shape.landscape;
    fit.landscapeScale = LANDSCAPE_SCALE;

    // Half the ribbon stands above the card, so the card's top is lowered by that much inside the
    // window. Without a ribbon the card fills the window.
    const float ribbonOverhang = shape.ribbon ? Metrics::RibbonHeight / 2 : 0;
    engine::RectTransform& card = Fill(window.node(), "Card", 0, 0, 0, ribbonOverhang);
    Sliced(card, theme.Sprite(Kit::Card));

    engine::Handle<engine::Label> title;
    if (shape.ribbon) {
        // For a portrait width of 920 this is 699.2, rounded to 699.
        const float width = std::round(shape.portrait.x * RIBBON_WIDTH_SHARE);
        engine::RectTransform& ribbon =
            Box(window.node(), "Ribbon", TOP_CENTRE, TOP_CENTRE, {width, Metrics::RibbonHeight});
        Sliced(ribbon, theme.Sprite(Kit::Ribbon(*shape.ribbon)));
        engine::RectTransform& titleBox =
            Fill(ribbon.node(), "Title", RIBBON_TITLE_SIDE, RIBBON_TITLE_BOTTOM, RIBBON_TITLE_SIDE, RIBBON_TITLE_TOP);
        // Ink reads better than white on gold, as on the kit's yellow buttons.
        const bool gold = *shape.ribbon == RibbonColor::Gold;
        title = ShadowedText(titleBox, theme, Metrics::HeadingText, gold ? ON_GOLD : ON_COLOUR);
    }

    // Counted from the card's top, not the window's: just the half of the ribbon lying over the
    // card needs clearing, plus a gap.
    const float bodyTop = shape.ribbon ? Metrics::RibbonHeight - ribbonOverhang + Metrics::Gap : Metrics::CardPadding;
    // Must match FootButton, which stands buttons of ButtonHeight at FOOT_RISE. Change one without
    // the other and the text runs into the buttons.
    const float bodyBottom =
        withButtons ? FOOT_RISE + Metrics::ButtonHeight + Metrics::Gap : Metrics::CardLip + Metrics::CardPadding;
    engine::RectTransform& body =
        Fill(card.node(), "Body", Metrics::CardPadding, bodyBottom, Metrics::CardPadding, bodyTop);

    // Added last, when the nodes named in the clips exist.
    auto& animator = dialog.AddComponent<engine::Animator>(SlideController());
    (void)animator;
    // The members are references into the node tree, so a Frame may be used just as long as the
    // dialog exists.
    return Frame{dialog, window, card, body, title};
}

// Insets become a size change and a shift of the centre. The ribbon title's 96, 44, 96, 8 give a
// size change of {-192, -52} and a shift of {0, 18}. A negative inset reaches beyond the parent.
engine::RectTransform& Fill(engine::Node& parent, std::string name, float left, float bottom, float right, float top) {
    engine::RectTransform& box = engine::AddRectChild(parent, std::move(name));
    box.Stretch();
    box.SetSizeDelta({-(left + right), -(bottom + top)});
    box.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return box;
}

engine::Label& Text(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& color, bool wrap) {
    engine::Label& label = layout::Text(box, theme, size, color);
    label.SetWrap(wrap);
    // Best fit is set for wrapped text alone. Both limits are cut to whole numbers, and `size`
    // must not be below 0.8 of SmallText, or the range would be upside down.
    if (wrap) label.SetBestFit(engine::BestFit{static_cast<int>(Metrics::SmallText * 0.8f), static_cast<int>(size)});
    return label;
}

engine::Label& ShadowedText(engine::RectTransform& box, const Theme& theme, float size, const CaptionColours& colours) {
    // Insets of -3 at the bottom and 3 at the top cancel out in size and just move the box 3 units
    // down. The shadow is added before the text, so that it lies behind.
    engine::RectTransform& shadowBox = Fill(box.node(), "Shadow", 0, -SHADOW_DROP, 0, SHADOW_DROP);
    engine::Label& shadow = layout::Text(shadowBox, theme, size, colours.shadow);
    engine::RectTransform& textBox = Fill(box.node(), "Text");
    engine::Label& text = layout::Text(textBox, theme, size, colours.text);
    auto& follow = shadowBox.node().AddComponent<TextShadow>();
    // Ties the shadow to the text, which is why callers get the text label alone and need not know
    // of the shadow.
    follow.source = text;
    (void)shadow;
    return text;
}

// Keeps the key, not a finished text, in a component on the label's own node. Labels filled by a
// dialog are handed to that dialog instead.
void Localized(engine::Label& label, std::string key) {
    auto& fixed = label.node().AddComponent<PopupFixedText>();
    fixed.key = std::move(key);
    fixed.label = label;
}

Button FootButton(const Frame& frame, std::string name, const Theme& theme, ButtonColor color, int index, int count) {
    const float width = count > 1 ? PAIR_BUTTON_WIDTH : SINGLE_BUTTON_WIDTH;
    // In a pair the centres lie (380 + 32) / 2 = 206 units left and right of the middle. Any index
    // other than 0 goes right, and a single button ignores its index.
    const float x = count > 1 ? (index == 0 ? -1.0f : 1.0f) * (PAIR_BUTTON_WIDTH + PAIR_GAP) / 2 : 0.0f;
    engine::RectTransform& box = Box(frame.card.node(), std::move(name), BOTTOM_CENTRE, BOTTOM_CENTRE,
                                     {width, Metrics::ButtonHeight}, {x, FOOT_RISE});
    return CaptionButton(box, theme, color);
}

// Puts the face and the button on the box itself and the caption on a child, so the caption can
// move apart from the face.
Button CaptionButton(engine::RectTransform& box, const Theme& theme, ButtonColor color) {
    const engine::Sprite* up = theme.Sprite(Kit::Button(color));
    const engine::Sprite* down = theme.Sprite(Kit::Button(color, true));
    auto& face = box.node().AddComponent<engine::Image>();
    face.SetSprite(up);
    face.SetType(engine::ImageType::Sliced);

    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = face;
    // A sprite the theme does not have leaves the button's own picture field as it was, rather
    // than dereferencing null.
    if (up != nullptr) button.imageUP = *up;
    if (down != nullptr) button.imageDown = *down;

    engine::RectTransform& content =
        Fill(box.node(), "Caption", CAPTION_SIDE, CAPTION_BOTTOM, CAPTION_SIDE, CAPTION_TOP);
    // Sits on the parent of both shadow and text, so the two travel together when the button goes
    // down.
    auto& press = content.node().AddComponent<CaptionPress>();
    press.button = button;
    press.travel = Metrics::ButtonPressTravel;
    engine::Label& caption = ShadowedText(content, theme, Metrics::ButtonText, ON_COLOUR);
    return Button{button, caption};
}

UIOptionButton& IconButton(engine::Node& parent, std::string name, const Theme& theme, IconButtonColor color, Icon icon,
                           glm::vec2 anchor, glm::vec2 offset) {
    // The face's centre is the pivot, so `offset` moves the face from the anchor and the lip hangs
    // below.
    engine::RectTransform& box =
        Box(parent, std::move(name), anchor, ICON_BUTTON_FACE_CENTRE, ICON_BUTTON_SPRITE, offset);
    const engine::Sprite* sprite = theme.Sprite(Kit::IconButton(color));
    auto& face = box.node().AddComponent<engine::Image>();
    face.SetSprite(sprite);

    // Raised by the lip's height, so the icon is centred on the round face.
    engine::RectTransform& content = Fill(box.node(), "Icon", 0, Metrics::IconButtonLip, 0, 0);
    layout::IconText(content, theme, icon, ICON_SIZE, Palette::TextOnColour);

    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = face;
    // Just the raised picture is set; this button gets no pressed one.
    if (sprite != nullptr) button.imageUP = *sprite;
    return button;
}

}  // namespace ui::popup_layout
