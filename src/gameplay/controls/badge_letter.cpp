/*
 * Moves a badge in and out in two phases: SlideIn and SlideOut record a direction and a wait, then
 * Update counts the wait down, flips _state and lets StepMotion pose the body until a completion
 * method settles it. _direction holds the latest request, so the completion of a superseded move
 * does nothing. Input is taken only from the end of a rise until the next slide call. The last
 * badge shown and the count are static, and together they decide whether a lone badge may choose
 * itself.
 */
#include "gameplay/controls/badge_letter.h"

#include <algorithm>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {

// The body's smallest scale, at the start of the rise and the end of the sinking.
constexpr float SMALLEST = 0.3f;
// How far the rise overshoots before it settles.
constexpr float OVERSHOOT = 1.6f;

// Runs from 0 at t = 0 to 1 at t = 1, passing above 1 on the way: at t = 0.5, u is -0.5 and the
// result is 1 + 0.25 * 0.3 = 1.075.
float EaseOutBack(float t) {
    const float u = t - 1;
    return 1 + u * u * ((OVERSHOOT + 1) * u + OVERSHOOT);
}

void Play(std::string_view sound, float parameter) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound, parameter, 0.0f);
}

}  // namespace

engine::Key BadgeLetter::LetterKey(int index) {
    // The order is reversed: index 0 gives D and 3 gives A. DigitKey must keep the same order so
    // both keys name one piece. Indexes outside 0..3 are clamped.
    constexpr std::array<engine::Key, 4> keys = {engine::Key::D, engine::Key::C, engine::Key::B, engine::Key::A};
    return keys[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

engine::Key BadgeLetter::DigitKey(int index) {
    constexpr std::array<engine::Key, 4> keys = {engine::Key::Alpha4, engine::Key::Alpha3, engine::Key::Alpha2,
                                                 engine::Key::Alpha1};
    return keys[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

void BadgeLetter::SlideIn(KavrexCharacter& character, float wait, bool glowing) {
    if (engine::Node* blink = frame.get()) blink->SetActive(false);
    _flashing = 0;
    _direction = 1;
    slidingIn = true;
    slidingOut = false;
    delay = wait;
    index = character.local_index;
    piece = LudoLetterBubble::DecisionOf(index);
    ludo = character;
    _buttonEnabled = false;
    asGlow = glowing;
    onlyOneBadge = this;
    ++onlyOneBadgeCounter;
    // The mask keeps the index within the four colours.
    if (engine::Image* tint = face.get()) tint->SetColor(seatColours[static_cast<std::size_t>(character.team) & 3]);
    if (engine::Node* halo = glow.get()) halo->SetActive(glowing);
    // Out of sight until the rise starts.
    if (!_state) Pose(0);
    node().SetActive(true);
}

void BadgeLetter::SlideOut(float wait) {
    _direction = -1;
    // The shared count is cleared even when this badge is already off. A new offer must therefore
    // slide the old badges out before sliding its own in, or the count misses some of them.
    onlyOneBadge.reset();
    onlyOneBadgeCounter = 0;
    _buttonEnabled = false;
    if (!node().activeSelf()) return;
    slidingIn = false;
    slidingOut = true;
    delay = wait;
}

void BadgeLetter::SelectOption() {
    LudoLetterBubble::selected = piece;
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance())
        if (engine::Node* abort = registry->AbortPowerUpsButton.get()) abort->SetActive(false);
    if (CurrentTurnUIControl* turn = controls.get()) turn->HideAllMovePieceBubblesAndBadges();
}

void BadgeLetter::TransitionInComplete() {
    // A SlideOut during the rise has set _direction to -1; without this check the end of that rise
    // would enable the button of a badge about to leave.
    if (_direction != 1) return;
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // The bubble of the same piece index shows over the board once the button is in.
    if (KavrexCharacter* character = ludo.get();
        character && registry && index >= 0 && static_cast<std::size_t>(index) < registry->letterBubbles.size())
        if (LudoLetterBubble* bubble = registry->letterBubbles[static_cast<std::size_t>(index)].get())
            bubble->Show(*character, asGlow);
    // Must come before the auto-choice below, which writes the new selection.
    LudoLetterBubble::selected = PieceDecision::NONE;
    _buttonEnabled = true;
    _direction = 0;
    const bool autoMode = registry && registry->IsAutoModeEnabled();
    // SlideIn counts a badge before its wait starts, so with two badges offered together the count
    // is already 2 when the first one is in, and neither chooses itself.
    if (!autoMode && core::DataLoader::device().autoplay && onlyOneBadgeCounter == 1 && onlyOneBadge.get() == this)
        SelectOption();
}

void BadgeLetter::TransitionOutComplete() {
    // A SlideIn during the sinking has set _direction to 1, and the node must then stay on.
    if (_direction != -1) return;
    node().SetActive(false);
    _direction = 0;
}

void BadgeLetter::Update(float dt) {
    StepKeys();
    StepFlashing();
    if (slidingIn) {
        delay -= dt;
        if (delay <= 0) {
            slidingIn = false;
            if (engine::Label* text = letter.get()) text->SetText(core::GameUtils::GetLetter(index));
            if (!_state) {
                _state = true;
                _motion = 0;
                Play(core::SoundManager::SOUND_BAGDE_APPEAR, IN_SOUND);
                if (core::SoundManager* manager = core::SoundManager::instance()) manager->vibrate();
            } else {
                // The badge is already in or rising, so no second rise or sound is played and the
                // completion runs directly.
                TransitionInComplete();
            }
        }
    }
    if (slidingOut) {
        delay -= dt;
        if (delay <= 0) {
            slidingOut = false;
            if (_state) {
                _state = false;
                _motion = 0;
                Play(core::SoundManager::SOUND_BAGDE_APPEAR, OUT_SOUND);
            } else {
                // The rise was cancelled while still waiting, so there is nothing to sink and the
                // node is just switched off.
                TransitionOutComplete();
            }
        }
    }
    StepMotion(dt);
}

void BadgeLetter::StepKeys() {
    if (!_buttonEnabled) return;
    const engine::Input& input = engine::Input::Current();
    if (input.GetKeyUp(LetterKey(index)) || input.GetKeyUp(DigitKey(index))) SelectOption();
}

void BadgeLetter::StepFlashing() {
    if (_flashing <= 0) return;
    // Counted in calls, not seconds. From 18, the flips fall at 15, 12, 9, 6, 3 and 0.
    --_flashing;
    if (_flashing % FLASHING_STEP == 0)
        if (engine::Node* blink = frame.get()) blink->SetActive(!blink->activeSelf());
}

void BadgeLetter::StepMotion(float dt) {
    if (_motion < 0) return;
    _motion += dt;
    const float length = _state ? IN_SECONDS : OUT_SECONDS;
    // The cap makes a long frame land exactly on the end pose. Sinking follows 1 - t * t, so it
    // starts slowly: halfway through, 0.75 is still shown.
    const float t = std::min(_motion / length, 1.0f);
    Pose(_state ? EaseOutBack(t) : 1 - t * t);
    if (t < 1) return;
    _motion = -1;
    if (_state)
        TransitionInComplete();
    else
        TransitionOutComplete();
}

// `shown` is 0 out of sight and 1 in place; the rise overshoots it a little.
void BadgeLetter::Pose(float shown) {
    engine::Node* moving = body.get();
    if (!moving) return;
    auto& box = engine::RectTransform::Of(*moving);
    // At shown = 0.5 the body is half the offset away at scale 0.3 + 0.7 * 0.5 = 0.65; above 1 it
    // passes its place and grows past full size.
    box.SetAnchoredPosition(hiddenOffset * (1 - shown));
    const float scale = SMALLEST + (1 - SMALLEST) * shown;
    moving->transform().SetLocalScale(glm::vec3(std::max(scale, 0.0f)));
}

}  // namespace gameplay
