// The board's cell model and what the rest of the scene asks it about the pieces.
#include "gameplay/board/board.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_utils.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "gameplay/board/question_mark.h"
#include "gameplay/effects/fireball.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/effects/power_up_single_die_number.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {

constexpr const char* TAG = "Board";
constexpr std::uint8_t HEAVEN_CELL = core::GameUtils::HEAVEN_CELL;
constexpr std::uint8_t JAIL_CELL = core::GameUtils::JAIL_CELL_INDEX;
constexpr std::uint8_t NOT_PLAYING = core::GameUtils::NOT_PLAYING_CELL;
// Splits a piece's seat-relative position: below it lies the ring every seat shares, and from it
// on come the seat's own four home cells, FIRST_HOME + j.
constexpr std::uint8_t FIRST_HOME = core::GameUtils::FIRST_HEAVEN_PATH_CELL_INDEX;

}  // namespace

// `_cells` owns every cell. Each sits in its own allocation, so the raw pointers kept in the ring,
// the home and jail tables and the pieces' paths stay valid while the vector grows, and last as
// long as the board.
Cell* Board::MakeCell(engine::Node& place, std::uint8_t id) {
    _cells.push_back(std::make_unique<Cell>(place, id));
    return _cells.back().get();
}

// Looks under the board first, so a marker there wins over a node of the same name elsewhere in
// the scene. The result may be null.
engine::Node* Board::FindNamed(const std::string& name) const {
    if (engine::Node* below = node().Find(name)) return below;
    return node().scene().Find(name);
}

// The order matters: ring cells first, then each seat's home cells, then that seat's pieces,
// because a piece's path copies pointers that must already be set. A missing marker is logged and
// leaves a null entry, so whoever reads a cell has to check it.
void Board::initialize() {
    if (initialized) return;
    initialized = true;
    const std::vector<engine::Node*> children = node().Children();
    for (engine::Node* child : children) child->SetActive(false);
    // With fewer markers the loop below ends early and the remaining ring entries stay null.
    // Children past the 48th are hidden too but become no cell.
    if (children.size() < RING) engine::Log::Error(TAG, "the board has {0} ring cells of 48", children.size());
    for (std::size_t i = 0; i < RING && i < children.size(); ++i)
        board_cells[i] = MakeCell(*children[i], static_cast<std::uint8_t>(i));

    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    for (int seat = 0; seat < SEATS; ++seat) {
        for (int j = 0; j < 4; ++j) {
            engine::Node* place = FindNamed(fmt::format("heaven_{0}_{1}", seat, j));
            if (!place) {
                engine::Log::Error(TAG, "no home cell heaven_{0}_{1}", seat, j);
                continue;
            }
            Cell* cell = MakeCell(*place, static_cast<std::uint8_t>(FIRST_HOME + j));
            // False for j = 3 alone, the home cell itself; the three path cells before it keep
            // true.
            cell->IsVisibleOnBoard = j != 3;
            _homeCells[static_cast<std::size_t>(seat)][static_cast<std::size_t>(j)] = cell;
        }
        for (int i = 0; i < 4; ++i) {
            engine::Node* place = FindNamed(fmt::format("jail_{0}_{1}", seat, i));
            if (!place)
                engine::Log::Error(TAG, "no jail seat jail_{0}_{1}", seat, i);
            else
                _jailCells[static_cast<std::size_t>(seat)][static_cast<std::size_t>(i)] = MakeCell(*place, JAIL_CELL);

            KavrexCharacter* piece = Piece(seat * 4 + i);
            if (!piece) continue;
            // Filling the whole path with null first makes a position without a cell read as null
            // rather than lie outside the vector.
            piece->board_cells.assign(KavrexCharacter::PATH_LENGTH, nullptr);
            // Turns the seat's own step into the shared index. The paths hold the same Cell
            // objects, so pieces of different seats on one ring place meet in one cell, which lets
            // cells be compared by pointer.
            for (std::uint8_t step = 0; step < RING; ++step)
                piece->board_cells[step] =
                    board_cells[core::GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(seat), step)];
            for (std::size_t j = 0; j < 4; ++j)
                piece->board_cells[FIRST_HOME + j] = _homeCells[static_cast<std::size_t>(seat)][j];
            // All jail cells carry the same id, yet each piece gets its own, so the pointer and
            // not the id tells two jail seats apart.
            piece->board_cells[JAIL_CELL] = _jailCells[static_cast<std::size_t>(seat)][static_cast<std::size_t>(i)];
            // Indexed by the local piece number only: piece 2 of every seat gets the same bubble.
            if (registry) piece->emoteButton = registry->chatBubbles[static_cast<std::size_t>(i)];
            // Runs once the path and the bubble are in place. A piece missing from `ludos` was
            // skipped above, though its jail cell exists.
            piece->initialize();
        }
    }
}

