// The action code: the last action of a game packed into 18 bits of the game state.
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

// Packs the action and seat into one number. A null action succeeds with value 0, which is how a
// pass is stored. An unsupported action type returns false and also leaves 0, since code.data is
// copied out only at the end.
bool LudoLogic::SerializeAction(const ILudoAction* action, int player, std::uint32_t& value) {
    value = 0;
    if (action == nullptr) return true;

    EncodedAction code;
    const auto& piece = action->ActingPiece();
    code.id(piece ? piece->Id : 0);
    code.position(piece ? piece->Position : EncodedAction::NO_PIECE_POSITION);
    code.player(player);
    code.isPowerUp(action->Type() == ActionType::PowerUp ? 1 : 0);

    if (dynamic_cast<const OutOfJailAction*>(action) != nullptr) {
        code.distance(6);
    } else if (const auto* move = dynamic_cast<const MoveAction*>(action)) {
        code.distance(move->Distance());
    } else if (const auto* powerUp = dynamic_cast<const PowerUpAction*>(action)) {
        code.powerup(static_cast<int>(powerUp->PowerUp()));
        // The distance field does double duty: for DieNumber it carries the chosen face, and
        // DeserializeAction hands it back as the tag.
        code.distance(powerUp->PowerUp() == Domain::PowerUp::DieNumber ? powerUp->Tag() : 0);
    } else {
        return false;
    }
    value = code.data;
    return true;
}

ActionPtr LudoLogic::DeserializeAction(std::uint32_t code, int& player) {
    const EncodedAction encoded{code};
    player = encoded.player();
    const auto powerUp = static_cast<Domain::PowerUp>(encoded.powerup());
    if (encoded.position() == EncodedAction::NO_PIECE_POSITION) {
        if (encoded.isPowerUp() == 0) return nullptr;
        return std::make_unique<PowerUpAction>(std::nullopt, powerUp, 0, encoded.distance());
    }
    const Piece piece(static_cast<Domain::Player>(player), encoded.id(), encoded.position(), 0);
    if (encoded.isPowerUp() != 0) return std::make_unique<PowerUpAction>(piece, powerUp, 0, encoded.distance());
    // Leaving jail has no flag of its own. The stored position tells it from a move, so the code
    // must hold the position from before the action.
    if (encoded.position() == Domain::JAIL_POSITION) return std::make_unique<OutOfJailAction>(piece);
    return std::make_unique<MoveAction>(piece, encoded.distance());
}

int LudoLogic::PieceToIndex(PieceDecision pieceDecision) {
    const int value = static_cast<int>(pieceDecision);
    // MOVE_PIECE_B has the value 2 and becomes index 1; NONE and out-of-range values become -1,
    // which matches no piece id.
    return value >= 1 && value <= 4 ? value - 1 : -1;
}
