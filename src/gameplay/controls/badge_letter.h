#pragma once
// One piece button of the bottom bar: the lettered badge (A, B, C or D) of one of the local seat's pieces,
// shown while the local player has to choose a piece, in the seat's colour. It rises in after a delay, takes a
// tap or its keys (the letter, or the digit of the main row: A/1, B/2, C/3, D/4) once it is in, and sinks
// out again; the chosen one blinks its frame on the way out. A tap or a key writes the choice for the turn
// controls (LudoLetterBubble::selected). With the device's auto-play setting on, a badge that is the only
// one offered chooses itself as soon as it is in.
//
// The builder (layout/turn_controls_layout.h) sets the references, the seat colours and the offset the body
// rises from; the badge's own node is its slot in the bar and is switched off while the badge is out.

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/input/key.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/domain.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay {

class KavrexCharacter;
class CurrentTurnUIControl;

class BadgeLetter final : public engine::Component {
public:
    using PieceDecision = LudoLogicCodes::PieceDecision;

    // Frames of blinking of the chosen badge's frame: six flips, one every 3 frames, ending as it began.
    static constexpr int FLASHING_FRAMES = 18;
    static constexpr int FLASHING_STEP = 3;
    // Seconds of the rise and of the sinking.
    static constexpr float IN_SECONDS = 0.25f;
    static constexpr float OUT_SECONDS = 0.18f;
    // The sound parameters of the two moves.
    static constexpr float IN_SOUND = 0.75f;
    static constexpr float OUT_SOUND = 0.5f;

    // The keys of local piece `index` (0..3): its letter and its digit.
    [[nodiscard]] static engine::Key LetterKey(int index);
    [[nodiscard]] static engine::Key DigitKey(int index);

    // Set by the builder.
    engine::Handle<engine::Label> letter;
    engine::Handle<ui::UIOptionButton> button;
    engine::Handle<engine::Node> frame;  // blinks on the chosen badge
    engine::Handle<engine::Node> glow;   // shown while the choice is for a power-up
    engine::Handle<engine::Image> face;  // tinted in the seat's colour
    engine::Handle<engine::Node> body;   // what rises and sinks
    std::array<engine::Color, 4> seatColours{};
    glm::vec2 hiddenOffset{0.0f};  // where the body starts from, in its parent's units
    engine::Handle<CurrentTurnUIControl> controls;

    // The piece it stands for.
    int index = 0;
    bool asGlow = false;
    bool slidingIn = false;
    bool slidingOut = false;
    float delay = 0;  // seconds before the move starts
    engine::Handle<KavrexCharacter> ludo;
    PieceDecision piece = PieceDecision::NONE;

    // The badge shown last and the number of badges shown since the last slide-out, shared by all four.
    static inline engine::Handle<BadgeLetter> onlyOneBadge;
    static inline int onlyOneBadgeCounter = 0;

    // Prepares the badge for `character` and rises it in after `delay` seconds; the button takes input once
    // it is in.
    void SlideIn(KavrexCharacter& character, float delay, bool asGlow);
    // Sinks the badge out after `delay` seconds (a rise still waiting is cancelled).
    void SlideOut(float delay);
    void ShowFrameFlashing() { _flashing = FLASHING_FRAMES; }
    // Chooses this badge's piece (the keys call it; the button through OnTap).
    void SelectOption();
    // The button's click: chooses only once the badge is in.
    void OnTap() {
        if (_buttonEnabled) SelectOption();
    }
    [[nodiscard]] bool IsSlidingOut() const { return slidingOut; }
    // In and taking input.
    [[nodiscard]] bool IsSelectable() const { return _buttonEnabled; }

    // The ends of the rise and of the sinking.
    void TransitionInComplete();
    void TransitionOutComplete();

protected:
    void Update(float dt) override;

private:
    void StepKeys();
    void StepFlashing();
    void StepMotion(float dt);
    void Pose(float shown);

    int _flashing = 0;
    bool _state = false;  // the badge is in (or rising)
    int _direction = 0;   // 1 rising, -1 sinking, 0 settled
    float _motion = -1;   // seconds into the current move; negative while none runs
    bool _buttonEnabled = false;
};

}  // namespace gameplay
