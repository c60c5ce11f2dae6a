// The power-up dialogs: the shop's prices, its choices and the purchase it answers, the panel's slots and
// the kinds it greys, and the die-number picker with the turn controls it answers to.

#include <string>
#include <vector>

#include "dialogs_fixture.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/dialogs/in_game_dialog_hooks.h"
#include "gameplay/dialogs/popup_power_up_die_number.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"

namespace dialogs_test {
namespace {

using gameplay::PopupPowerUpDieNumber;
using gameplay::PopupPowerUpShop;
using gameplay::PopupUsePowerUpPanelUI;
using gameplay::PowerUpOption;
using Decision = LudoLogicCodes::PlayerDecision;

// Drives the shop, the panel and the die-number picker through their own methods and checks what
// they show and answer. The tests set up `table`, show a dialog, let Seconds run its slide-in, tap
// or confirm, then run time again, because an answer arrives after the slide-out. Option and
// SlotTile hand out tiles that the dialogs own, Count reads a slot's label, and `bought` gathers
// the shop's answers.
class PowerUpDialogs : public InGameDialogsTest {
protected:
    PowerUpOption& Option(PowerUp id) {
        // Tiles are matched by PowerUpIndex, not by place. A miss records a failure but still has
        // to return a reference, so the first tile stands in and the test runs on; `options` must
        // not be empty.
        for (auto& option : Dialog<PopupPowerUpShop>().options)
            if (option->PowerUpIndex == static_cast<int>(id)) return *option;
        ADD_FAILURE() << "no tile for " << static_cast<int>(id);
        return *Dialog<PopupPowerUpShop>().options.front();
    }
    [[nodiscard]] std::string Description() { return Dialog<PopupPowerUpShop>().powerupDescription->text(); }
    // The shop opened, its answers collected.
    void OpenShop() {
        // Answers from several openings pile up in `bought`. The ASSERT below ends this helper
        // alone, not the test that called it.
        PopupPowerUpShop::show([this](int powerUp) { bought.push_back(powerUp); });
        Seconds(1);
        ASSERT_TRUE(Shown<PopupPowerUpShop>());
    }
    // The slot's shown tile, or null for an empty slot.
    PowerUpOption* SlotTile(int slot) {
        for (auto& option : Dialog<PopupUsePowerUpPanelUI>().slotOptions[static_cast<std::size_t>(slot)])
            if (option->node().activeSelf()) return option.get();
        return nullptr;
    }
    [[nodiscard]] std::string Count(int slot) {
        auto& panel = Dialog<PopupUsePowerUpPanelUI>();
        const auto s = static_cast<std::size_t>(slot);
        return panel.amountHolders[s]->activeSelf() ? panel.amounts[s]->text() : "";
    }

