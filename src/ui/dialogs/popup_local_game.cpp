#include "ui/dialogs/popup_local_game.h"

#include <algorithm>

#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/sound/sound_events.h"
#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "rules/configuration.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "PopupLocalGame";

using LudoBot::Ludo::LudoLogicConfiguration;
using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

// A seat kind read from the saved record; anything but a known kind is an empty seat.
std::uint8_t SeatKind(int stored) {
    return stored == PopupLocalGame::SEAT_PERSON || stored == PopupLocalGame::SEAT_CPU
               ? static_cast<std::uint8_t>(stored)
               : PopupLocalGame::SEAT_EMPTY;
}

// The rule bits a table of `buyin` plays with.
std::uint32_t RulesOf(int buyin) {
    LudoLogicConfiguration configuration;
    core::TableRules::setRules(buyin, configuration);
    return configuration.rules;
}

}  // namespace

void PopupLocalGame::show(Callback callback) {
    PopupLocalGame* popup = Popups::Get<PopupLocalGame>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupLocalGame>(popup), callback = std::move(callback)] {
            if (!self || !self->available || !callback) return;
            callback(self->_totalPlayers, self->piecesRequired, self->SelectedBuyIn());
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupLocalGame::OnDisplay(const PopupTask& /*popupTask*/) {
    BuyIns = core::GameConfiguration::ReadTableBuyins();
    BuyInMultiplier = core::GameConfiguration::ReadBuyinMultiplier();
    _powerup = std::clamp(_powerup, 0, std::max(LevelCount() - 1, 0));

    const core::PlayerData& player = core::DataLoader::player();
    // Only 2 and 4 pieces are games; a damaged record shows the nearer of the two.
    if (player.offline_mode > 0) piecesRequired = player.offline_mode < 3 ? 2 : 4;
    RefreshPieces();
    RefreshLevelPowerUps();
    RefreshLevels();
    if (player.offline_power > 0) FindPowerUp(player.offline_power);
    _totalPlayers = {SeatKind(player.offline_player1), SeatKind(player.offline_player2),
                     SeatKind(player.offline_player3), SeatKind(player.offline_player4)};
    // A game is never started with every seat empty, so four empty seats mean no offline game has been set up
    // yet: the first one offers the usual game, the player against three computers.
    if (_totalPlayers == Seats{}) _totalPlayers = FIRST_GAME;
    RefreshSeats();
}

void PopupLocalGame::togglePlayerSlot(int slot) {
    if (slot < 0 || slot >= SEATS) return;
    std::uint8_t& kind = _totalPlayers[static_cast<std::size_t>(slot)];
    kind = static_cast<std::uint8_t>((SeatKind(kind) + 1) % 3);
    RefreshSeats();
}

void PopupLocalGame::togglePiecesRequired() {
    PlaySound(core::SoundEvents::SOUND_UI_SCROLL);
    piecesRequired = piecesRequired < 3 ? 4 : 2;
    RefreshPieces();
}

void PopupLocalGame::SetPowerup(int level) {
    if (level < 0 || level >= LevelCount()) {
        engine::Log::Warning(kLog, "no level {0} among the {1} shown", level, LevelCount());
        return;
    }
    PlaySound(core::SoundEvents::SOUND_BUBBLE_CLICK);
    _powerup = level;
    RefreshLevels();
}

void PopupLocalGame::FindPowerUp(int buyin) {
    for (int level = 0; level < LevelCount(); ++level) {
        if (BuyIns[static_cast<std::size_t>(level)] == buyin) {
            SetPowerup(level);
            return;
        }
    }
}

void PopupLocalGame::Join() {
    if (!available) {
        PlaySound(core::SoundEvents::SOUND_CONNECTION_ERROR);
        return;
    }
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    hide();
}

void PopupLocalGame::dismiss() {
    available = false;
    hide();
}

std::uint16_t PopupLocalGame::SelectedBuyIn() const {
    if (_powerup < 0 || static_cast<std::size_t>(_powerup) >= BuyIns.size()) return 0;
    return static_cast<std::uint16_t>(std::clamp(BuyIns[static_cast<std::size_t>(_powerup)], 0, 0xFFFF));
}

int PopupLocalGame::LevelCount() const { return static_cast<int>(std::min(powerups.size(), BuyIns.size())); }

void PopupLocalGame::RefreshPieces() {
    const engine::Color& extra = piecesRequired == 2 ? playButtonDisabledColour : playButtonEnabledColour;
    if (miniLudo1) miniLudo1->SetColor(extra);
    if (miniLudo2) miniLudo2->SetColor(extra);
    popup_text::ShowFilled(piecesText, PIECES_KEY, std::to_string(piecesRequired));
}

void PopupLocalGame::RefreshLevels() {
    for (std::size_t level = 0; level < powerups.size(); ++level) {
        engine::Image* picture = powerups[level].get();
        if (picture == nullptr) continue;
        const bool shown = static_cast<int>(level) < LevelCount();
        picture->node().SetActive(shown);
        const std::vector<engine::Sprite>& sprites = static_cast<int>(level) <= _powerup ? powerupsOn : powerupsOff;
        if (level < sprites.size()) picture->SetSprite(sprites[level]);
    }
}

void PopupLocalGame::RefreshLevelPowerUps() {
    std::uint32_t below = 0;
    for (int level = 0; level < LevelCount(); ++level) {
        const std::uint32_t rules = RulesOf(BuyIns[static_cast<std::size_t>(level)]);
        const std::uint32_t added = rules & ~below;
        below |= rules;
        if (static_cast<std::size_t>(level) >= powerupsAdded.size() || !powerupsAdded[level]) continue;
        std::string glyphs;
        for (int id = 0; id < POWER_UP_IDS; ++id) {
            if ((LudoLogicConfiguration::FromPowerUpToRule(static_cast<PowerUpId>(id)) & added) != 0)
                glyphs += powerUpGlyphs[static_cast<std::size_t>(id)];
        }
        powerupsAdded[level]->SetText(std::move(glyphs));
    }
}

void PopupLocalGame::RefreshSeats() {
    int people = 0, taken = 0;
    for (int seat = 0; seat < SEATS; ++seat) {
        const std::uint8_t kind = _totalPlayers[static_cast<std::size_t>(seat)];
        const std::string number = std::to_string(seat + 1);
        const engine::Handle<engine::Label>& name = slotsNames[static_cast<std::size_t>(seat)];
        const engine::Sprite* picture = &avatarEmpty;
        if (kind == SEAT_PERSON) {
            picture = &avatarHuman;
            popup_text::ShowFilled(name, PERSON_KEY, number);
            ++people;
        } else if (kind == SEAT_CPU) {
            picture = &avatarCPU;
            popup_text::ShowFilled(name, CPU_KEY, number);
        } else {
            popup_text::ShowKey(name, EMPTY_SEAT_NAME);
        }
        if (kind != SEAT_EMPTY) ++taken;
        if (engine::Image* avatar = slotsAvatars[static_cast<std::size_t>(seat)].get()) avatar->SetSprite(*picture);
    }
    available = people >= 1 && taken >= 2;
    if (playButton) playButton->SetColor(available ? playButtonEnabledColour : playButtonDisabledColour);
}

}  // namespace ui
