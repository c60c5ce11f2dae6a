// The offline host's construction, the client's packages, the main thread's queries and the outgoing bytes.
#include "net/host/virtual_host.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/requests.h"

namespace net {

namespace {

using Decision = LudoLogic::PlayerDecision;
using PieceDecision = LudoLogic::PieceDecision;

constexpr std::string_view LOG_SOURCE = "VirtualHost";
constexpr std::uint64_t HOST_SEED_MIX = 0x9E3779B97F4A7C15ull;  // keeps the host's pauses apart from the dice

// A setting out of range is logged and reduced to its low byte, not refused: 300 becomes 44 and -1
// becomes 255.
std::uint8_t StreamShift() {
    const int shift = core::Settings::Current().Int(core::SettingKeys::STREAM_SHIFT);
    if (shift < 0 || shift > 255) {
        engine::Log::Error(LOG_SOURCE, "The stream shift {0} is not a byte; using {1}", shift, shift & 0xFF);
    }
    return static_cast<std::uint8_t>(shift & 0xFF);
}

// A seat name: the localised text with the seat number, with every "|" (the seat text's separator) as "/".
std::string SeatName(const core::LocalizationManager& localization, std::string_view key, int seat) {
    const std::string number = std::to_string(seat + 1);
    std::string name;
    try {
        // Putting the number into the text may throw; the catch then takes the text without a
        // number, so a bad translation does not stop the host's construction.
        name = localization.GetLocalizedValue(key, number);
    } catch (const std::exception& error) {
        engine::Log::Error(LOG_SOURCE, "The text of {0} cannot take the seat number: {1}", key, error.what());
        name = localization.GetLocalizedValue(key);
    }
    std::replace(name.begin(), name.end(), '|', '/');
    return name;
}

// Returns null, after logging, when the request is of another type than the handler expects; the
// handlers then drop the package. The pointer aims into the caller's request and lives no longer
// than it.
template <typename T>
T* As(IRequest& request) {
    auto* typed = dynamic_cast<T*>(&request);
    if (typed == nullptr) {
        engine::Log::Error(LOG_SOURCE, "VIRTUALHOST unexpected parser for package {0}",
                           static_cast<int>(request.getTypeCode()));
    }
    return typed;
}

}  // namespace

VirtualHost::VirtualHost(const LudoLogicConfiguration& configuration)
    : processorShifted(factory), ludoLogic(configuration), conf(configuration) {
    Construct();
}

// The rules engine takes the seed as it is and the host's own generator a mixed one, so equal
// seeds repeat both the dice and the bot pauses.
VirtualHost::VirtualHost(const LudoLogicConfiguration& configuration, std::uint64_t seed)
    : processorShifted(factory), ludoLogic(configuration, seed), conf(configuration), _rng(seed ^ HOST_SEED_MIX) {
    Construct();
}

void VirtualHost::Construct() {
    BYTES_SHIFTED = StreamShift();
    // Read measures from here, so the first clock step comes a full second after construction.
    lastTimeProcessed = engine::Clock::Current().Steady();
    created_time = engine::Clock::Current().Now();
    start_time = created_time;
    ludoLogic.Now = [] { return engine::Clock::Current().Now(); };
    rules = conf.rules;

    // The table is indexed by type code; codes without an entry stay null, and processRequest logs
    // and drops them.
    responseCases[RequestFactory::PING] = &VirtualHost::onPing;
    responseCases[RequestFactory::LEAVE_ROOM] = &VirtualHost::onLeaveRoom;
    responseCases[RequestFactory::PLAYER_MADE_DECISION] = &VirtualHost::onPlayerDecision;
    responseCases[RequestFactory::ROLL_THE_DIE] = &VirtualHost::onRollTheDie;
    responseCases[RequestFactory::BUY_POWERUP] = &VirtualHost::onBuyPowerup;
    responseCases[RequestFactory::CREATE_ROOM] = &VirtualHost::onCreateRoom;
    responseCases[RequestFactory::DICE_HISTORY] = &VirtualHost::onDiceHistory;

    refreshPlayersAmount();

    // Both names of every seat, so that a configuration loaded later finds its names without a lookup off the
    // main thread.
    const auto& localization = core::LocalizationManager::instance();
    for (int seat = 0; seat < 4; ++seat) {
        playerNames[static_cast<std::size_t>(seat)] = SeatName(localization, "gameplay_offline_player", seat);
        cpuNames[static_cast<std::size_t>(seat)] = SeatName(localization, "gameplay_offline_cpu", seat);
    }
}

// ---- Client packages --------------------------------------------------------------------------------------

void VirtualHost::processPackageFromClient(std::span<std::uint8_t> bytesFrom) {
    // Held for the whole span, so no clock step can run between two packages of one call.
    std::lock_guard lock(hostLock);
    for (const std::uint8_t shifted : bytesFrom) {
        const auto b = static_cast<std::uint8_t>(shifted - BYTES_SHIFTED);
        try {
            // The processor keeps its progress between bytes and between calls, so a package may
            // arrive split over several calls.
            if (processorShifted.execute(b) != RequestProcessor::READY || processorShifted.req == nullptr) continue;
            processorType = ProcessorType::SHIFTED;
            processRequest(*processorShifted.req);
        } catch (const std::exception& error) {
            // Only this package is lost; the reader looks for the next marker.
            engine::Log::Error(LOG_SOURCE, "VIRTUALHOST a client package failed: {0}", error.what());
            processorShifted.reset();
        }
    }
}

void VirtualHost::processRequest(IRequest& request) {
    const std::uint8_t code = request.getTypeCode();
    // The bounds check comes first because a type code can be as high as 255, whatever the size of
    // the table.
    const Handler handler = code < responseCases.size() ? responseCases[code] : nullptr;
    if (handler == nullptr) {
        engine::Log::Error(LOG_SOURCE, "VIRTUALHOST Processor type not found {0}", static_cast<int>(code));
        return;
    }
    (this->*handler)(request);
}

void VirtualHost::onPing(IRequest& request) {
    if (const auto* ping = As<RequestString>(request)) {
        addToWriteBuffer(PackageFormatter::make(RequestFactory::PING, std::string_view(ping->utfString)), false);
    }
}

// Only acknowledges: the room, its seats and its clock stay as they are.
void VirtualHost::onLeaveRoom(IRequest& /*request*/) {
    addToWriteBuffer(PackageFormatter::make(RequestFactory::LEAVE_ROOM_SUCCESS), false);
}

void VirtualHost::onPlayerDecision(IRequest& request) {
    const auto* decision = As<Request3Byte>(request);
    if (decision == nullptr) return;
    const int d = decision->byteValue;
    if (const std::uint8_t refusal = room_packages::DecisionRefusal(ludoLogic.CurrentRoomStatus(), d)) {
        reject(refusal);
        return;
    }
    // Whatever the bytes say, the rules engine decides what they may do. What it refuses changes nothing, not
    // even the room's pacing.
    ludoLogic.ProcessPlayerDecision(actingSeat(), static_cast<Decision>(d),
                                    static_cast<PieceDecision>(decision->byteValue2), decision->byteValue3);
    if (!tickAndBroadcast()) return;
    seconds_counter = 0;
    // The longer pause stays in force until turnStep draws a new one after a bot has acted.
    if (room_packages::IsEffectPowerUp(d)) {
        ai_action_cycle_secs = AI_CYCLE_AFTER_POWERUP;  // time to watch the effect
    }
}

// The request's content is not needed: the roll is played for whichever seat is acting, and the
// seconds restart only when a new state went out.
void VirtualHost::onRollTheDie(IRequest& /*request*/) {
    if (const std::uint8_t refusal = room_packages::RollRefusal(ludoLogic.CurrentRoomStatus())) {
        reject(refusal);
        return;
    }
    ludoLogic.ProcessPlayerDecision(actingSeat(), Decision::ROLL_DIE, PieceDecision::NONE, 0);
    if (tickAndBroadcast()) seconds_counter = 0;
}

void VirtualHost::onBuyPowerup(IRequest& request) {
    const auto* purchase = As<Request1Byte>(request);
    if (purchase == nullptr) return;
    ludoLogic.BuyPowerUp(actingSeat(), purchase->byteValue);  // 255 buys nothing
    tickAndBroadcast();
}

// The room exists from construction on, so nothing is created here; the request's fields are
// ignored and the client enters the room as it stands.
void VirtualHost::onCreateRoom(IRequest& /*request*/) {
    addToWriteBuffer(roomInformation(RequestFactory::ENTER_ROOM_GRANTED), false);
}

void VirtualHost::onDiceHistory(IRequest& /*request*/) { addToWriteBuffer(dice.HistoryPackage(), false); }

void VirtualHost::reject(std::uint8_t reason) {
    const auto status = static_cast<std::uint8_t>(ludoLogic.CurrentRoomStatus());
    addToWriteBuffer(PackageFormatter::make(RequestFactory::PLAYER_DECISION_REJECTED, status, reason), false);
}

// ---- Outgoing bytes ---------------------------------------------------------------------------------------

void VirtualHost::addToWriteBuffer(Bytes package, bool duplicatePackageBytes) {
    Bytes copy;
    Bytes& shifted = duplicatePackageBytes ? (copy = package) : package;
    for (auto& b : shifted) b = static_cast<std::uint8_t>(b + BYTES_SHIFTED);
    std::lock_guard lock(outgoingLock);
    outgoing.insert(outgoing.end(), shifted.begin(), shifted.end());
}

// The host lock is released before the outgoing lock is taken below, while the clock step takes
// the outgoing lock inside the host lock. Taking them in the opposite order anywhere could
// deadlock.
int VirtualHost::Read(std::uint8_t* bytesFrom, int v, int mAX_BUFF_SIZE) {
    {
        std::lock_guard lock(hostLock);
        const auto now = engine::Clock::Current().Steady();
        // One step however long the board was busy: board time stands still while pieces move.
        if (now - lastTimeProcessed >= std::chrono::seconds(1)) {
            // Set before the step, so a step that throws is not repeated at once but waits for the
            // next second. After a gap of 3.4 seconds one step runs and the other 2.4 seconds are
            // dropped.
            lastTimeProcessed = now;
            try {
                processNewSecond();
            } catch (const std::exception& error) {
                engine::Log::Error(LOG_SOURCE, "VIRTUALHOST clock step failed: {0}", error.what());
            }
        }
    }
    // The clock has had its turn by now, so even a call without a usable buffer keeps the game
    // going. The caller must have room for `mAX_BUFF_SIZE` bytes from index `v` on.
    if (bytesFrom == nullptr || v < 0 || mAX_BUFF_SIZE <= 0) return 0;
    std::lock_guard lock(outgoingLock);
    // Does not wait for data: with nothing queued the count is 0. What does not fit stays for the
    // next call, so 1100 waiting bytes and a limit of 1024 leave 76.
    const auto count = std::min(outgoing.size(), static_cast<std::size_t>(mAX_BUFF_SIZE));
    std::copy_n(outgoing.begin(), count, bytesFrom + v);
    outgoing.erase(outgoing.begin(), outgoing.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(count);
}

// ---- Queries ----------------------------------------------------------------------------------------------

VirtualHost::LudoLogicConfiguration VirtualHost::GetConfiguration() {
    // The result is returned by value and copied while the lock is held, so the caller's object
    // does not change with the next clock step.
    std::lock_guard lock(hostLock);
    return ludoLogic.GetConfiguration();
}

VirtualHost::GameState VirtualHost::GetGameState() {
    std::lock_guard lock(hostLock);
    return ludoLogic.GameState();
}

bool VirtualHost::IsLocalPlayerConnected(std::uint8_t slot) {
    std::lock_guard lock(hostLock);
    return ludoLogic.GetPlayerType(slot) == PlayerType::CONNECTED;
}

void VirtualHost::SetDieInVirtualHost(std::uint8_t dieNumber) {
    std::lock_guard lock(hostLock);
    ludoLogic.AddDiceToDebugList(dieNumber);
}

}  // namespace net
