/*
 * Turns the stored table buy-ins into the levels of a set-up dialog and keeps its pictures in step
 * with the choice. ReadTables loads the lists, pulls the selection into range and redraws the
 * level bar. Later changes of level go through SetPowerup, which ends in OnLevelChanged so that a
 * derived dialog can react. A derived dialog works out `available`; Join tests it, and dismiss
 * clears it before hiding.
 */
#include "ui/dialogs/popup_game_setup.h"

#include <algorithm>

#include "core/prefs/game_configuration.h"
#include "core/sound/sound_events.h"
#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "rules/configuration.h"
#include "ui/dialogs/popup_text.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "GameSetupPopup";

using LudoBot::Ludo::LudoLogicConfiguration;
using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

// The rule bits a table of `buyin` plays with.
std::uint32_t RulesOf(int buyin) {
    LudoLogicConfiguration configuration;
    core::TableRules::setRules(buyin, configuration);
    return configuration.rules;
}

}  // namespace

void GameSetupPopup::togglePiecesRequired() {
    PlaySound(core::SoundEvents::SOUND_UI_SCROLL);
    // 2 becomes 4 and 4 becomes 2.
    piecesRequired = piecesRequired < 3 ? 4 : 2;
    RefreshPieces();
}

void GameSetupPopup::SetPowerup(int level) {
    // Refused before the sound and the redraw, so a bad level leaves the selection as it was.
    if (level < 0 || level >= LevelCount()) {
        engine::Log::Warning(kLog, "no level {0} among the {1} shown", level, LevelCount());
        return;
    }
    PlaySound(core::SoundEvents::SOUND_BUBBLE_CLICK);
    _powerup = level;
    RefreshLevels();
    OnLevelChanged();
}

void GameSetupPopup::FindPowerUp(int buyin) {
    for (int level = 0; level < LevelCount(); ++level) {
        if (BuyIns[static_cast<std::size_t>(level)] == buyin) {
            // Selecting through SetPowerup also plays the click and calls OnLevelChanged, even
            // when a dialog restores a stored buy-in while opening.
            SetPowerup(level);
            return;
        }
    }
}

void GameSetupPopup::Join() {
    if (!available) {
        PlaySound(core::SoundEvents::SOUND_CONNECTION_ERROR);
        return;
    }
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    hide();
}

void GameSetupPopup::dismiss() {
    // Cleared before hide(), because the completion callback reads it to decide whether a game was
    // chosen.
    available = false;
    hide();
}

std::uint16_t GameSetupPopup::SelectedBuyIn() const {
    if (_powerup < 0 || static_cast<std::size_t>(_powerup) >= BuyIns.size()) return 0;
    // Clamped before the narrowing cast: a buy-in of 70000 gives 65535, where the cast alone would
    // wrap it to 4464.
    return static_cast<std::uint16_t>(std::clamp(BuyIns[static_cast<std::size_t>(_powerup)], 0, 0xFFFF));
}

// The smaller size keeps every level below the count a valid index into both lists: six pictures
// and four buy-ins give four levels.
int GameSetupPopup::LevelCount() const { return static_cast<int>(std::min(powerups.size(), BuyIns.size())); }

void GameSetupPopup::ReadTables() {
    BuyIns = core::GameConfiguration::ReadTableBuyins();
    BuyInMultiplier = core::GameConfiguration::ReadBuyinMultiplier();
    // The list may be shorter than at the last showing: selection 5 with three levels becomes 2.
    // The inner max keeps the upper bound at 0 when there are no levels, since std::clamp needs
    // low <= high.
    _powerup = std::clamp(_powerup, 0, std::max(LevelCount() - 1, 0));
    RefreshLevelPowerUps();
    RefreshLevels();
}

void GameSetupPopup::TakePiecesRequired(int pieces) {
    piecesRequired = pieces < 3 ? 2 : 4;
    RefreshPieces();
}

void GameSetupPopup::RefreshPieces() {
    const engine::Color& extra = piecesRequired == 2 ? playButtonDisabledColour : playButtonEnabledColour;
    if (miniLudo1) miniLudo1->SetColor(extra);
    if (miniLudo2) miniLudo2->SetColor(extra);
    popup_text::ShowFilled(piecesText, PIECES_KEY, std::to_string(piecesRequired));
}

void GameSetupPopup::RefreshLevels() {
    for (std::size_t level = 0; level < powerups.size(); ++level) {
        engine::Image* picture = powerups[level].get();
        if (picture == nullptr) continue;
        const bool shown = static_cast<int>(level) < LevelCount();
        picture->node().SetActive(shown);
        // The bar is lit up to and including the selection: with level 1 selected, pictures 0 and
        // 1 are lit and the rest dark.
        const std::vector<engine::Sprite>& sprites = static_cast<int>(level) <= _powerup ? powerupsOn : powerupsOff;
        if (level < sprites.size()) picture->SetSprite(sprites[level]);
    }
}

void GameSetupPopup::RefreshPlayButton() {
    if (playButton) playButton->SetColor(available ? playButtonEnabledColour : playButtonDisabledColour);
}

void GameSetupPopup::RefreshLevelPowerUps() {
    std::uint32_t below = 0;
    for (int level = 0; level < LevelCount(); ++level) {
        const std::uint32_t rules = RulesOf(BuyIns[static_cast<std::size_t>(level)]);
        // Only bits that no lower level has: after a level with 0b0011, one with 0b0111 adds
        // 0b0100.
        const std::uint32_t added = rules & ~below;
        // Gathered before the skip below, so a level without a label still counts as having
        // introduced its rules.
        below |= rules;
        if (static_cast<std::size_t>(level) >= powerupsAdded.size() || !powerupsAdded[level]) continue;
        std::string glyphs;
        for (int id = 0; id < POWER_UP_IDS; ++id) {
            if ((LudoLogicConfiguration::FromPowerUpToRule(static_cast<PowerUpId>(id)) & added) == 0) continue;
            if (!glyphs.empty()) glyphs += ' ';  // pictograms set apart, not run together
            glyphs += powerUpGlyphs[static_cast<std::size_t>(id)];
        }
        powerupsAdded[level]->SetText(std::move(glyphs));
    }
}

}  // namespace ui
