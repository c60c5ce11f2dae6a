// Applying a game state to the board: targets, home counters, the seats' progress effects, the last action,
// the question marks and the music's pace.
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/game_utils.h"
#include "core/prefs/game_configuration.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "gameplay/board/board.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/board/question_mark.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "rules/ludo_logic.h"

namespace gameplay {

namespace {

constexpr const char* TAG = "Board";
constexpr std::uint8_t JAIL_CELL = core::GameUtils::JAIL_CELL_INDEX;
constexpr std::uint8_t NOT_PLAYING = core::GameUtils::NOT_PLAYING_CELL;

// An empty handle, or one whose node is gone, is passed over, so callers need not test it first.
void Show(const engine::Handle<engine::Node>& handle, bool shown) {
    if (engine::Node* node = handle.get()) node->SetActive(shown);
}

}  // namespace

// Reads the state currently held, so SetState must ask before it overwrites that state. An empty
// list also counts as used up, because all_of over nothing is true.
bool Board::NeedToReplanishQuestionMarks() const {
    return std::all_of(state.QuestionMarks.begin(), state.QuestionMarks.end(),
                       [](std::uint8_t mark) { return mark == NOT_PLAYING; });
}

// Takes over a new game state and brings the board in line with it. The order matters: the old
// question marks are examined first, then the state is replaced, then the pieces get their
// targets, and after that come the displays that read the new state through the member.
void Board::SetState(const GameState& latest) {
    using LudoBot::Ludo::GameType;
    // Looks at the outgoing state: if no mark was left in it, the incoming one may bring a fresh
    // set. _stateApplied keeps the very first state from counting as such a change, since nothing
    // was applied before it.
    const bool checkForNewQuestionMarks = _stateApplied && NeedToReplanishQuestionMarks();
    state = latest;
    _stateApplied = true;
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();

    for (int seat = 0; seat < SEATS; ++seat) {
        // Stays true when all four pieces of the seat are in jail. In that case the seat's counter
        // is put back to zero lit dots; in other cases the lit dots are not touched here.
        bool allInJail = true;
        for (int i = 0; i < 4; ++i) {
            const auto position = static_cast<std::uint8_t>(state.Position(seat, i));
            // A missing piece gets no target, but its position still counts for the jail test
            // below.
            if (KavrexCharacter* piece = Piece(seat * 4 + i)) piece->SetTargetCell(position);
            allInJail = allInJail && position == JAIL_CELL;
        }
        if (allInJail && registry)
            if (HeavenDots* dots = registry->heavenDots[static_cast<std::size_t>(seat)].get()) dots->ShowDots(0);
    }

    const bool twoToWin =
        state.GameType == GameType::FREE_FOR_ALL_2_TO_WIN || state.GameType == GameType::TWO_TEAMS_2_TO_WIN;
    // Sets how many dots are present, not how many are lit, so a counter keeps its lit dots
    // through this call.
    SetupHeavenDots(twoToWin ? 2 : 4);

    if (!core::GameUtils::isAvailableToJoin(state)) ShowProgress();
    if (registry) registry->refreshAvatarsPowerups(state);
    ShowLastAction();
    ShowActingDie();

    // The marks are moved when the old set was used up, or when the pieces already agree with the
    // state. Otherwise they stay as they are while the pieces are still on their way.
    if (checkForNewQuestionMarks || AreAllPiecesPositionsInSynch()) ForceRefreshQuestionMarks();
    if (registry) {
        CurrentTurnUIControl& controls = registry->uiControl;
        // The controls get the new state before they are asked about the purchase, so the answer
        // rests on this state and not on the previous one.
        controls.SetNewState(state);
        // An owed purchase is offered once the pieces stand still, or at once while the room waits for it.
        const bool settled = AreAllPiecesPositionsInSynch();
        if ((settled || state.RoomStatus == GameState::RoomStatusCode::BUYING_POWERUP) && controls.CanShowBuyPowerup())
            controls.ShowBuyPowerupPopup();
    }
    LogState(checkForNewQuestionMarks);
}

// Works out the progress of the seats once and feeds three displays from it: the avatars, the desk
// effects and the music. Without a registry the displays are skipped, but the music is still
// updated.
void Board::ShowProgress() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    std::array<float, SEATS> progress{};
    for (int seat = 0; seat < SEATS; ++seat) {
        progress[static_cast<std::size_t>(seat)] = state.GetPlayerProgress(seat);
        if (ui::PlayerAvatar* avatar = registry ? registry->avatars[static_cast<std::size_t>(seat)].get() : nullptr)
            avatar->UpdateProgress(progress[static_cast<std::size_t>(seat)]);
        // Desk particles are switched for taken seats; those of an empty seat are left as they
        // were.
        if (registry && IsSeatTaken(seat))
            Show(registry->winnerParticlesDesks[static_cast<std::size_t>(seat)],
                 progress[static_cast<std::size_t>(seat)] >= NEAR_WIN_PROGRESS);
    }
    // One pass finds the leader's progress, the last seat and the runner-up from below. The
    // maximum float in secondLowest means that no second taken seat has been seen.
    float highest = 0;
    float lowest = std::numeric_limits<float>::max();
    float secondLowest = std::numeric_limits<float>::max();
    int lowestSeat = -1;
    for (int seat = 0; seat < SEATS; ++seat) {
        if (!IsSeatTaken(seat)) continue;
        const float p = progress[static_cast<std::size_t>(seat)];
        highest = std::max(highest, p);
        // A tie moves the last place to the later seat and makes both values equal. With 0.5, 0.2
        // and 0.2, the second seat gives lowest 0.2 and secondLowest 0.5, then the third lowers
        // secondLowest to 0.2, so the gap is 0.
        if (p <= lowest) {
            // The old lowest becomes a candidate for second lowest. The first taken seat has no
            // predecessor to hand down.
            if (lowestSeat >= 0) secondLowest = std::min(secondLowest, lowest);
            lowest = p;
            lowestSeat = seat;
        } else {
            secondLowest = std::min(secondLowest, p);
        }
    }
    // Fire burns at the last seat's desk when it trails the next one by more than FIRE_GAP. A lone
    // taken seat gets none, as secondLowest is still the maximum. Because the others are set to
    // false, the fire moves along when the last place changes.
    if (registry)
        for (int seat = 0; seat < SEATS; ++seat)
            if (IsSeatTaken(seat))
                Show(registry->fireDesks[static_cast<std::size_t>(seat)],
                     seat == lowestSeat && secondLowest != std::numeric_limits<float>::max() &&
                         secondLowest - lowest > FIRE_GAP);
    // With no seat taken, highest is 0 and the slow music is chosen.
    setMusicSpeed(highest);
}

