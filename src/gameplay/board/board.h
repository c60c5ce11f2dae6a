#pragma once
// The board view: it shows one game state on the 3D board. At its start it builds the cell model (the shared
// ring of 48 cells, each seat's home path and home cell, each piece's jail seat) and gives every one of the
// 16 pieces its own path of 53 cells, indexed by the piece's seat-relative position. Each state handed to it
// sets every piece's target cell (the pieces walk there by themselves), places the question marks, updates
// the home counters, the seats' progress effects and the music's pace.
//
// The scene lists the 48 ring-cell markers as the board's first children, in shared-index order; the home
// cells are the scene's nodes "heaven_{seat}_{j}" (j = 3 is the home cell) and the jail seats its nodes
// "jail_{seat}_{piece}". Every child of the board is a hidden marker: the board's look is drawn elsewhere.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "rules/actions.h"
#include "rules/game_state.h"
#include "ui/dice/die_view.h"

namespace gameplay {

class Board final : public engine::Component {
public:
    using GameState = LudoBot::Ludo::GameState;
    using TeamColour = KavrexCharacter::TeamColour;

    static constexpr int PIECES = 16;
    static constexpr int SEATS = 4;
    static constexpr int RING = 48;
    // Progress (0..1) from which a seat is about to win: its particles show and the music speeds up.
    static constexpr float NEAR_WIN_PROGRESS = 0.825f;
    // The last seat burns when the next one is this much further on.
    static constexpr float FIRE_GAP = 0.175f;
    static constexpr float MUSIC_TRANSITION_SECONDS = 2.5f;
    // The first question mark shows after FIRST + STEP seconds, each further one STEP later.
    static constexpr float QUESTION_MARK_FIRST_DELAY = 0.5f;
    static constexpr float QUESTION_MARK_STEP = 0.4f;
    // The farthest the fireball flies.
    static constexpr int FIREBALL_MAX_STEPS = 11;

    // The pieces, index seat × 4 + local piece, and the seats' dice (set on the scene).
    std::array<engine::Handle<KavrexCharacter>, PIECES> ludos;
    std::array<engine::Handle<ui::DieView>, SEATS> dice;
    engine::Handle<engine::Node> canvas;

    // The shared ring by shared board index.
    std::array<Cell*, RING> board_cells{};
    bool initialized = false;
    // The board's own copy of the last applied state.
    GameState state;
    // The last applied state's decoded last action, or none.
    LudoBot::Ludo::ActionPtr lastStateReason;
    bool musicFast = false;
    float musicTransitionTimer = 0;
    std::string slowMusicLoop, fastMusicLoop;

    // Builds the cells and the pieces' paths once; later calls do nothing.
    void initialize();
    // Shows `latest`.
    void SetState(const GameState& latest);

    // No state applied yet, or every piece shows its position of `state` and aims at nothing else.
    [[nodiscard]] bool AreAllPiecesPositionsInSynch() const;
    [[nodiscard]] int HowManyLudoPiecesMoving() const;
    [[nodiscard]] bool IsThereAnyPowerUpAnimationHappening() const;
    [[nodiscard]] bool WasTakingByKamikaze() const;
    // A piece of another colour stands, by `state`, on the unsafe ring cell where `character` stands now.
    [[nodiscard]] bool WasTakingByAnotherPiece(const KavrexCharacter& character) const;
    [[nodiscard]] std::uint8_t HowManyPiecesInHeaven(TeamColour team) const;
    [[nodiscard]] std::uint8_t HowManyPiecesInJail(TeamColour team) const;
    [[nodiscard]] int HowManyPiecesInJail(std::uint8_t player) const;
    [[nodiscard]] std::uint8_t HowManyPiecesCanBeMoved(std::uint8_t playerSlot, std::uint8_t dieNumber,
                                                       bool includeJail) const;
    [[nodiscard]] std::uint8_t HowManyPiecesOnBoardExcludingHeavenPath(std::uint8_t playerSlot) const;
    // Only when all four pieces of that colour sit in jail: shows or hides them.
    void MakeLudosVisibleIfAllAreInJail(std::uint8_t slot, bool visible);
    void CollectQuestionMarkIfAny(KavrexCharacter* character);
    void CastFireball(int piece);
    // How far a fireball cast from shared index `from` flies: to the first cell ahead that shows a piece, or
    // the full reach.
    [[nodiscard]] int FireballDistance(int from) const;

    // Places the question marks of `state` one after another; the others are hidden.
    void ForceRefreshQuestionMarks();
    void SetupHeavenDots(std::uint8_t dots);
    void setMusicSpeed(float progress);
    // Every question mark of `state` is gone (53).
    [[nodiscard]] bool NeedToReplanishQuestionMarks() const;
    void AbortCurrentPowerup();
    [[nodiscard]] const GameState& GetState() const { return state; }

    // The cells of a seat's home path (j = 0..2) and home (j = 3), and a piece's jail seat.
    [[nodiscard]] Cell* HomeCell(int seat, int j) const;
    [[nodiscard]] Cell* JailCell(int seat, int piece) const;
    [[nodiscard]] bool StateApplied() const { return _stateApplied; }

protected:
    void Start() override { initialize(); }
    void Update(float dt) override;

private:
    Cell* MakeCell(engine::Node& place, std::uint8_t id);
    [[nodiscard]] engine::Node* FindNamed(const std::string& name) const;
    [[nodiscard]] KavrexCharacter* Piece(int index) const { return ludos[static_cast<std::size_t>(index)].get(); }
    // A seat that plays: its avatar has a player, or (before the avatars are part of the scene) it has pieces
    // in play.
    [[nodiscard]] bool IsSeatTaken(int seat) const;
    void ShowProgress();
    void ShowLastAction();
    void ShowActingDie();
    void LogState(bool checkForNewQuestionMarks) const;

    std::vector<std::unique_ptr<Cell>> _cells;
    std::array<std::array<Cell*, 4>, SEATS> _homeCells{};
    std::array<std::array<Cell*, 4>, SEATS> _jailCells{};
    bool _stateApplied = false;
};

}  // namespace gameplay
