/*
 * Builds the node trees of the power-up interface effects and hands each effect component handles
 * to the parts it drives. LookOf decides which ids have a picture, and the builders of the
 * announcement and the flying icon fill their icon arrays for those ids alone. Each of the three
 * effects has a root that its component positions and a "Pop" child that holds the pictures, so
 * the pop-up animation can scale the child without touching the root. Icons and die faces are
 * built hidden, and the components later switch on the one they need.
 */
#include "gameplay/effects/layout/power_up_icons.h"

#include <fmt/format.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/effects/layout/effect_textures.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/theme/palette.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using LudoBot::Ludo::Domain::PowerUp;
using ui::Icon;
using ui::Palette;

constexpr const char* TAG = "PowerUpIcons";
constexpr std::string_view DICE_FACES = "atlases/dice_faces.json";

// The tile's face is this share of its height (the rest is the lip), and the pictogram this share of the face.
constexpr float TILE_ASPECT = 176.0f / 164.0f;
// A tile 164 wide is 176 high, 160 for the face and 16 for the lip, so the middle of the face lies
// 8 above the middle of the tile.
constexpr float FACE_SHARE = 160.0f / 176.0f;
constexpr float GLYPH_SHARE = 0.56f;
constexpr float GLYPH_SHADOW = 0.035f;  // of the tile, downward
constexpr Color GLYPH_SHADOW_COLOUR = Color::FromRgba32(0x1F244750);

// The announcement: a big tile over the die mat, on a soft halo, popping up.
constexpr float ANNOUNCE_SIZE = 210;
constexpr float ANNOUNCE_LIFT = 110;  // over the mat
constexpr float HALO_SIZE = 420;
constexpr Color HALO = Color::FromRgba32(0xFFF6DCD0);
constexpr float HALO_ALPHA = 0.6f;  // a glow in the power-up's own colour
// The chosen face: a die in a purple frame over the piece's head.
constexpr float DIE_FRAME_SIZE = 170;
constexpr float DIE_FACE_SIZE = 112;
constexpr float DIE_LIFT = 230;
// The flying icon, at the size it lands at (it starts twice as big).
constexpr float FLYING_SIZE = 78;
constexpr float FLYING_HALO = 200;

constexpr float POP_SECONDS = 0.3f;

// Made on the first call and shared by the animators of all three effects, so a change to the clip
// changes each of them. The scale starts at 0.2, overshoots to 1.18 at 0.165 s and settles at 1 at
// 0.3 s.
std::shared_ptr<const engine::AnimatorController> PopUp() {
    static const auto made = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Appear", POP_SECONDS);
        // The track finds its target by name below the animator's node, so the builders must call
        // the scaled child exactly "Pop".
        clip->Scale("Pop")
            .Key(0, glm::vec3(0.2f, 0.2f, 1), engine::Interp::EaseOut)
            .Key(POP_SECONDS * 0.55f, glm::vec3(1.18f, 1.18f, 1), engine::Interp::EaseInOut)
            .Key(POP_SECONDS, glm::vec3(1));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->State("Appear", clip);
        return controller;
    }();
    return made;
}

