#pragma once
// One of the sixteen pieces: a little office worker that knows its path of 53 cells, the step it shows and its
// target step. The board only ever sets the target (the blackboard's "target_cell"); the piece's own behaviour
// graph notices that the target differs from the shown step and runs the move action, which walks, jumps,
// teleports, captures, leaves jail, goes to jail or celebrates at home (see kavrex_actions.h).
//
// The component itself keeps the visible state: which step and cell it stands on, which animation the figure
// plays, the glowing copy that flashes over the figure, the trip to jail after a capture and the seated
// animations in jail. It lives on the piece's root node, next to the GraphOwner that runs its graph; the
// figure, its glowing copy, the hats, the briefcase and the "Shadow" child are made by layout/piece_figure.h.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

class Cell;
class Board;
class LudoChatBubble;

class KavrexCharacter : public engine::Component {
public:
    enum class TeamColour : std::uint8_t { Yellow = 0, Green = 1, Red = 2, Blue = 3 };
    enum class HatType : std::uint8_t { BASEBALL = 0, CLASSIC = 1, AMERICAN_FOOTBALL = 2, PARTY = 3, MAGICIAN = 4 };
    static constexpr int HAT_COUNT = 5;

    // The values of the animator's integer "state".
    enum class AnimationType : int {
        BOARD_IDLE = 0,
        WALK_1 = 1,
        WALK_2 = 2,
        WALK_3 = 3,
        WALK_4 = 4,
        WALK_5 = 5,
        WALK_6 = 6,
        JAIL_0 = 100,
        JAIL_1 = 101,
        JAIL_2 = 102,
        JAIL_3 = 103,
        JAIL_4 = 104,
        CELEBRATION_1 = 201,
        CELEBRATION_2 = 202,
        CELEBRATION_3 = 203,
        CELEBRATION_4 = 204,
        SITTING_1 = 301,
        SITTING_2 = 302,
        SITTING_3 = 303,
    };

    // One seated-in-jail animation: its "state" value and the animator state's name.
    struct JailAnimation {
        AnimationType state;
        std::string_view Name;
    };
    static constexpr std::array<std::string_view, 3> SITTING_STATES = {"Sitting1", "Sitting2", "Sitting3"};
    // Drawn uniformly: "Sitting3" comes up sixteen times in eighteen.
    static const std::array<JailAnimation, 18> JailAnims;

    // Frames of glow flashing.
    static constexpr int FLASHING_JAIL_COUNTER = 30;
    static constexpr int FLASHING_OVERLAP_COUNTER = 9;
    static constexpr int FLASHING_TELEPORT_COUNTER = 45;

    // Steps of a path (seat-relative positions).
    static constexpr std::uint8_t HEAVEN_STEP = 51;
    static constexpr std::uint8_t JAIL_STEP = 52;
    static constexpr std::uint8_t NOT_PLAYING_STEP = 53;
    static constexpr std::size_t PATH_LENGTH = 53;  // cells 0..52; step 53 has none
    // A seated piece sits this far above its jail cell.
    static constexpr float JAIL_LIFT = 0.095f;

    // The animator state a figure lands in after a jump.
    static constexpr std::string_view LAND_STATE = "Land";
    static constexpr std::string_view TARGET_CELL = "target_cell";
    static constexpr std::string_view STATE_PARAMETER = "state";

    // Set on the scene by the figure builder.
    engine::Node* briefcase = nullptr;
    engine::Animator* anim = nullptr;      // the normal figure
    engine::Animator* animGlow = nullptr;  // the glowing copy shown while flashing
    TeamColour team = TeamColour::Yellow;  // equals the seat
    int local_index = 0;                   // 0..3 within the seat
    int global_index = 0;                  // seat × 4 + local_index

    // The seat-relative step the figure shows (0..47 ring, 48..50 home path, 51 home, 52 jail, 53 not
    // playing) and its shared board index (unchanged from 48 on).
    std::uint8_t local_step = JAIL_STEP;
    std::uint8_t global_step = JAIL_STEP;

    HatType hat = HatType::BASEBALL;
    std::vector<engine::Node*> hats;  // indexed by HatType; the one at `hat` is shown

    // The path, indexed by step 0..52, filled by the board before `initialize`.
    std::vector<Cell*> board_cells;
    // The cell whose `pieces` list holds this piece.
    Cell* currentCell = nullptr;
    engine::Blackboard* bb = nullptr;
    bool initialized = false;

