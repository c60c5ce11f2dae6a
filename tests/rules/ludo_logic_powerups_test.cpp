// Playing power-ups instead of rolling, and buying them with question marks.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "ludo_table.h"

using namespace ludo_test;
using P = Domain::PowerUp;

namespace {

// Includes the VIP and skip rules, although neither power-up is ever for sale; the buying tests
// depend on that difference.
constexpr auto ALL_RULES =
    LudoLogicConfiguration::RULE_POWERUP_VIP | LudoLogicConfiguration::RULE_POWERUP_SKIP |
    LudoLogicConfiguration::RULE_POWERUP_ALL_ON_BOARD | LudoLogicConfiguration::RULE_POWERUP_KAMIKAZE |
    LudoLogicConfiguration::RULE_POWERUP_DIE_NUMBER | LudoLogicConfiguration::RULE_POWERUP_TELEPORT |
    LudoLogicConfiguration::RULE_POWERUP_FIREBALL;

// BuyPowerUp and the slots work with plain ints, while the enum is scoped and does not convert by
// itself.
int Id(P powerUp) { return static_cast<int>(powerUp); }

}  // namespace

TEST(PowerUpUses, ListedInOrderForThePiecesEachCanActOn) {
    Table table;
    // Each piece stands for one situation. The jailed one can use only the VIP. 10 and 45 are on
    // the ring, so fireball and kamikaze take both, but teleport takes only 10, as 45 + 11 passes
    // home. 50 is on the heaven path, where only a die number still helps: 50 + 1 = 51.
    table.Place(0, {JAIL, 10, 45, 50});
    // Handed out in another order than the expected list, so the listing cannot simply follow the
    // slots. The VIP is not among them and is still offered.
    table.Give(0, {P::Kamikaze, P::Teleport, P::DieNumber, P::Fireball, P::AllOnBoard, P::SkipMove});
    table.TurnOf(0);
    std::vector<std::pair<P, int>> listed;
    for (const auto& use : LudoLogic::GetValidPowerUpActions(table.State()))
        listed.emplace_back(use.PowerUp(), use.ActingPiece() ? use.ActingPiece()->Id : -1);
    const std::vector<std::pair<P, int>> expected{{P::None, -1},       {P::VipOption, 0}, {P::SkipMove, -1},
                                                  {P::AllOnBoard, -1}, {P::Fireball, 1},  {P::Fireball, 2},
                                                  {P::DieNumber, 1},   {P::DieNumber, 2}, {P::DieNumber, 3},
                                                  {P::Teleport, 1},    {P::Kamikaze, 1},  {P::Kamikaze, 2}};
    EXPECT_EQ(listed, expected);
}

TEST(PowerUpUses, VipIsFreeAndTakesAJailedPieceOut) {
    Table table;
    table.Place(0, {10, JAIL, JAIL, JAIL});
    table.Give(0, {P::SkipMove});
    table.TurnOf(0);
    const auto counter = table.State().Counter;
    // A copy from before the use, to show that the VIP takes nothing from the slots, the held skip
    // included.
    const auto slots = table.State().PowerUps;
    EXPECT_TRUE(table.Decide(Decision::POWERUP_VIP, PieceChoice::MOVE_PIECE_B));
    EXPECT_EQ(table.Pieces(0), (std::array{10, 0, JAIL, JAIL}));
    EXPECT_EQ(table.State().PowerUps, slots);
    EXPECT_EQ(table.State().Counter, counter + 1);
    // 52 << 4 holds the jail position the piece left and 1 << 12 the id of piece B.
    EXPECT_EQ(table.State().ActionReason, 8u | (52u << 4) | (1u << 12) | (1u << 14));
    EXPECT_EQ(table.Acting(), 1) << "a power-up takes the place of the roll";
    EXPECT_TRUE(table.Logged("<color=#0000FF>Decision POWERUP_VIP made by player 0</color>"));
}