// Decodes the state's packed action and keeps it in lastStateReason, replacing the one from the
// previous state.
void Board::ShowLastAction() {
    // Zero stands for no action, so the kept one is dropped and nothing is announced.
    if (state.ActionReason == 0) {
        lastStateReason.reset();
        return;
    }
    int player = 0;
    // DeserializeAction returns the action and fills in player. If the result is null, the cast
    // below gives null too and the function ends quietly.
    lastStateReason = LudoLogic::DeserializeAction(state.ActionReason, player);
    // A power-up is announced for its seat.
    if (const auto* power = dynamic_cast<const LudoBot::Ludo::PowerUpAction*>(lastStateReason.get())) {
        engine::Log::Info(TAG, "power-up {0} played by seat {1}", LudoBot::Ludo::Domain::PowerUpName(power->PowerUp()),
                          player);
        GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
        if (PowerUpAnticipation* anticipation = registry != nullptr ? registry->powerupAnticipation.get() : nullptr) {
            // The seat comes out of the decoded value, so it is checked against the range of seats
            // before it is used.
            if (player >= 0 && player < SEATS) anticipation->ShowPowerup(player, *power);
        }
    }
}

// A new value at the start of a turn (or of a roll again) turns the die at once; any other status lands the
// roll on it, starting one when the die is at rest.
void Board::ShowActingDie() {
    using Status = GameState::RoomStatusCode;
    // No seat is acting when the index is outside the seats; it must be tested before it indexes
    // the dice.
    if (state.ActingPlayer < 0 || state.ActingPlayer >= SEATS) return;
    ui::DieView* die = dice[static_cast<std::size_t>(state.ActingPlayer)].get();
    if (!die) return;
    const std::uint8_t value = state.DieValue[static_cast<std::size_t>(state.ActingPlayer)];
    // A die that already has this number is left alone, so applying the same value again does not
    // turn it.
    if (die->GetCurrentNumber() == value) return;
    if (state.RoomStatus == Status::FRESH_TURN_DECISION || state.RoomStatus == Status::ROLL_AGAIN) {
        die->SetNumber(value);
        die->ForceSetDieFaceRotation();
    } else {
        die->SetNumberAndCompleteAnimation(value);
    }
}

// Places the question marks of the state on their ring cells and hides the ones without a place.
// Marks appear one after another, not all at once.
void Board::ForceRefreshQuestionMarks() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (!registry) return;
    float delay = QUESTION_MARK_FIRST_DELAY;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < state.QuestionMarks.size() && i < registry->questionMark.size(); ++i) {
        QuestionMark* mark = registry->questionMark[i].get();
        if (!mark) continue;
        const std::uint8_t at = state.QuestionMarks[i];
        // Values outside 1 to RING - 1, and cells the board does not have, lead to Hide. The range
        // test comes first because it guards the array access.
        if (at >= 1 && at < RING && board_cells[at]) {
            Cell* cell = board_cells[at];
            mark->cell = cell;
            mark->node().transform().SetWorldPosition(cell->transform->transform().WorldPosition());
            // A step is added before showing, and hidden marks take none. If the first and third
            // marks are placed, they wait QUESTION_MARK_FIRST_DELAY plus one step and plus two
            // steps.
            delay += QUESTION_MARK_STEP;
            mark->Show(delay);
        } else {
            mark->Hide();
        }
    }
}

