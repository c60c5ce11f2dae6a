/*
 * Pins the number that stands for a Ludo action, bit by bit, and the rule bits of the
 * configuration. SerializeAction packs the action and the acting player into one code, and
 * DeserializeAction rebuilds an action from it and hands the player back through its second
 * argument. From the low end the code holds three bits of distance or tag, a power-up flag, six
 * bits of position, two of player, two of piece id, and then the power-up. Changing that layout
 * breaks the exact values expected here.
 */
#include <gtest/gtest.h>

#include "rules/configuration.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

TEST(ActionCode, EncodesAndDecodesEachKind) {
    std::uint32_t code = 0;
    const OutOfJailAction leave(Piece(Domain::Player::Red, 1, 52, 0));
    ASSERT_TRUE(LudoLogic::SerializeAction(&leave, 2, code));
    // 0x1B46 is 6 in the low bits, position 52 << 4, player 2 << 10 and piece 1 << 12. The player
    // is the one passed in, not the piece's colour.
    EXPECT_EQ(code, 0x1B46u);
    int player = -1;
    auto decoded = LudoLogic::DeserializeAction(code, player);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Type(), ActionType::OutOfJail);
    EXPECT_EQ(player, 2);
    EXPECT_EQ(decoded->ActingPiece()->Id, 1);

    const PowerUpAction skip(std::nullopt, Domain::PowerUp::SkipMove, 0, 0);
    ASSERT_TRUE(LudoLogic::SerializeAction(&skip, 3, code));
    // Without a piece the position field holds 63. The rest is the power-up flag 8, player 3 << 10
    // and power-up 2 << 14.
    EXPECT_EQ(code, 0x8FF8u);
    decoded = LudoLogic::DeserializeAction(code, player);
    ASSERT_NE(decoded, nullptr);
    EXPECT_FALSE(decoded->ActingPiece().has_value());
    EXPECT_EQ(dynamic_cast<PowerUpAction&>(*decoded).PowerUp(), Domain::PowerUp::SkipMove);

    const PowerUpAction dieNumber(Piece(Domain::Player::Yellow, 2, 17, 0), Domain::PowerUp::DieNumber, 99, 4);
    ASSERT_TRUE(LudoLogic::SerializeAction(&dieNumber, 0, code));
    // The 99 given to the action is not part of the code, so it can't be recovered when decoding;
    // the tag 4 can.
    EXPECT_EQ(code, 4u | 8u | (17u << 4) | (2u << 12) | (10u << 14));
    decoded = LudoLogic::DeserializeAction(code, player);
    const auto& back = dynamic_cast<PowerUpAction&>(*decoded);
    EXPECT_EQ(back.Tag(), 4);
    EXPECT_EQ(back.ActingPiece()->Position, 17);

    const MoveAction move(Piece(Domain::Player::Blue, 3, 30, 0), 5);
    ASSERT_TRUE(LudoLogic::SerializeAction(&move, 3, code));
    decoded = LudoLogic::DeserializeAction(code, player);
    EXPECT_EQ(dynamic_cast<MoveAction&>(*decoded).Distance(), 5);
}

TEST(ActionCode, NoActionAndBrokenCodes) {
    // Starts at a value other than 0, so the test notices if serialising no action leaves the code
    // untouched. Having no action counts as success.
    std::uint32_t code = 123;
    EXPECT_TRUE(LudoLogic::SerializeAction(nullptr, 1, code));
    EXPECT_EQ(code, 0u);

    int player = -1;
    // Code 0 decodes to a move of distance 0, not to null, so a null check after decoding does not
    // reveal that there was no action.
    auto zero = LudoLogic::DeserializeAction(0, player);  // consumers test for 0 first
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Type(), ActionType::Move);
    EXPECT_EQ(dynamic_cast<MoveAction&>(*zero).Distance(), 0);

    EXPECT_EQ(LudoLogic::DeserializeAction(63u << 4, player), nullptr) << "no piece and no power-up";
}

// Values too large are cut to the field's width and must not spill into its neighbours: 0xFFF
// becomes 63, player 7 becomes 3, and the distance below stays 0.
TEST(ActionCode, FieldSettersMaskToTheirWidth) {
    EncodedAction code;
    code.position(0xFFF);
    code.player(7);
    EXPECT_EQ(code.position(), 63);
    EXPECT_EQ(code.player(), 3);
    EXPECT_EQ(code.distance(), 0);
    EXPECT_EQ(code.data, (63u << 4) | (3u << 10));
}

TEST(Configuration, RulesAndPowerUpBits) {
    LudoLogicConfiguration conf;
    conf.setRule(LudoLogicConfiguration::RULE_POWERUP_SKIP);
    EXPECT_TRUE(conf.hasRule(3));
    EXPECT_FALSE(conf.hasRule(LudoLogicConfiguration::RULE_POWERUP_VIP));
    conf.resetRules();
    EXPECT_EQ(conf.rules, 0u);
    // Power-ups without a rule of their own give 0, which sets no bit when combined with other
    // rules.
    EXPECT_EQ(LudoLogicConfiguration::FromPowerUpToRule(Domain::PowerUp::Experience), 0u);
    EXPECT_EQ(LudoLogicConfiguration::FromPowerUpToRule(Domain::PowerUp::None), 0u);
    EXPECT_EQ(LudoLogicConfiguration::FromPowerUpToRule(Domain::PowerUp::Fireball), 64u);
    EXPECT_EQ(LudoLogic::PieceToIndex(LudoLogic::PieceDecision::MOVE_PIECE_D), 3);
    // -1 is no valid index, so callers have to check for it before using the result to pick a
    // piece.
    EXPECT_EQ(LudoLogic::PieceToIndex(LudoLogic::PieceDecision::NONE), -1);
}