TEST(PowerUpUses, AnInvalidUseIsLoggedAndStaysPending) {
    Table table;
    // A is on the ring, B in jail, C on the heaven path and D home, so the VIP suits only B and
    // the fireball only A.
    table.Place(0, {10, JAIL, 49, HOME});
    table.Give(0, {P::Fireball});
    table.TurnOf(0);
    const auto before = table.State();
    const struct {
        Decision decision;
        PieceChoice piece;
        // VIP on A, and a fireball from C or from no piece, are logged because another piece could
        // have used them. Kamikaze and skip are not held at all and fail silently.
        bool logged;  // only when the seat has some use of that power-up
    } cases[] = {
        {Decision::POWERUP_VIP, PieceChoice::MOVE_PIECE_A, true},
        {Decision::POWERUP_FIREBALL, PieceChoice::MOVE_PIECE_C, true},
        {Decision::POWERUP_FIREBALL, PieceChoice::NONE, true},
        {Decision::POWERUP_KAMIKAZE, PieceChoice::MOVE_PIECE_A, false},
        {Decision::POWERUP_SKIP, PieceChoice::NONE, false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that back() can only be a line caused by this decision.
        table.log.clear();
        // Decide returns true even though the use is invalid: the decision is taken in and stays
        // pending, while the state remains equal to the copy.
        EXPECT_TRUE(table.Decide(c.decision, c.piece));
        EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION) << PlayerDecisionName(c.decision);
        EXPECT_TRUE(table.State().IsEqualTo(before)) << PlayerDecisionName(c.decision);
        const bool logged = !table.log.empty() && table.log.back().starts_with("ERROR: Invalid powerup action");
        EXPECT_EQ(logged, c.logged) << PlayerDecisionName(c.decision);
    }
    table.Tick();
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION) << "still pending, still invalid";
    EXPECT_TRUE(table.Decide(Decision::POWERUP_FIREBALL, PieceChoice::MOVE_PIECE_A));
    EXPECT_EQ(table.Acting(), 1) << "a valid decision replaces it";
}

TEST(PowerUpUses, SkipAndAllOnBoardSpendOneSlotEach) {
    Table table;
    table.Place(0, {JAIL, 10, JAIL, HOME});
    // Two skips are held so that spending one can be told from clearing them all.
    table.Give(0, {P::SkipMove, P::AllOnBoard, P::SkipMove});
    table.TurnOf(0);
    const auto die = table.State().DieValue;
    table.Decide(Decision::POWERUP_SKIP);
    EXPECT_EQ(table.CountHeld(0, P::SkipMove), 1);
    EXPECT_EQ(table.State().DieValue, die) << "no roll";
    EXPECT_EQ(table.Acting(), 1);

    // The skip passed the turn to seat 1, so it is handed back before the second use.
    table.TurnOf(0);
    table.Decide(Decision::POWERUP_ALLONBOARD);
    // Both jailed pieces come out to 0, while the piece on the ring and the one at home do not
    // move.
    EXPECT_EQ(table.Pieces(0), (std::array{0, 10, 0, HOME}));
    EXPECT_EQ(table.CountHeld(0, P::AllOnBoard), 0);
    EXPECT_EQ(table.Acting(), 1);
}

