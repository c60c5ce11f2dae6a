/*
 * Packs room data into byte payloads in a fixed field order and frames each one with
 * PackageFormatter::make, so that hosts sharing these builders send the same layouts. The builders
 * keep no state of their own; the running die counts live in a DieTally that belongs to the host.
 * The refusal checks look at the room status and the requested decision, and return 0 when the
 * request may go on to the rules engine.
 */
#include "net/host/room_packages.h"

#include <algorithm>

#include <fmt/format.h>

#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace net::room_packages {

namespace {
using Decision = LudoLogic::PlayerDecision;
using RoomStatus = LudoLogic::RoomStatus;
}  // namespace

// `name` is taken by value, so the replacement leaves the caller's string alone. Only the name is
// cleaned: `id` and `country` have to come without a "|".
std::string SeatText(LudoBot::Ludo::PlayerType type, std::string_view id, std::string_view country, std::string name,
                     std::uint8_t diceCostume) {
    std::replace(name.begin(), name.end(), '|', '/');
    const std::string text = fmt::format("{0}|{1}|{2}|{3}|{4}|{5}", static_cast<int>(type), id, country, name, 0,
                                         static_cast<int>(diceCostume));
    return host_bytes::CutAtCharacterEnd(text, MAX_SEAT_TEXT);
}

Bytes RoomInformation(std::uint8_t type, const RoomHeader& header, const LudoBot::Ludo::GameState& state,
                      const std::array<std::string, 4>& seatTexts) {
    Bytes payload;
    // The fixed part is 18 header bytes plus the 42 packed state bytes, 60 in all; each seat adds
    // at most 255 text bytes and one length byte.
    payload.reserve(60 + 4 * (MAX_SEAT_TEXT + 1));
    host_bytes::AppendU32(payload, header.id);
    payload.push_back(header.slot);
    payload.push_back(static_cast<std::uint8_t>(state.RoomStatus));
    host_bytes::AppendU16(payload, header.buyin);
    payload.push_back(header.publicAccess ? 1 : 0);
    host_bytes::AppendU32(payload, header.rules);
    host_bytes::AppendU32(payload, header.pot);
    payload.push_back(header.totalPlayersBuyIn);
    const auto packed = state.ToArray();
    payload.insert(payload.end(), packed.begin(), packed.end());
    for (const std::string& full : seatTexts) {
        // Cut again because the texts need not come from SeatText: the length goes into one byte,
        // where 256 would wrap to 0 and misplace everything after it.
        const std::string text = host_bytes::CutAtCharacterEnd(full, MAX_SEAT_TEXT);
        payload.push_back(static_cast<std::uint8_t>(text.size()));
        payload.insert(payload.end(), text.begin(), text.end());
    }
    return PackageFormatter::make(type, payload, true);
}

Bytes ByteAndUint(std::uint8_t type, std::uint8_t key, std::uint32_t value) {
    Bytes payload{key};
    host_bytes::AppendU32(payload, value);
    return PackageFormatter::make(type, payload, false);
}

std::uint8_t ModeOf(LudoBot::Ludo::GameType type) {
    return type != LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN ? 4 : 2;
}

// The die is counted before HistoryPackage runs, so the history already includes it. Faces 5, 5, 2
// give streaks 1, 2, 1; NO_DIE matches no face from 0 to 5, so the first die after Clear starts at
// 1.
Bytes DieTally::Count(std::uint8_t face) {
    ++counts[face % counts.size()];
    sameInARow = face == lastDie ? static_cast<std::uint16_t>(sameInARow + 1) : std::uint16_t{1};
    lastDie = face;
    Bytes block = HistoryPackage();
    host_bytes::Append(block, PackageFormatter::make(RequestFactory::DIE_STREAK, lastDie, sameInARow));
    return block;
}

Bytes DieTally::HistoryPackage() const {
    Bytes payload;
    payload.reserve(12);
    for (const auto count : counts) host_bytes::AppendU16(payload, count);
    return PackageFormatter::make(RequestFactory::DICE_HISTORY, payload, false);
}

Bytes GameOver(const RequestGameOverFields& info) {
    Bytes payload;
    // The fields up to the pot take 16 bytes with the four one-byte ranks, and the four two-byte
    // ticket counts make it 24.
    payload.reserve(24);
    payload.push_back(info.mode);
    payload.push_back(info.totalPlayersBuyIn);
    host_bytes::AppendU16(payload, info.buyin);
    host_bytes::AppendU16(payload, info.extraRollsCounter);
    payload.push_back(info.slot);
    payload.push_back(info.winnerSlot);
    host_bytes::AppendU32(payload, info.pot);
    payload.insert(payload.end(), info.position.begin(), info.position.end());
    for (const auto tickets : info.tickets_collected) host_bytes::AppendU16(payload, tickets);
    return PackageFormatter::make(RequestFactory::GAMEOVER, payload, false);
}

std::uint8_t RollRefusal(RoomStatus status) {
    return status == RoomStatus::FRESH_TURN_DECISION || status == RoomStatus::ROLL_AGAIN
               ? 0
               : RequestFactory::DECISION_REJECTED_REASON_2_NOT_FRESH_TURN;
}

// Decisions outside the two cases return 0 and are left to the rules engine. The range test needs
// the enum to keep the power-ups contiguous from POWERUP_VIP to POWERUP_KAMIKAZE.
std::uint8_t DecisionRefusal(RoomStatus status, int decision) {
    if (decision == static_cast<int>(Decision::MOVE) && status != RoomStatus::MOVE_PIECE) {
        return RequestFactory::DECISION_REJECTED_REASON_3_NO_DIE_ROLLED;
    }
    const bool powerUp =
        decision >= static_cast<int>(Decision::POWERUP_VIP) && decision <= static_cast<int>(Decision::POWERUP_KAMIKAZE);
    if (powerUp && status != RoomStatus::FRESH_TURN_DECISION) {
        return RequestFactory::DECISION_REJECTED_REASON_2_NOT_FRESH_TURN;
    }
    return 0;
}

bool IsEffectPowerUp(int decision) {
    return decision >= static_cast<int>(Decision::POWERUP_FIREBALL) &&
           decision <= static_cast<int>(Decision::POWERUP_KAMIKAZE);
}

}  // namespace net::room_packages