    std::vector<int> bought;
};

TEST_F(PowerUpDialogs, ShopPricesAreTheBuyInTimesTheCostAndNothingOffline) {
    // With the buy-in at 100, the online row implies costs of 5, 9, 6, 12 and 3: the teleport is
    // 100 times 12, written "1,200" with its separator. An empty string stands for a hidden price
    // holder.
    struct {
        bool offline;
        const char* allOnBoard;
        const char* fireball;
        const char* dieNumber;
        const char* teleport;
        const char* kamikaze;
    } cases[] = {{false, "500", "900", "600", "1,200", "300"}, {true, "", "", "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offline ? "offline" : "online");
        table.offline = c.offline;
        OpenShop();
        auto price = [this](PowerUp id) {
            const PowerUpOption& option = Option(id);
            return option.priceHolder->activeSelf() ? option.price->text() : "";
        };
        EXPECT_EQ(price(PowerUp::Experience), "") << "experience costs nothing";
        EXPECT_EQ(price(PowerUp::AllOnBoard), c.allOnBoard);
        EXPECT_EQ(price(PowerUp::Fireball), c.fireball);
        EXPECT_EQ(price(PowerUp::DieNumber), c.dieNumber);
        EXPECT_EQ(price(PowerUp::Teleport), c.teleport);
        EXPECT_EQ(price(PowerUp::Kamikaze), c.kamikaze);
        // What a purchase reports as spent: an offline game's buy-in is no money.
        EXPECT_EQ(PopupPowerUpShop::SpentCoins(table, static_cast<int>(PowerUp::Fireball)), c.offline ? 0 : 900);
        Dialog<PopupPowerUpShop>().Confirm();
        Seconds(1);
    }
}

TEST_F(PowerUpDialogs, ShopOffersWhatTheRulesAllowAndAnswersThePowerUpBoughtOnceItHasSlidOut) {
    using Rules = LudoBot::Ludo::LudoLogicConfiguration;
    table.rules = Rules::RULE_POWERUP_FIREBALL | Rules::RULE_POWERUP_TELEPORT | Rules::RULE_POWERUP_VIP;
    OpenShop();
    EXPECT_FALSE(Option(PowerUp::Experience).disabled);
    EXPECT_FALSE(Option(PowerUp::Fireball).disabled);
    EXPECT_FALSE(Option(PowerUp::Teleport).disabled);
    EXPECT_TRUE(Option(PowerUp::AllOnBoard).disabled);
    EXPECT_TRUE(Option(PowerUp::Kamikaze).disabled);
    EXPECT_TRUE(Option(PowerUp::Experience).flashing) << "experience is chosen when the shop opens";
    EXPECT_EQ(Description().rfind("Experience:", 0), 0u) << Description();

    Option(PowerUp::Kamikaze).Tapped();
    EXPECT_TRUE(Option(PowerUp::Experience).flashing) << "a greyed tile chooses nothing";
    Option(PowerUp::Fireball).Tapped();
    EXPECT_TRUE(Option(PowerUp::Fireball).flashing);
    EXPECT_FALSE(Option(PowerUp::Experience).flashing);
    EXPECT_EQ(Description().rfind("Fireball:", 0), 0u) << Description();

    Dialog<PopupPowerUpShop>().Confirm();
    EXPECT_TRUE(bought.empty()) << "the answer waits for the slide-out";
    Seconds(1);
    EXPECT_EQ(bought, std::vector<int>{static_cast<int>(PowerUp::Fireball)});
    EXPECT_FALSE(queue->isThereAnyPopupShown());

    // The rules still allow fireball and teleport here, so it is the missing room that greys them.
    table.inRoom = false;
    OpenShop();
    for (const auto& option : Dialog<PopupPowerUpShop>().options)
        EXPECT_EQ(option->disabled, option->PowerUpIndex != static_cast<int>(PowerUp::Experience))
            << "with no room only experience is for sale: " << option->PowerUpIndex;
}

TEST_F(PowerUpDialogs, FullSlotsSellOnlyExperienceAndAPurchaseTheRulesWouldRefuseBringsTheShopBack) {
    for (int slot = 0; slot < 8; ++slot) Hold(slot, PowerUp::SkipMove);
    OpenShop();
    for (const auto& option : Dialog<PopupPowerUpShop>().options)
        EXPECT_EQ(option->disabled, option->PowerUpIndex != static_cast<int>(PowerUp::Experience));
    EXPECT_TRUE(Dialog<PopupPowerUpShop>().slotsFullNote->node().activeSelf());
    Dialog<PopupPowerUpShop>().Confirm();
    Seconds(1);
    EXPECT_EQ(bought, std::vector<int>{static_cast<int>(PowerUp::Experience)});

    // A slot frees: the fireball is for sale; the slots fill up again while the shop slides out.
    bought.clear();
    Hold(7, PowerUp::None);
    OpenShop();
    EXPECT_FALSE(Dialog<PopupPowerUpShop>().slotsFullNote->node().activeSelf());
    Option(PowerUp::Fireball).Tapped();
    Dialog<PopupPowerUpShop>().Confirm();
    // The slot fills after Confirm but before time runs, so the choice was allowed when confirmed
    // and is refused when the slide-out ends. The purchase is thus checked against the table as it
    // stands at the end.
    Hold(7, PowerUp::Teleport);
    Seconds(1);
    EXPECT_TRUE(bought.empty()) << "the refused fireball is not answered";
    ASSERT_TRUE(Shown<PopupPowerUpShop>()) << "the shop is back";
    EXPECT_TRUE(Option(PowerUp::Fireball).disabled);
    // Nothing is tapped in the returned shop, so this answer shows that experience is chosen
    // afresh and that the callback given to the first show still serves.
    Dialog<PopupPowerUpShop>().Confirm();
    Seconds(1);
    EXPECT_EQ(bought, std::vector<int>{static_cast<int>(PowerUp::Experience)});
}

TEST_F(PowerUpDialogs, PanelSlotsTakeTheHeldKindsInOrderWithTheirCounts) {
    // Teleport is held before fireball, yet fireball takes panel slot 2 and teleport slot 3: the
    // panel goes by kind. Local slots 1 and 5 merge into one fireball tile counting 2, skip-move
    // has a slot of its own, and kinds not held leave no gap.
    Hold(0, PowerUp::Teleport);
    Hold(1, PowerUp::Fireball);
    Hold(2, PowerUp::SkipMove);
    Hold(5, PowerUp::Fireball);
    PopupUsePowerUpPanelUI::show({});
    Seconds(1);
    ASSERT_TRUE(Shown<PopupUsePowerUpPanelUI>());
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // count would become part of the last escape.
    EXPECT_EQ(Count(PopupUsePowerUpPanelUI::SKIP_SLOT),
              "\xC3\x97"
              "1");
    ASSERT_NE(SlotTile(2), nullptr);
    EXPECT_EQ(SlotTile(2)->PowerUpIndex, static_cast<int>(PowerUp::Fireball));
    EXPECT_EQ(Count(2),
              "\xC3\x97"
              "2");
    ASSERT_NE(SlotTile(3), nullptr);
    EXPECT_EQ(SlotTile(3)->PowerUpIndex, static_cast<int>(PowerUp::Teleport));
    EXPECT_EQ(Count(3),
              "\xC3\x97"
              "1");
    for (int slot = 4; slot < 7; ++slot) {
        EXPECT_EQ(SlotTile(slot), nullptr) << slot;
        EXPECT_EQ(Count(slot), "") << slot;
    }
    auto& panel = Dialog<PopupUsePowerUpPanelUI>();
    EXPECT_TRUE(panel.vipPriceHolder->activeSelf());
    EXPECT_EQ(panel.vipPrice->text(), "300") << "the buy-in times VIP's cost";
    panel.Abort();
    Seconds(1);

    table.offline = true;
    PopupUsePowerUpPanelUI::show({});
    Seconds(1);
    EXPECT_FALSE(panel.vipPriceHolder->activeSelf()) << "VIP costs nothing offline";
}

TEST_F(PowerUpDialogs, PanelGreysTheKindsThatCannotActOnTheBoard) {
    // One of each stock kind is held, in STOCK_KINDS order, so the five stock slots are filled and
    // entry k of `kinds` below belongs to slot FIRST_STOCK_SLOT + k.
    for (int slot = 0; slot < 5; ++slot)
        Hold(slot, PopupUsePowerUpPanelUI::STOCK_KINDS[static_cast<std::size_t>(slot)]);
    // Position 52 is jail and 51 is home. VIP and all-on-board are expected where a piece is in
    // jail, the die number where one is out of jail and short of home, fireball and kamikaze where
    // one is on the ring. The teleport from 40 lands on 51, 11 further; from 45 that would be 56,
    // past home.
    struct {
        std::initializer_list<int> pieces;
        bool vip, allOnBoard, fireball, dieNumber, teleport, kamikaze;
    } cases[] = {
        {{52, 52, 52, 52}, true, true, false, false, false, false},   // all in jail
        {{49, 51, 51, 51}, false, false, false, true, false, false},  // on the home path, the rest home
        {{40, 51, 51, 51}, false, false, true, true, true, true},     // on the ring, teleport lands on 51
        {{45, 52, 51, 51}, true, true, true, true, false, true},      // too close to home for a teleport
    };
    auto& panel = Dialog<PopupUsePowerUpPanelUI>();
    for (const auto& c : cases) {
        Pieces(c.pieces);
        SCOPED_TRACE(*c.pieces.begin());
        PopupUsePowerUpPanelUI::show({});
        Seconds(1);
        auto enabled = [&](int slot) { return !panel.slotOptions[static_cast<std::size_t>(slot)].front()->disabled; };
        EXPECT_EQ(enabled(PopupUsePowerUpPanelUI::VIP_SLOT), c.vip);
        const bool kinds[] = {c.allOnBoard, c.fireball, c.dieNumber, c.teleport, c.kamikaze};
        for (int k = 0; k < 5; ++k) {
            const PowerUpOption* tile = SlotTile(PopupUsePowerUpPanelUI::FIRST_STOCK_SLOT + k);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(!tile->disabled, kinds[k]) << "kind " << tile->PowerUpIndex;
        }
        panel.Abort();
        Seconds(1);
    }
}

TEST_F(PowerUpDialogs, PanelAnswersAChoiceAfterClosingAndNothingWhenAborted) {
    Hold(0, PowerUp::Kamikaze);
    // The piece at 10 makes the kamikaze usable, and the jailed pieces make VIP usable too, so the
    // later VIP tap is dropped because the panel is closing and not because its tile is grey.
    Pieces({10, 52, 52, 52});
    std::vector<Decision> answers;
    PopupUsePowerUpPanelUI::show([&answers](Decision d) { answers.push_back(d); });
    Seconds(1);
    SlotTile(2)->Tapped();
    EXPECT_TRUE(answers.empty());
    // Taps while the panel slides out change nothing: the first choice stands.
    SlotTile(PopupUsePowerUpPanelUI::VIP_SLOT)->Tapped();
    Dialog<PopupUsePowerUpPanelUI>().Abort();
    Seconds(1);
    EXPECT_EQ(answers, std::vector<Decision>{Decision::POWERUP_KAMIKAZE});

    PopupUsePowerUpPanelUI::show([&answers](Decision d) { answers.push_back(d); });
    Seconds(1);
    Dialog<PopupUsePowerUpPanelUI>().Abort();
    Seconds(1);
    EXPECT_EQ(answers.size(), 1u) << "an aborted panel answers nothing";
    EXPECT_FALSE(queue->isThereAnyPopupShown());
}

TEST_F(PowerUpDialogs, DieNumberOpensOnTheSixBlinksTheChoiceAndAnswersTheTurnControls) {
    gameplay::CurrentTurnUIControl controls;
    gameplay::InGameDialogHooks::Install(controls);
    Hold(0, PowerUp::DieNumber);
    Pieces({10, 52, 52, 52});

    // The use-power-up button's way: the panel, then the picker, whose face the controls take.
    gameplay::InGameDialogHooks::ShowPowerUpPanel(controls);
    Seconds(1);
    // The die number is the one stock kind held, so it takes the first stock slot. The second that
    // follows covers both the panel's slide-out and the picker's opening.
    SlotTile(2)->Tapped();
    Seconds(1);
    EXPECT_EQ(controls.powerupDecision, Decision::POWERUP_DIENUMBER);
    ASSERT_TRUE(Shown<PopupPowerUpDieNumber>());
    auto& picker = Dialog<PopupPowerUpDieNumber>();
    EXPECT_EQ(picker.Selected(), PopupPowerUpDieNumber::SIX);
    // `lit` is the colour at this moment, and the loop steps frames of 1/60 s until it changes. At
    // 0.15 s a change is due within 9 frames, so 10 leaves one spare; the cap of 60 ends the loop
    // after a second if nothing blinks.
    const engine::Color lit = picker.diceFrames[5]->color();
    int frames = 0;
    while (picker.diceFrames[5]->color() == lit && frames < 60) {
        Seconds(1.0 / 60);
        ++frames;
    }
    EXPECT_LE(frames, 10) << "the six blinks every 0.15 s";
    EXPECT_EQ(picker.diceFrames[0]->color(), picker.white);
    // Faces count from 0, so 2 is the three, as 5 is the six.
    picker.SetDie(2);
    picker.ConfirmDie();
    Seconds(1);
    EXPECT_EQ(controls.SelectedDieNumber, 2);

    // Confirmed untouched: the six; aborted: -1, and the controls drop the power-up.
    std::vector<int> faces;
    // This show brings its own callback instead of the hooks' one. The last pick was 2, so an
    // answer of 5 proves that opening resets the choice to the six.
    PopupPowerUpDieNumber::show([&faces](int face) { faces.push_back(face); });
    Seconds(1);
    picker.ConfirmDie();
    Seconds(1);
    // The panel was not used this time, so the decision is set by hand; the NONE expected below
    // can then come only from the abort.
    controls.powerupDecision = Decision::POWERUP_DIENUMBER;
    PopupPowerUpDieNumber::show([&faces](int face) { faces.push_back(face); });
    Seconds(1);
    picker.Abort();
    Seconds(1);
    EXPECT_EQ(faces, (std::vector<int>{5, -1}));
    EXPECT_EQ(controls.powerupDecision, Decision::NONE);
}

}  // namespace
}  // namespace dialogs_test