// Both reference points are the middle, so a zero offset centres the box and a positive y raises
// it.
engine::RectTransform& Centred(engine::Node& parent, std::string name, glm::vec2 size, glm::vec2 offset = {}) {
    return Box(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
}

engine::Image& Halo(engine::Node& parent, float size, const Color& colour) {
    auto& box = Centred(parent, "Halo", glm::vec2(size));
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetTexture(GlowTexture());
    image.SetColor(colour);
    // Pictures here take no part in pointer hits, so a wide halo does not block the controls it
    // covers.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

std::optional<PowerUpLook> LookOf(PowerUp id) {
    switch (id) {
        case PowerUp::VipOption:
            return PowerUpLook{Icon::Goals, Color::FromRgba32(0x45BDF6FF)};
        case PowerUp::SkipMove:
            return PowerUpLook{Icon::Skip, Color::FromRgba32(0xC46BFFFF)};
        case PowerUp::Experience:
            return PowerUpLook{Icon::Plus, Color::FromRgba32(0xFFCE45FF)};
        case PowerUp::AllOnBoard:
            return PowerUpLook{Icon::Followers, Color::FromRgba32(0x3FD36AFF)};
        case PowerUp::Fireball:
            return PowerUpLook{Icon::Fire, Color::FromRgba32(0xFF8A2EFF)};
        case PowerUp::DieNumber:
            return PowerUpLook{Icon::Cube, Color::FromRgba32(0x6C78EAFF)};
        case PowerUp::Teleport:
            return PowerUpLook{Icon::Magic, Color::FromRgba32(0xC5BBAEFF)};
        case PowerUp::Kamikaze:
            return PowerUpLook{Icon::Bomb, Color::FromRgba32(0xFF5F57FF)};
        // The empty result makes the array-filling loops skip an id. A new case above is enough to
        // give an id its icon in both effects, as long as its value is below POWERUP_IDS.
        default:
            return std::nullopt;
    }
}

// An id without a look is still drawn, with the general power-up icon and colour. Halo and tile
// hang under one group, so switching the returned node shows or hides the whole icon.
engine::Node& BuildPowerUpIcon(engine::Node& parent, const ui::Theme& theme, PowerUp id, float size, float halo) {
    const glm::vec2 tile{size, size * TILE_ASPECT};
    auto& group = Centred(parent, fmt::format("PowerUp{0}", static_cast<int>(id)), tile);
    const std::optional<PowerUpLook> look = LookOf(id);
    if (halo > 0) {
        Color glow = look ? look->colour : Palette::PowerUp;
        // The looks are opaque because they also tint the tile, so the halo works on a copy with
        // its own alpha.
        glow.a = HALO_ALPHA;
        Halo(group.node(), halo, glow);
    }
    auto& box = Centred(group.node(), "Tile", tile);
    auto& face = box.node().AddComponent<engine::Image>();
    face.SetSprite(theme.Sprite(POWERUP_TILE));
    face.SetColor(look ? look->colour : Palette::PowerUp);
    face.SetRaycastTarget(false);
    // The pictogram sits on the face, above the lip, with a soft shadow under it.
    const float faceMiddle = tile.y * (1 - FACE_SHARE) / 2;
    const float glyph = size * GLYPH_SHARE;
    const Icon icon = look ? look->icon : Icon::PowerUp;
    // The shadow is added before the glyph so that the glyph lies over it.
    IconLabel(Centred(box.node(), "Shadow", glm::vec2(size), {0, faceMiddle - size * GLYPH_SHADOW}), theme, icon, glyph,
              GLYPH_SHADOW_COLOUR);
    IconLabel(Centred(box.node(), "Glyph", glm::vec2(size), {0, faceMiddle}), theme, icon, glyph,
              Palette::TextOnColour);
    // The effects stack several icons on the same spot, so each one starts hidden.
    group.node().SetActive(false);
    return group.node();
}

PowerUpAnticipation& BuildPowerUpAnticipation(engine::Node& canvas, const ui::Theme& theme) {
    auto& box = Centred(canvas, "PowerUpAnticipation", glm::vec2(ANNOUNCE_SIZE));
    auto& announce = box.node().AddComponent<PowerUpAnticipation>();
    auto& pop = Centred(box.node(), "Pop", glm::vec2(ANNOUNCE_SIZE), {0, ANNOUNCE_LIFT});
    // Ids without a look keep an empty handle, which the component tests before each use.
    for (int id = 0; id < PowerUpAnticipation::POWERUP_IDS; ++id)
        if (LookOf(static_cast<PowerUp>(id)))
            announce.icons[static_cast<std::size_t>(id)] =
                BuildPowerUpIcon(pop.node(), theme, static_cast<PowerUp>(id), ANNOUNCE_SIZE, HALO_SIZE);
    announce.appear = box.node().AddComponent<engine::Animator>(PopUp());
    box.node().SetActive(false);
    return announce;
}

PowerUpSingleDieNumber& BuildPowerUpSingleDieNumber(engine::Node& canvas, const ui::Theme& theme,
                                                    const engine::Resources& resources) {
    auto& box = Centred(canvas, "PowerUpSingleDie", glm::vec2(DIE_FRAME_SIZE));
    auto& single = box.node().AddComponent<PowerUpSingleDieNumber>();
    // The component moves the root to the piece, and the lift on this child keeps the die above
    // its head wherever that is.
    auto& pop = Centred(box.node(), "Pop", glm::vec2(DIE_FRAME_SIZE), {0, DIE_LIFT});
    Halo(pop.node(), DIE_FRAME_SIZE * 2, HALO);
    auto& frame = Centred(pop.node(), "Frame", {DIE_FRAME_SIZE, DIE_FRAME_SIZE * TILE_ASPECT});
    auto& frameImage = frame.node().AddComponent<engine::Image>();
    frameImage.SetSprite(theme.Sprite(POWERUP_TILE));
    frameImage.SetColor(Palette::PowerUp);
    frameImage.SetRaycastTarget(false);
    single.frame = frameImage;

    std::shared_ptr<engine::SpriteAtlas> faces;
    if (auto index = resources.Find(DICE_FACES, {""})) faces = engine::SpriteAtlas::Load(*index);
    // Without the atlas the effect is still built, with faces that have no sprite, so its timing
    // and IsShowing work as usual.
    if (!faces) engine::Log::Error(TAG, "no die faces at {0}", DICE_FACES);
    const float faceMiddle = DIE_FRAME_SIZE * TILE_ASPECT * (1 - FACE_SHARE) / 2;
    for (std::size_t i = 0; i < single.dice.size(); ++i) {
        // Names count from 1 and the array from 0: dice[0] is Face1 with die_face_1, which matches
        // Show turning on index tag - 1.
        auto& face = Centred(pop.node(), fmt::format("Face{0}", i + 1), glm::vec2(DIE_FACE_SIZE), {0, faceMiddle});
        auto& image = face.node().AddComponent<engine::Image>();
        image.SetSprite(faces ? faces->Find(fmt::format("die_face_{0}", i + 1)) : nullptr);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        single.dice[i] = image;
        face.node().SetActive(false);
    }
    single.appear = box.node().AddComponent<engine::Animator>(PopUp());
    // IsShowing reads this active flag, so a node left on here would count as showing before its
    // first use.
    box.node().SetActive(false);
    return single;
}

PowerUpAcquireAnim& BuildPowerUpAcquireAnim(engine::Node& parent, const ui::Theme& theme) {
    auto& box = Centred(parent, "PowerUpAcquire", glm::vec2(FLYING_SIZE));
    auto& flying = box.node().AddComponent<PowerUpAcquireAnim>();
    // The component scales the root from 2 to 1 during the flight while the clip scales this
    // child, so the two scales multiply instead of overwriting each other.
    auto& pop = Centred(box.node(), "Pop", glm::vec2(FLYING_SIZE));
    for (int id = 0; id < PowerUpAcquireAnim::POWERUP_IDS; ++id)
        if (LookOf(static_cast<PowerUp>(id)))
            flying.icons[static_cast<std::size_t>(id)] =
                BuildPowerUpIcon(pop.node(), theme, static_cast<PowerUp>(id), FLYING_SIZE, FLYING_HALO);
    // The root stays active, unlike in the other two effects: Show does not switch it on, and
    // Update has to count down the start delay. The hidden icons keep it unseen until then.
    flying.appear = box.node().AddComponent<engine::Animator>(PopUp());
    return flying;
}

}  // namespace gameplay::layout
