#pragma once
// The action tasks of a piece's behaviour graph. Each finds its KavrexCharacter on the graph's agent (the
// piece's node) on first use and keeps it.
//
// MoveCharacterAnimated is the move: started when the target differs from the shown step, it leaves jail,
// walks up to six cells one hop at a time (capturing on its last step), teleports eleven cells ahead, waits
// for a capturer to send the piece to jail, celebrates at home, or, for any other distance (or while two
// other pieces are busy), jumps straight to the target. A capture takes only the pieces of other colours that
// the newest state sends to jail; a piece sent to jail in the middle of its own move ends the move there.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graph/task.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace kavrex::Actions {

using gameplay::KavrexCharacter;

// Shows or hides the piece when it differs from `visible`.
class MakeVisible : public engine::ActionTask {
public:
    explicit MakeVisible(bool show = true) : visible(show) {}
    bool visible;
    KavrexCharacter* character = nullptr;
    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

class MoveCharacterAnimated : public engine::ActionTask {
public:
    enum class AnimState {
        TAKE_OFF = 0,
        MOVING = 1,
        LANDING = 2,
        KILLING = 3,
        TELEPORTING = 4,
        TELEPORT_COMPLETE = 5,
        CELEBRATING = 6
    };

    // The move's timer runs this many times the frame time.
    static constexpr float TIMER_SPEED = 1.75f;
    // The three phases of one step of the walk, in timer units.
    static constexpr float TAKE_OFF_LENGTH = 0.026f;
    static constexpr float MOVING_LENGTH = 0.37f;
    static constexpr float LANDING_LENGTH = 0.02f;
    static constexpr int MAX_WALK = 6;
    static constexpr int TELEPORT_DISTANCE = 11;
    // The celebration at home ends when the timer reaches this.
    static constexpr float CELEBRATION_LENGTH = 3.0f;

    std::uint8_t target = 0;
    std::uint8_t local = 0;
    KavrexCharacter* character = nullptr;
    bool animating = false;
    AnimState anim_state = AnimState::TAKE_OFF;
    float timer = 0;
    int step_counter = 0;
    int step_total = 0;
    float state1_length = TAKE_OFF_LENGTH;
    float state2_length = MOVING_LENGTH;
    float state3_length = LANDING_LENGTH;
    bool waitingForJail = false;
    std::vector<KavrexCharacter*> teleportingKillingPieces;
    bool teleported = false;
    bool halfTriggered = false;

    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
    [[nodiscard]] engine::TaskStatus OnExecute() override;
    [[nodiscard]] engine::TaskStatus OnUpdate(float dt) override;
    void OnStop() override;

private:
    // The walk animation and its phase lengths (the same for every number of steps).
    void pickAnimation();
    // Starts the celebration at home.
    void ShowConfetti();
    // The home counter of the piece's seat shows the colour's pieces at home, and the piece is hidden.
    void ArriveHome();
    // Every piece of another colour that a jump lands on, outside the safe cells, flies to jail if the newest
    // state has it there.
    void CaptureOnLanding(std::uint8_t step);
    [[nodiscard]] bool AnyCapturedStillFlying() const;
    engine::TaskStatus StepWalk();
    engine::TaskStatus StepTeleport();
    engine::TaskStatus WaitForJail();
};

// Puts the piece in jail (52) or on the board at `local_position`.
class MoveCharacterInmediately : public engine::ActionTask {
public:
    explicit MoveCharacterInmediately(int position = 0) : local_position(position) {}
    int local_position;
    KavrexCharacter* character = nullptr;
    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Every seat's home counter shows its pieces at home.
class RefreshHeavenDots : public engine::ActionTask {
public:
    [[nodiscard]] std::string Description() const override { return "RefreshHeavenDots"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

class ValidateGameRules : public engine::ActionTask {
public:
    [[nodiscard]] std::string Description() const override { return "ValidateGameRules"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override { return engine::TaskStatus::Success; }
};

// Ends on the first frame on which no power-up animation plays and no piece walks or celebrates.
class WaitForPowerupsAnimations : public engine::ActionTask {
public:
    [[nodiscard]] std::string Description() const override { return "WaitForPowerupsAnimations"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
    [[nodiscard]] engine::TaskStatus OnUpdate(float dt) override;
};

}  // namespace kavrex::Actions