TEST(PowerUpUses, AFireballBurnsTheFirstOccupiedCellAhead) {
    // Yellow shoots from its piece 0; every other piece given is piece 0 of its seat at that local position.
    struct {
        const char* story;
        // Yellow's local position is its ring cell; green adds 12, red 24 and blue 36, modulo 48.
        // With two seats on the cell, green (13 + 12) and blue ((37 + 36) % 48) both stand on 25
        // and both burn.
        int from, ownSecond, green, red, blue;
        // Yellow's own piece at 22 is nearer than green at 25 and burns in its place. Red on its
        // start cell 24 is spared and also shields green behind it. Green at local 20 is ring cell
        // 32, twelve ahead and out of reach. From 44 the shot crosses the empty start cell 0 and
        // hits green on cell 2.
        std::array<int, 5> after;  // yellow 0, yellow 1, green, red, blue
    } cases[] = {
        {"an enemy", 20, JAIL, 13, 4, OUT, {20, JAIL, JAIL, 4, OUT}},
        {"two seats on the cell", 20, JAIL, 13, OUT, 37, {20, JAIL, JAIL, OUT, JAIL}},
        {"its own piece first", 20, 22, 13, OUT, OUT, {20, JAIL, 13, OUT, OUT}},
        {"a start cell stops it", 20, JAIL, 13, 0, OUT, {20, JAIL, 13, 0, OUT}},
        {"nothing within reach", 20, JAIL, 20, OUT, OUT, {20, JAIL, 20, OUT, OUT}},
        {"round the corner, past an empty start", 44, JAIL, 38, OUT, OUT, {44, JAIL, JAIL, OUT, OUT}},
    };
    for (const auto& c : cases) {
        Table table;
        table.Place(0, {c.from, c.ownSecond, JAIL, JAIL});
        table.Place(1, {c.green, JAIL, JAIL, JAIL});
        table.Place(2, {c.red, JAIL, JAIL, JAIL});
        table.Place(3, {c.blue, JAIL, JAIL, JAIL});
        table.Give(0, {P::Fireball});
        table.TurnOf(0);
        ASSERT_TRUE(table.Decide(Decision::POWERUP_FIREBALL, PieceChoice::MOVE_PIECE_A));
        const std::array<int, 5> after{table.Pieces(0)[0], table.Pieces(0)[1], table.Pieces(1)[0], table.Pieces(2)[0],
                                       table.Pieces(3)[0]};
        EXPECT_EQ(after, c.after) << c.story;
        EXPECT_EQ(table.CountHeld(0, P::Fireball), 0) << c.story;
        // The captures above would earn another roll if they came from a die move; here the turn
        // passes to seat 1.
        EXPECT_EQ(table.Acting(), 1) << c.story << ": a capture by power-up earns no roll";
    }
}

TEST(PowerUpUses, TeleportJumpsElevenFromUpToForty) {
    Table table;
    // 40 + 11 = 51 is exactly home, 41 + 11 = 52 is one too far, and 37 + 11 = 48 is the first
    // cell of the heaven path.
    table.Place(0, {40, 41, 37, JAIL});
    table.Give(0, {P::Teleport, P::Teleport});
    table.TurnOf(0);
    std::vector<int> offered;
    for (const auto& use : LudoLogic::GetValidPowerUpActions(table.State()))
        if (use.PowerUp() == P::Teleport) offered.push_back(use.ActingPiece()->Id);
    // The list is built by piece and not by slot, so two teleports still give one entry for piece
    // 0 and one for piece 2.
    EXPECT_EQ(offered, (std::vector{0, 2})) << "once, however many are held";

    // The refused jump spends no teleport: both of the later ones succeed with the two that were
    // given.
    table.Decide(Decision::POWERUP_TELEPORT, PieceChoice::MOVE_PIECE_B);
    EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION) << "41 is out of reach";
    table.Decide(Decision::POWERUP_TELEPORT, PieceChoice::MOVE_PIECE_A);
    EXPECT_EQ(table.Pieces(0)[0], HOME);
    table.TurnOf(0);
    table.Decide(Decision::POWERUP_TELEPORT, PieceChoice::MOVE_PIECE_C);
    EXPECT_EQ(table.Pieces(0)[2], Domain::HEAVEN_PATH_START);
    EXPECT_EQ(table.CountHeld(0, P::Teleport), 0);
}