Cell* Board::HomeCell(int seat, int j) const {
    if (seat < 0 || seat >= SEATS || j < 0 || j >= 4) return nullptr;
    return _homeCells[static_cast<std::size_t>(seat)][static_cast<std::size_t>(j)];
}

Cell* Board::JailCell(int seat, int piece) const {
    if (seat < 0 || seat >= SEATS || piece < 0 || piece >= 4) return nullptr;
    return _jailCells[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
}

bool Board::AreAllPiecesPositionsInSynch() const {
    if (!_stateApplied) return true;
    for (int i = 0; i < PIECES; ++i) {
        const KavrexCharacter* piece = Piece(i);
        if (!piece) continue;
        if (piece->local_step != state.Pieces[static_cast<std::size_t>(i)]) return false;
        // The shown step already matches `state` here; this catches a piece that stands right but
        // is bound for another cell.
        if (piece->GetTargetCell() != piece->local_step) return false;
    }
    return true;
}

int Board::HowManyLudoPiecesMoving() const {
    int moving = 0;
    for (int i = 0; i < PIECES; ++i)
        if (const KavrexCharacter* piece = Piece(i); piece && piece->IsWalkingOrCelebrating()) ++moving;
    return moving;
}

// The fireball's flight and the power-up announcements join in here once they are part of the scene.
bool Board::IsThereAnyPowerUpAnimationHappening() const {
    const GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (registry == nullptr) return false;
    const Fireball* fireball = registry->fireballEffect.get();
    const PowerUpAnticipation* anticipation = registry->powerupAnticipation.get();
    const PowerUpSingleDieNumber* dieNumber = registry->powerupSingleDie.get();
    // Each effect may be absent and then counts as not running.
    return (fireball != nullptr && fireball->IsRunning()) || (anticipation != nullptr && anticipation->IsShowing()) ||
           (dieNumber != nullptr && dieNumber->IsShowing());
}

bool Board::WasTakingByKamikaze() const {
    // The cast gives null both when there is no last action and when it is of another kind, so
    // either case answers false.
    const auto* power = dynamic_cast<const LudoBot::Ludo::PowerUpAction*>(lastStateReason.get());
    return power && power->PowerUp() == LudoBot::Ludo::Domain::PowerUp::Kamikaze;
}

// Compares the other seats' positions in `state`, not their pieces on screen, with the place where
// `character` is shown. The two can differ while pieces still walk.
bool Board::WasTakingByAnotherPiece(const KavrexCharacter& character) const {
    const int team = static_cast<int>(character.team);
    for (int seat = 0; seat < SEATS; ++seat) {
        if (seat == team) continue;
        for (int i = 0; i < 4; ++i) {
            const auto position = static_cast<std::uint8_t>(state.Position(seat, i));
            // From FIRST_HOME on there is no shared ring index to compare.
            if (position >= FIRST_HOME) continue;
            const std::uint8_t shared = core::GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(seat), position);
            if (!core::GameUtils::isSafeCell(shared) && shared == character.global_step) return true;
        }
    }
    return false;
}

// Counts the pieces as shown, by `local_step`, so the number can lag behind `state` until they
// arrive.
std::uint8_t Board::HowManyPiecesInHeaven(TeamColour team) const {
    std::uint8_t count = 0;
    for (int i = 0; i < 4; ++i)
        if (const KavrexCharacter* piece = Piece(static_cast<int>(team) * 4 + i);
            piece && piece->local_step == HEAVEN_CELL)
            ++count;
    return count;
}

std::uint8_t Board::HowManyPiecesInJail(TeamColour team) const {
    std::uint8_t count = 0;
    for (int i = 0; i < 4; ++i)
        if (const KavrexCharacter* piece = Piece(static_cast<int>(team) * 4 + i);
            piece && piece->local_step == JAIL_CELL)
            ++count;
    return count;
}