    int flashingGlow = 0;  // frames of flashing left
    bool sendToJailAfterFlashing = false;
    float afterFlashingTimer = 0;  // seconds left hidden in jail after the trip there

    int animationState = static_cast<int>(AnimationType::BOARD_IDLE);
    bool animationLoopPlaying = false;
    bool actionAnimating = false;  // a move action animates this piece

    // The piece's emote and chat anchor, set by the board.
    engine::Handle<LudoChatBubble> emoteButton;

    // Once (later calls do nothing): shows the hat, seats the piece in jail, sets "target_cell" to 52 and
    // enables the graph.
    void initialize();

    // The board's only way to move the piece. A trip to jail under way is cut short: the piece sits in jail
    // at once.
    void SetTargetCell(std::uint8_t cell);
    // The blackboard's "target_cell", or -1 without one.
    [[nodiscard]] int GetTargetCell() const;
    [[nodiscard]] bool isTargetCellEqualToLocalStep() const;

    // The path cell of `local_step` (the jail cell for step 53); none, with an error logged, without a path.
    [[nodiscard]] Cell* GetCurrentCell() const;
    // Leaves the old cell's list and joins the new one's (when there is one).
    void SetCurrentCell(Cell* cell);
    // Shows `step`: local and shared index, and the current cell (none for 53).
    Cell* SetCurrentCellFromStep(std::uint8_t step);

    // Seats the piece in its jail cell with a seated animation from a random point.
    void setInJail();
    // Stands the piece on path step `step` (the first piece on a cell up to 50 flashes briefly), briefcase
    // in hand, idle.
    void setOnBoard(std::uint8_t step);

    // The figure and its shadow show exactly when `visible` and the current cell is visible on the board; the
    // briefcase shows exactly on steps below 51.
    void MakeVisible(bool visible);
    [[nodiscard]] bool IsVisible() const;

    // Remembers the animation and sets the animator's "state" (BOARD_IDLE also ends `actionAnimating`).
    void SetAnimation(int animState);
    void SetAnimation(AnimationType animState) { SetAnimation(static_cast<int>(animState)); }
    // A seated animation drawn from `JailAnims`; with `shiftTimeline` it starts at a random point.
    void SetAnimationSittingInJail(bool shiftTimeline);

    // False once the current animation's loop has completed; true while a move action animates the piece;
    // otherwise true for the walking and celebrating states.
    [[nodiscard]] bool IsWalkingOrCelebrating() const;
    [[nodiscard]] bool IsInJail() const { return local_step == JAIL_STEP; }
    [[nodiscard]] bool IsInHeaven() const { return local_step == HEAVEN_STEP; }
    [[nodiscard]] bool IsNotPlaying() const { return local_step == NOT_PLAYING_STEP; }

    // Glow flashes of 9, 30 and 45 frames; only the trip to jail ends in jail.
    void flashOverlap();
    void teleportToJail();
    void flashForTeleporting();
    // The piece's emote bubble comes to it, or goes (only for the local seat's pieces while a game runs).
    void ShowEmoteBubble(bool show);
    [[nodiscard]] bool IsFlashing() const { return flashingGlow > 0; }
    // Flashing towards jail, or hidden in jail for the short pause after arriving.
    [[nodiscard]] bool IsTeleportingToJail() const;

    // Hides the figure and shows the glowing copy, with the same hat, playing the figure's animation from the
    // same point.
    void prepareGlow();
    void setHat();
    void ShowBriefcase(bool show);
    // The child "Shadow", looked up on first use.
    [[nodiscard]] engine::Node* shadow();

    // The end of an animation loop (relayed from the figure by LudoAnimated): in jail a new seated animation
    // is drawn.
    void currentAnimLoopCycleComplete();

    // The figure's node (the normal animator's), or none before the figure is built.
    [[nodiscard]] engine::Node* figure() const { return anim ? &anim->node() : nullptr; }
    // Where the figure stands (the piece's world position).
    [[nodiscard]] glm::vec3 position() const;
    // Places the piece at `cell`'s position and turn, `lift` above it.
    void StandOn(const Cell& cell, float lift = 0);

    // The board of the scene (through the scene registry), or none.
    [[nodiscard]] static Board* board();

protected:
    void Update(float dt) override;

private:
    void ShowFigure(bool show);
    void ShowGlow(bool show);
    void StartFlashing(int frames, bool toJail);
    // The piece is the one its cell shows (first in the list), or it stands on no cell.
    [[nodiscard]] bool LeadsItsCell() const;

    engine::Node* _shadow = nullptr;
};

}  // namespace gameplay