void Board::SetupHeavenDots(std::uint8_t dots) {
    engine::Log::Info(TAG, "Setup Heaven dots: {0}", dots);
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance())
        for (const auto& counter : registry->heavenDots)
            if (HeavenDots* shown = counter.get()) shown->SetupDots(dots);
}

// Picks the table's two loops by its buy-in and decides between them by the leading progress.
// Switching pace plays a transition sound and starts a timer; Update starts the new loop when that
// timer runs out.
void Board::setMusicSpeed(float progress) {
    // Cleared first, so that no room, an unknown table or a short list leaves them empty and ends
    // in the stop below.
    slowMusicLoop.clear();
    fastMusicLoop.clear();
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    net::AppConnection* connection = net::AppConnection::instance();
    if (registry && connection && connection->current_room) {
        const int index = core::GameConfiguration::GetTableIndexFromBuyin(connection->current_room->buyin);
        if (index >= 0 && static_cast<std::size_t>(index) < registry->gameplayMusicSlow.size())
            slowMusicLoop = registry->gameplayMusicSlow[static_cast<std::size_t>(index)];
        if (index >= 0 && static_cast<std::size_t>(index) < registry->gameplayMusicFast.size())
            fastMusicLoop = registry->gameplayMusicFast[static_cast<std::size_t>(index)];
    }
    core::SoundManager* sound = core::SoundManager::instance();
    // Both loops are needed; if one is missing the music stops, and musicFast and the timer keep
    // their values.
    if (slowMusicLoop.empty() || fastMusicLoop.empty()) {
        if (sound) sound->stopLoop();
        return;
    }
    if (progress < NEAR_WIN_PROGRESS) {
        if (musicFast) {
            if (sound) sound->play(core::SoundManager::SOUND_TRANSITION_TO_SLOW);
            musicFast = false;
            musicTransitionTimer = MUSIC_TRANSITION_SECONDS;
        } else if (musicTransitionTimer <= 0 && sound && !sound->IsCurrentLoop(slowMusicLoop)) {
            sound->playLoop(slowMusicLoop);
        }
    } else if (!musicFast) {
        if (sound) sound->play(core::SoundManager::SOUND_TRANSITION_TO_FAST);
        musicFast = true;
        musicTransitionTimer = MUSIC_TRANSITION_SECONDS;
    }
}

// Counts down the pause between a transition sound and its loop. At rest the timer is zero or
// below and the function returns at once, so the loop is started a single time per change.
void Board::Update(float dt) {
    if (musicTransitionTimer <= 0) return;
    musicTransitionTimer -= dt;
    if (musicTransitionTimer <= 0 && !slowMusicLoop.empty() && !fastMusicLoop.empty())
        if (core::SoundManager* sound = core::SoundManager::instance())
            sound->playLoop(musicFast ? fastMusicLoop : slowMusicLoop);
}

void Board::LogState(bool checkForNewQuestionMarks) const {
    // Leaves before the text is put together, which saves the formatting when the level is off.
    if (!engine::Log::Enabled(engine::LogLevel::Info)) return;
    std::string text = fmt::format(
        "<color=#FFFFFF>...... NEW STATE turn({0}), checkForNewQuestionMarks:{1}, ActionReason:{2}......</color>",
        state.ActingPlayer, checkForNewQuestionMarks, state.ActionReason);
    for (std::size_t i = 0; i < state.PowerUps.size(); ++i)
        text += fmt::format("\n  powerup[{0}] = {1}", i, state.PowerUps[i]);
    for (std::size_t i = 0; i < state.QuestionMarks.size(); ++i)
        text += fmt::format("\n  questionMarks[{0}] = {1}", i, state.QuestionMarks[i]);
    for (int i = 0; i < PIECES; ++i) {
        const KavrexCharacter* piece = Piece(i);
        // A missing piece takes the state's own position, which makes its difference 0. For a
        // piece shown at step 8 with new position 12, the difference is 4.
        const int shown = piece ? piece->local_step : state.Pieces[static_cast<std::size_t>(i)];
        const int diff = state.Pieces[static_cast<std::size_t>(i)] - shown;
        text += fmt::format("\n  ...... piece[<b>{0}</b>], new pos: {1}, diff: {2}", i,
                            core::GameUtils::getCellColoured(state.Pieces[static_cast<std::size_t>(i)]),
                            diff == 0 ? std::string("0") : fmt::format("<b>{0}</b>", diff));
    }
    engine::Log::Write(engine::LogLevel::Info, TAG, text);
}

}  // namespace gameplay
