#pragma once
// What the two game set-up dialogs (the offline game and the private room) have in common: the pieces a seat
// must bring home to win (2 or 4), the table level, whose buy-in decides which power-ups the game allows
// (each level's tile shows the power-ups it adds), and the Play button, which closes the dialog only when
// the choice can start a game. Closing any other way clears the choice, so the requester's callback, which
// runs only for a usable choice, never sees it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/render/render_types.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class GameSetupPopup : public BasePopup {
public:
    static constexpr std::string_view PIECES_KEY = "menu.localgame.pieces_to_win";
    // Power-up ids run below this.
    static constexpr int POWER_UP_IDS = 16;

    // The controls.
    void togglePiecesRequired();
    void SetPowerup(int level);
    // Selects the first shown level whose table buy-in is `buyin`; none matching changes nothing.
    void FindPowerUp(int buyin);
    void Join();
    void dismiss();

    // The table buy-in of the selected level (without the multiplier); 0 when the stored list has no such entry.
    [[nodiscard]] std::uint16_t SelectedBuyIn() const;
    // The levels shown: one per level picture, and no more than the table list holds.
    [[nodiscard]] int LevelCount() const;

    // Set by the builder.
    engine::Handle<engine::Image> playButton;
    engine::Color playButtonEnabledColour = engine::Color::White();
    engine::Color playButtonDisabledColour = engine::Color::White();
    // The level bar, one picture per level, with each level's lit and dark sprite.
    std::vector<engine::Handle<engine::Image>> powerups;
    std::vector<engine::Sprite> powerupsOn, powerupsOff;
    // Per level: the pictograms of the power-ups it adds to the level below it.
    std::vector<engine::Handle<engine::Label>> powerupsAdded;
    // The pictogram (icon-font text) of each power-up id; empty for ids no rule governs.
    std::array<std::string, POWER_UP_IDS> powerUpGlyphs;
    // The third and fourth piece of the pieces-to-win picture, and its line ("2 pieces to win").
    engine::Handle<engine::Image> miniLudo1, miniLudo2;
    engine::Handle<engine::Label> piecesText;

    // The choice, kept between showings.
    std::uint8_t piecesRequired = 2;
    bool available = false;
    std::vector<int> BuyIns;
    int BuyInMultiplier = 1;
    int _powerup = 1;

protected:
    // Reads the stored table buy-ins and multiplier and shows the levels they give.
    void ReadTables();
    // Takes a stored or received piece count: only 2 and 4 are games, anything else shows the nearer one.
    void TakePiecesRequired(int pieces);
    void RefreshPieces();
    void RefreshLevels();
    // Tints the Play button for `available`.
    void RefreshPlayButton();
    // A level was chosen.
    virtual void OnLevelChanged() {}

private:
    void RefreshLevelPowerUps();
};

}  // namespace ui
