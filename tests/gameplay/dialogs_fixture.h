#pragma once
// The game's dialogs under the dialog queue, as a game scene adds them to the loading scene's queue, over a
// table of the test's: the local seat 0 at a public table of buy-in 100 whose rules allow every power-up, its
// pieces in jail and its power-up slots empty.

#include <functional>
#include <memory>
#include <optional>

#include "../ui/popups_fixture.h"
#include "core/data/data_loader.h"
#include "gameplay/dialogs/in_game_table.h"
#include "gameplay/dialogs/layout/in_game_dialogs_layout.h"
#include "rules/configuration.h"
#include "ui/dialogs/popups.h"

namespace dialogs_test {

using LudoBot::Ludo::Domain::PowerUp;

class InGameDialogsTest : public popups_test::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        core::DataLoader::Reset();
        table.inRoom = true;
        table.buyin = 100;
        table.rules = 0x7F;  // every power-up's rule bit
        table.hasState = true;
        table.state.Pieces.fill(LudoBot::Ludo::Domain::JAIL_POSITION);
        gameplay::InGameTables::Replace([this] { return table; });
        BuildGameDialogs();
        gameplay::layout::BuildInGameDialogs(*root, *theme, core::AppStorage::Resources());
        queue->ClearAllIncludingCache();
    }
    void TearDown() override {
        gameplay::InGameTables::Replace({});
        PopupsTest::TearDown();
    }

    template <typename T>
    [[nodiscard]] T& Dialog() {
        T* dialog = ui::Popups::Get<T>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    template <typename T>
    [[nodiscard]] bool Shown() const {
        return queue->IsPopupTypeShown<T>() && ui::Popups::Get<T>()->node().activeSelf();
    }
    // Local power-up slot `slot` holds `id`.
    void Hold(int slot, PowerUp id) { table.state.Slot(table.localSeat, slot) = static_cast<int>(id); }
    // Puts the local seat's pieces at these local positions.
    void Pieces(std::initializer_list<int> positions) {
        int piece = 0;
        for (const int at : positions) table.state.Position(table.localSeat, piece++) = static_cast<std::uint8_t>(at);
    }

    gameplay::InGameTable table;
};

}  // namespace dialogs_test