TEST(PowerUpUses, AMoveByPowerUpCapturesAndCollectsButNeverRollsAgain) {
    struct {
        Decision decision;
        P powerUp;
        // The face for the die number; the teleport entry passes 0 because its distance is fixed.
        int tag;
    } cases[] = {{Decision::POWERUP_TELEPORT, P::Teleport, 0}, {Decision::POWERUP_DIENUMBER, P::DieNumber, 6}};
    for (const auto& c : cases) {
        // 5 + 11 = 16 for the teleport and 5 + 6 = 11 for the die number.
        const int landing = c.powerUp == P::Teleport ? 16 : 11;  // yellow's local position is its ring cell
        Table table;
        table.Place(0, {5, JAIL, JAIL, JAIL});
        // Adding 36 undoes green's offset of 12 on a ring of 48: landing 16 gives local 4, and 4 +
        // 12 = 16 again.
        table.Place(1, {(landing + 36) % 48, JAIL, JAIL, JAIL});
        // Marks are kept by quarter of the ring, twelve cells each: cell 16 belongs to entry 1 and
        // cell 11 to entry 0.
        table.State().QuestionMarks[static_cast<std::size_t>(landing / 12)] = static_cast<std::uint8_t>(landing);
        table.Give(0, {c.powerUp});
        table.TurnOf(0);
        table.Decide(c.decision, PieceChoice::MOVE_PIECE_A, c.tag);
        EXPECT_EQ(table.Pieces(0)[0], landing) << Domain::PowerUpName(c.powerUp);
        EXPECT_EQ(table.Pieces(1)[0], JAIL) << Domain::PowerUpName(c.powerUp);
        ASSERT_EQ(table.Now(), Status::BUYING_POWERUP) << Domain::PowerUpName(c.powerUp);
        EXPECT_EQ(table.State().AllowBuyPowerUp[0], 1);

        // One purchase was owed, so this ends the buying. The die number used a six and both moves
        // captured, yet neither reason for an extra roll applies to a power-up.
        table.logic.BuyPowerUp(0, Id(P::Experience));
        EXPECT_EQ(table.Acting(), 1) << Domain::PowerUpName(c.powerUp) << ": no extra roll after buying";
    }
}

TEST(PowerUpUses, DieNumberMovesByTheChosenFace) {
    struct {
        const char* story;
        // 49 + 3 = 52 overshoots, and a five does not open the jail. Both uses are still accepted,
        // with the piece left where it was, the slot emptied and the counter advanced.
        int from, face;
        int to;
    } cases[] = {
        {"an ordinary move", 10, 4, 14},
        {"a six out of jail", JAIL, 6, 0},
        {"no other face leaves jail", JAIL, 5, JAIL},
        {"overshooting home is spent for nothing", 49, 3, 49},
        {"home by the exact face", 49, 2, HOME},
    };
    for (const auto& c : cases) {
        Table table;
        table.Place(0, {c.from, 20, HOME, HOME});  // the use needs a piece it could move
        table.Give(0, {P::DieNumber});
        table.TurnOf(0);
        const auto counter = table.State().Counter;
        EXPECT_TRUE(table.Decide(Decision::POWERUP_DIENUMBER, PieceChoice::MOVE_PIECE_A, c.face));
        EXPECT_EQ(table.Pieces(0)[0], c.to) << c.story;
        EXPECT_EQ(table.CountHeld(0, P::DieNumber), 0) << c.story;
        EXPECT_EQ(table.State().Counter, counter + 1) << c.story;
    }
}

TEST(PowerUpUses, DieNumberNeedsAPieceAndAFaceFromOneToSix) {
    Table table;
    table.Place(0, {10, JAIL, JAIL, JAIL});
    table.Give(0, {P::DieNumber});
    table.TurnOf(0);
    // 0 and 7 lie just outside the faces, and the last entry has a good face but no piece.
    const std::pair<PieceChoice, int> refused[] = {
        {PieceChoice::MOVE_PIECE_A, 0}, {PieceChoice::MOVE_PIECE_A, 7}, {PieceChoice::NONE, 3}};
    for (const auto& [piece, face] : refused) {
        table.log.clear();
        EXPECT_TRUE(table.Decide(Decision::POWERUP_DIENUMBER, piece, face));
        EXPECT_EQ(table.Now(), Status::FRESH_TURN_DECISION) << face;
        // A refusal costs nothing, unlike a valid face that the piece cannot use, which is spent.
        EXPECT_EQ(table.CountHeld(0, P::DieNumber), 1) << face;
        EXPECT_EQ(table.Pieces(0)[0], 10);
        ASSERT_FALSE(table.log.empty());
        EXPECT_TRUE(table.log.back().starts_with("ERROR: Invalid powerup action"));
    }
    // Repeated after the loop because the log now ends with the refusal for the missing piece;
    // this one fixes the full text, with the names and the tag.
    table.Decide(Decision::POWERUP_DIENUMBER, PieceChoice::MOVE_PIECE_A, 7);
    EXPECT_TRUE(table.Logged("ERROR: Invalid powerup action (decision=POWERUP_DIENUMBER piece=MOVE_PIECE_A tag=7)"));

    // 0x102 is 258, and its low byte is 2, so the piece goes from 10 to 12.
    table.Decide(Decision::POWERUP_DIENUMBER, PieceChoice::MOVE_PIECE_A, 0x100 + 2);  // only the low byte counts
    EXPECT_EQ(table.Pieces(0)[0], 12);
}

