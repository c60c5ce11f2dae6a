/*
 * Answers yes-or-no questions about the running game, to be polled between frames. Three of them
 * reach the live scene through the assets manager's singleton, the other reads the board state the
 * game driver returns. A missing board or an out-of-range seat gives false. Only the fireball
 * check keeps state between calls, so one object must be polled throughout a flight.
 */
#include "e2e/tour/moments.h"

#include "e2e/support/game.h"
#include "gameplay/board/board.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/effects/fireball.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "rules/domain.h"

namespace tour::moments {

namespace {

using LudoBot::Ludo::Domain::COMMON_PATH_SIZE;
using LudoBot::Ludo::Domain::PIECES_COUNT;

// Each seat's pieces lie in one run: seat 2's piece 1 is at 2 * PIECES_COUNT + 1. The index is
// unchecked, so the caller keeps the seat in range, and the result may be null.
const gameplay::KavrexCharacter* PieceOf(const gameplay::Board& board, int seat, int piece) {
    return board.ludos[static_cast<std::size_t>(seat * PIECES_COUNT + piece)].get();
}

const gameplay::Board* TheBoard() {
    const gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    return registry ? registry->board.get() : nullptr;
}

// The cells a fireball passes before it counts as flying: clear of its caster.
constexpr int CELLS_FLOWN = 2;

}  // namespace

bool CaptureUnderWay() {
    const gameplay::Board* board = TheBoard();
    if (board == nullptr) return false;
    for (const auto& piece : board->ludos)
        if (piece && piece->IsTeleportingToJail()) return true;
    return false;
}

bool StackAtRest(const e2e::Game& game, int seat) {
    const auto board = game.Board();
    if (!board || !board->atRest || seat < 0 || seat >= gameplay::Board::SEATS) return false;
    const auto first = board->steps.begin() + seat * PIECES_COUNT;
    // Each pair within the seat's own run is compared once.
    for (auto a = first; a != first + PIECES_COUNT; ++a)
        for (auto b = a + 1; b != first + PIECES_COUNT; ++b)
            if (*a < COMMON_PATH_SIZE && *a == *b) return true;
    return false;
}

bool FireballInFlight::operator()() {
    const gameplay::GamePlayAssetsManager* registry = gameplay::GamePlayAssetsManager::instance();
    const gameplay::Fireball* ball = registry ? registry->fireballEffect.get() : nullptr;
    if (ball == nullptr || ball->state != gameplay::Fireball::State::MOVING) {
        // Forgetting the start lets the same object measure the next flight afresh.
        _start = -1;
        return false;
    }
    // The ball counts its way along the ring in `from` until it reaches `to`.
    if (_start < 0) _start = ball->from;
    const int flown = ball->from - _start;
    // From 10 to 14 this turns true at 12; from 10 to 11, arriving with one cell flown is enough.
    return flown >= CELLS_FLOWN || (flown >= 1 && ball->from >= ball->to);
}

bool LocalPieceOnTheRing() {
    const gameplay::Board* board = TheBoard();
    const int seat = e2e::Game::LocalSeat();
    if (board == nullptr || seat < 0 || seat >= gameplay::Board::SEATS) return false;
    for (int piece = 0; piece < PIECES_COUNT; ++piece)
        if (const gameplay::KavrexCharacter* figure = PieceOf(*board, seat, piece);
            figure && figure->local_step < COMMON_PATH_SIZE)
            return true;
    return false;
}

}  // namespace tour::moments
