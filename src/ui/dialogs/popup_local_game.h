#pragma once
// The set-up of an offline game on this phone: four seats, each empty, a person or the computer; the pieces a
// seat must bring home to win (2 or 4); and the table level, whose buy-in decides which power-ups the game
// allows (each level's tile shows the power-ups it adds). The choices of the last offline game come back from
// the player record every time the dialog opens; before the first one it offers the player against three
// computers. The requester's callback runs only when the dialog closes with a game that can start: at least
// two seats taken, one of them by a person.

#include <array>
#include <cstdint>
#include <functional>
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

class PopupLocalGame final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::HIGH;
    static constexpr int SEATS = 4;
    // The kind of a seat, as the player record stores it.
    static constexpr std::uint8_t SEAT_EMPTY = 0;
    static constexpr std::uint8_t SEAT_PERSON = 1;
    static constexpr std::uint8_t SEAT_CPU = 2;
    static constexpr std::string_view EMPTY_SEAT_NAME = "- - -";
    static constexpr std::string_view PERSON_KEY = "gameplay_offline_player";
    static constexpr std::string_view CPU_KEY = "gameplay_offline_cpu";
    static constexpr std::string_view PIECES_KEY = "menu.localgame.pieces_to_win";
    // The id of the highest power-up.
    static constexpr int POWER_UP_IDS = 16;

    using Seats = std::array<std::uint8_t, SEATS>;
    // The seats offered before any offline game has been set up.
    static constexpr Seats FIRST_GAME{SEAT_PERSON, SEAT_CPU, SEAT_CPU, SEAT_CPU};
    // The seat kinds, the pieces to win and the table buy-in of the chosen level (without the multiplier).
    using Callback = std::function<void(const Seats& seats, std::uint8_t piecesRequired, std::uint16_t buyin)>;

    static void show(Callback callback);

    // The controls. A seat's kind goes empty → person → computer → empty.
    void togglePlayerSlot(int slot);
    void togglePiecesRequired();
    void SetPowerup(int level);
    // Selects the first shown level whose table buy-in is `buyin`; none matching changes nothing.
    void FindPowerUp(int buyin);
    void Join();
    void dismiss();

    // The table buy-in of the selected level; 0 when the stored list has no such entry.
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
    engine::Sprite avatarEmpty, avatarHuman, avatarCPU;
    std::array<engine::Handle<engine::Image>, SEATS> slotsAvatars;
    std::array<engine::Handle<engine::Label>, SEATS> slotsNames;

    // The choice, kept between showings.
    std::uint8_t piecesRequired = 2;
    bool available = false;
    std::vector<int> BuyIns;
    int BuyInMultiplier = 1;
    int _powerup = 1;
    Seats _totalPlayers{};

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    void RefreshPieces();
    void RefreshLevels();
    void RefreshLevelPowerUps();
    void RefreshSeats();
};

}  // namespace ui