TEST(PowerUpUses, KamikazeJailsEveryPieceOnItsCellEvenOnAStartCell) {
    Table table;
    // All three seats meet on ring cell 24: yellow at 24, green at 12 + 12 and red at 0 + 24.
    // Yellow's third piece at 30 and green's second at 13 + 12 = 25 are elsewhere and stay.
    table.Place(0, {24, 24, 30, JAIL});  // ring cell 24, red's start
    table.Place(1, {12, 13, JAIL, JAIL});
    table.Place(2, {0, JAIL, JAIL, JAIL});
    table.Give(0, {P::Kamikaze});
    table.TurnOf(0);
    // Piece B is the one chosen, and piece A goes to jail with it: the user's own pieces on the
    // cell are not spared.
    table.Decide(Decision::POWERUP_KAMIKAZE, PieceChoice::MOVE_PIECE_B);
    EXPECT_EQ(table.Pieces(0), (std::array{JAIL, JAIL, 30, JAIL}));
    EXPECT_EQ(table.Pieces(1), (std::array{JAIL, 13, JAIL, JAIL}));
    EXPECT_EQ(table.Pieces(2), (std::array{JAIL, JAIL, JAIL, JAIL}));
    EXPECT_EQ(table.CountHeld(0, P::Kamikaze), 0);
}

TEST(Buying, OffersOnlyWhatTheRulesAllow) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_4_TO_WIN,
                LudoLogicConfiguration::RULE_POWERUP_KAMIKAZE | LudoLogicConfiguration::RULE_POWERUP_FIREBALL |
                    LudoLogicConfiguration::RULE_POWERUP_VIP);
    // The VIP rule is on but adds nothing to the offer, which lists ids in ascending order.
    EXPECT_EQ(table.logic.GetAvailablePowerups(), (std::vector{9, 12}));
    Table everything(FOUR_PERSONS, GameType::FREE_FOR_ALL_4_TO_WIN, ALL_RULES);
    EXPECT_EQ(everything.logic.GetAvailablePowerups(), (std::vector{8, 9, 10, 11, 12}));
}