// Unlike the overload taking a colour, this reads `state`, so the two can disagree while a piece
// is on its way. A seat outside 0..3 gives 0.
int Board::HowManyPiecesInJail(std::uint8_t player) const {
    int count = 0;
    for (int i = 0; i < 4 && player < SEATS; ++i)
        if (state.Position(player, i) == JAIL_CELL) ++count;
    return count;
}

// Judges each piece from the step it is shown on, not from `state`; a slot outside 0..3 gives 0.
std::uint8_t Board::HowManyPiecesCanBeMoved(std::uint8_t playerSlot, std::uint8_t dieNumber, bool includeJail) const {
    std::uint8_t count = 0;
    for (int i = 0; i < 4 && playerSlot < SEATS; ++i)
        if (const KavrexCharacter* piece = Piece(playerSlot * 4 + i);
            piece && core::GameUtils::CanBeMoved(piece->local_step, dieNumber, includeJail))
            ++count;
    return count;
}

std::uint8_t Board::HowManyPiecesOnBoardExcludingHeavenPath(std::uint8_t playerSlot) const {
    std::uint8_t count = 0;
    for (int i = 0; i < 4 && playerSlot < SEATS; ++i)
        if (const KavrexCharacter* piece = Piece(playerSlot * 4 + i); piece && piece->local_step < FIRST_HOME) ++count;
    return count;
}

void Board::MakeLudosVisibleIfAllAreInJail(std::uint8_t slot, bool visible) {
    if (slot >= SEATS) return;
    // This pass finishes before anything changes, so a colour is never half hidden. It also
    // returns on a missing piece, which is why the second loop can use the pointers unchecked.
    for (int i = 0; i < 4; ++i) {
        const KavrexCharacter* piece = Piece(slot * 4 + i);
        if (!piece || piece->local_step != JAIL_CELL) return;
    }
    for (int i = 0; i < 4; ++i) Piece(slot * 4 + i)->MakeVisible(visible);
}

void Board::CollectQuestionMarkIfAny(KavrexCharacter* character) {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // The size test also covers a piece whose path has not been filled yet.
    if (!registry || !character || character->local_step >= character->board_cells.size()) return;
    const Cell* standing = character->board_cells[character->local_step];
    if (!standing) return;
    // The search goes on after a match, so every mark on this cell is collected.
    for (const auto& pickup : registry->questionMark)
        if (QuestionMark* mark = pickup.get(); mark && mark->cell == standing) mark->collectedByPlayer(character);
}

// Starts one cell ahead, so pieces beside the caster don't count, while a piece of any colour
// further on stops the flight. The index wraps round the ring: from 45 with the nearest piece on
// cell 2, distance 5 gives 50 % 48 = 2 and the result is 5. `from` must not be negative, since %
// keeps the sign.
int Board::FireballDistance(int from) const {
    for (int distance = 1; distance <= FIREBALL_MAX_STEPS; ++distance) {
        const Cell* ahead = board_cells[static_cast<std::size_t>((from + distance) % RING)];
        if (ahead && !ahead->pieces.empty()) return distance;
    }
    return FIREBALL_MAX_STEPS;
}

// The flight itself is shown by the fireball effect once it is part of the scene.
void Board::CastFireball(int piece) {
    const KavrexCharacter* caster = piece >= 0 && piece < PIECES ? Piece(piece) : nullptr;
    if (!caster) return;
    const int from = caster->global_step;
    // Not wrapped, so it can pass the end of the ring: from 45 at the full reach of 11 it is 56.
    // The effect gets this running index along with the ring.
    const int to = from + FireballDistance(from);
    engine::Log::Info(TAG, "fireball from {0} to {1}", from, to);
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) {
        if (Fireball* fireball = registry->fireballEffect.get()) fireball->Show(caster->team, board_cells, from, to);
    }
}

void Board::AbortCurrentPowerup() {
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) registry->uiControl.AbortUsingPowerUp();
}

// `seat` must be 0..3, as it indexes the avatars unchecked.
bool Board::IsSeatTaken(int seat) const {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // Once any avatar is in use, the avatars alone decide: a seat with an empty one is free even
    // if `state` has pieces for it.
    if (registry && registry->TotalAvatarsUsed() > 0) {
        const ui::PlayerAvatar* avatar = registry->avatars[static_cast<std::size_t>(seat)].get();
        return avatar && !avatar->IsEmpty();
    }
    // One piece with a position other than NOT_PLAYING is enough.
    for (int i = 0; i < 4; ++i)
        if (state.Position(seat, i) != NOT_PLAYING) return true;
    return false;
}

}  // namespace gameplay