TEST(Buying, RefusedPurchasesChangeNothing) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_4_TO_WIN, LudoLogicConfiguration::RULE_POWERUP_KAMIKAZE);
    table.State().AllowBuyPowerUp = {0, 1, 0, 0};
    // Eight power-ups fill every slot of seat 2, so it is owed a purchase it has no room for.
    table.Give(
        2, {P::Kamikaze, P::Kamikaze, P::Kamikaze, P::Kamikaze, P::Kamikaze, P::Kamikaze, P::Kamikaze, P::Kamikaze});
    table.State().AllowBuyPowerUp[2] = 1;
    table.TurnOf(1);
    const auto before = table.State();
    const struct {
        const char* story;
        // Seat 1 is owed a purchase, so its refusals depend on the power-up alone. Seats 4 and -1
        // lie just outside the table and must be turned down before they index anything.
        int seat, powerUp;
    } cases[] = {
        {"owed nothing", 0, Id(P::Kamikaze)},        {"owed nothing, buying nothing", 0, LudoLogic::DO_NOT_BUY},
        {"no rule for it", 1, Id(P::Fireball)},      {"never for sale", 1, Id(P::VipOption)},
        {"never for sale", 1, Id(P::SkipMove)},      {"not a purchase", 1, Id(P::Odd)},
        {"no empty slot", 2, Id(P::Kamikaze)},       {"no such seat", 4, Id(P::Experience)},
        {"no such seat", -1, LudoLogic::DO_NOT_BUY},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(table.logic.BuyPowerUp(c.seat, c.powerUp)) << c.story;
        // Compared after each refusal, so neither what is owed nor a slot may change even for a
        // purchase that fails late.
        EXPECT_TRUE(table.State().IsEqualTo(before)) << c.story;
    }
    EXPECT_TRUE(table.logic.GetPowerupsBoughtHistory().empty());
    // The same full seat succeeds here, and the purchase it was owed is used up.
    EXPECT_TRUE(table.logic.BuyPowerUp(2, Id(P::Experience))) << "experience takes no slot";
    EXPECT_EQ(table.State().AllowBuyPowerUp[2], 0);
}

TEST(Buying, EachPurchaseIsRecordedAndTheLastOneEndsBuying) {
    Table table(FOUR_PERSONS, GameType::FREE_FOR_ALL_4_TO_WIN, ALL_RULES);
    table.TurnOf(3);
    table.State().RoomStatus = Status::BUYING_POWERUP;
    // Seat 3 is acting and has three purchases to spend; seat 1 is owed one without having the
    // turn.
    table.State().AllowBuyPowerUp = {0, 1, 0, 3};
    const auto counter = table.State().Counter;

    EXPECT_TRUE(table.logic.BuyPowerUp(3, Id(P::Teleport)));
    EXPECT_TRUE(table.logic.BuyPowerUp(1, Id(P::Fireball))) << "a seat need not be acting to spend";
    EXPECT_TRUE(table.logic.BuyPowerUp(3, Id(P::Experience)));
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP);
    EXPECT_EQ(table.State().Counter, counter) << "an open purchase is a minor update";
    EXPECT_EQ(table.State().Slot(3, 0), Id(P::Teleport));
    EXPECT_EQ(table.State().Slot(1, 0), Id(P::Fireball));

    EXPECT_TRUE(table.logic.BuyPowerUp(3, Id(P::DieNumber)));
    // Goes into slot 1, next to the teleport, because the experience bought in between took none.
    EXPECT_EQ(table.State().Slot(3, 1), Id(P::DieNumber));
    EXPECT_EQ(table.State().Counter, counter + 1);
    // The third purchase was the last one owed to the acting seat, so buying ends and the turn
    // wraps from seat 3 to seat 0.
    EXPECT_EQ(table.Acting(), 0);
    // Purchases of all seats share one history, in the order they were made.
    const std::vector<LudoLogic::Purchase> history{
        {3, P::Teleport}, {1, P::Fireball}, {3, P::Experience}, {3, P::DieNumber}};
    EXPECT_EQ(table.logic.GetPowerupsBoughtHistory(), history);
}

TEST(Buying, APersonEndsBuyingByBuyingNothing) {
    Table table;
    table.TurnOf(2);
    table.State().RoomStatus = Status::BUYING_POWERUP;
    table.State().AllowBuyPowerUp[2] = 2;
    table.Tick();
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP) << "the engine does not buy for a person";
    // Seat 0 is owed something, so the refusal that follows comes from its not being the acting
    // seat.
    table.State().AllowBuyPowerUp[0] = 1;
    EXPECT_FALSE(table.logic.BuyPowerUp(0, LudoLogic::DO_NOT_BUY)) << "another seat cannot close it";
    table.Tick();
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP);
    EXPECT_TRUE(table.logic.BuyPowerUp(2, LudoLogic::DO_NOT_BUY));
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP) << "until the tick";
    table.Tick();
    EXPECT_EQ(table.Acting(), 3);
    // Declining ends the buying but keeps both purchases for later.
    EXPECT_EQ(table.State().AllowBuyPowerUp[2], 2);
}

TEST(Buying, ASeatHandedToTheEngineBuysExperienceAfterTwoMinutes) {
    using namespace std::chrono_literals;
    Table table;
    auto now = std::chrono::system_clock::time_point{} + 1000h;
    // The clock reads the local variable by reference, so adding seconds to it below is how time
    // passes for the engine.
    table.logic.Now = [&now] { return now; };
    ASSERT_EQ(table.logic.AttachPlayer(Kind::HOT_SWAPPED, 0), 0);
    table.TurnOf(0);
    table.State().RoomStatus = Status::BUYING_POWERUP;
    table.State().AllowBuyPowerUp[0] = 2;

    // 119 seconds is one short of the limit, so the tick buys nothing yet.
    now += 119s;
    table.Tick();
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 2);

    // Now exactly 120 seconds: the limit itself already counts as reached.
    now += 1s;
    table.Tick();
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 1);
    EXPECT_TRUE(table.Logged("<color=#0000FF>Player 0 bought experience</color>"));
    // The clock has not moved, so the wait applies once and not to each purchase; every tick then
    // spends one.
    table.Tick();
    EXPECT_EQ(table.State().AllowBuyPowerUp[0], 0);
    EXPECT_EQ(table.Now(), Status::BUYING_POWERUP) << "the host still closes the buying";
    const std::vector<LudoLogic::Purchase> history{{0, P::Experience}, {0, P::Experience}};
    EXPECT_EQ(table.logic.GetPowerupsBoughtHistory(), history);

    // Nothing is owed any more, yet declining is accepted, because it is the acting seat closing
    // its own buying.
    EXPECT_TRUE(table.logic.BuyPowerUp(0, LudoLogic::DO_NOT_BUY));
    table.Tick();
    EXPECT_EQ(table.Acting(), 1);
}

TEST(Buying, AnArmyBotBuysWhatItIsOwedAtOnceWhileSlotsLast) {
    Table table({Kind::CONNECTED, Kind::ARMY_BOT, Kind::CONNECTED, Kind::CONNECTED}, GameType::FREE_FOR_ALL_4_TO_WIN,
                LudoLogicConfiguration::RULE_POWERUP_FIREBALL | LudoLogicConfiguration::RULE_POWERUP_TELEPORT);
    // Seven skips fill slots 0 to 6, leaving slot 7 for one of the two purchases owed.
    table.Give(1, {P::SkipMove, P::SkipMove, P::SkipMove, P::SkipMove, P::SkipMove, P::SkipMove, P::SkipMove});
    table.TurnOf(1);
    table.State().RoomStatus = Status::BUYING_POWERUP;
    table.State().AllowBuyPowerUp[1] = 2;
    const auto counter = table.State().Counter;
    // A single tick makes the first purchase, fails the second for lack of a slot and passes the
    // turn.
    table.Tick();

    const int bought = table.State().Slot(1, 7);
    // Either power-up on offer will do; the test does not fix which one the bot picks.
    EXPECT_TRUE(bought == Id(P::Fireball) || bought == Id(P::Teleport)) << bought;
    EXPECT_EQ(table.State().AllowBuyPowerUp[1], 1) << "no slot left for the second";
    EXPECT_TRUE(table.Logged("<color=#0000FF>Player 1 choose power-up from list: 9,11</color>"));
    EXPECT_TRUE(std::any_of(table.log.begin(), table.log.end(), [](const std::string& line) {
        return line.starts_with("<color=#0000FF>CRITICAL ERROR, cannot buy powerup. Player 1 power-up ");
    }));
    // The failed second purchase leaves no entry in the history.
    EXPECT_EQ(table.logic.GetPowerupsBoughtHistory().size(), 1u);
    EXPECT_EQ(table.Acting(), 2);
    // The whole round of buying counts as one step, the failed purchase included.
    EXPECT_EQ(table.State().Counter, counter + 1);
}
