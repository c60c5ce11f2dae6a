#pragma once
// Records of packages of the server's older dice game. The client parses none of these packages into them and
// no listener reads them; they are declared so that their names and fields stay known.

#include <array>
#include <cstdint>
#include <string>

#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/records_game.h"
#include "net/wire/requests.h"

namespace net {

struct KelmIdentifyBackFields {
    std::string str;
};
using KelmIdentifyBackDTO = CopiedRecord<"KelmIdentifyBackDTO", IRequest, KelmIdentifyBackFields>;

struct KelmPlayerDecisionFields {
    std::uint8_t turn = 0;
    std::uint8_t doubt = 0;
    std::uint8_t calza = 0;
    std::uint16_t decisions_made = 0;
};
using KelmPlayerDecisionDTO = CopiedRecord<"KelmPlayerDecisionDTO", IRequest, KelmPlayerDecisionFields>;

using KelmRevealDiceDTO = RenamedRecord<"KelmRevealDiceDTO", KelmServerPackageBaseDTO>;

struct KelmRollDiceFields {
    std::uint8_t turn = 0;
    std::uint8_t animation = 0;
    std::array<std::uint8_t, 5> dice{};  // five faces of 3 bits each
};
using KelmRollDiceDTO = CopiedRecord<"KelmRollDiceDTO", IRequest, KelmRollDiceFields>;

struct KelmRoomCreatedFields {
    std::uint32_t roomID = 0;
};
using KelmRoomCreatedDTO = CopiedRecord<"KelmRoomCreatedDTO", IRequest, KelmRoomCreatedFields>;

struct KelmTicketsFields {
    double amount = 0;
};
using KelmTicketsDTO = CopiedRecord<"KelmTicketsDTO", IRequest, KelmTicketsFields>;

struct KelmTicketsWonFields {
    std::uint8_t slot = 0;
    std::uint32_t amount = 0;
};
using KelmTicketsWonDTO = CopiedRecord<"KelmTicketsWonDTO", IRequest, KelmTicketsWonFields>;

struct KelmWildDiceFields {
    std::uint8_t slot = 0;
    std::uint8_t rolls_left = 0;
    std::uint16_t amount = 0;
    std::array<std::uint8_t, 5> dice{};
    std::uint8_t wildCounter = 0;
};
using KelmWildDiceDTO = CopiedRecord<"KelmWildDiceDTO", IRequest, KelmWildDiceFields>;

// As KelmPlayerEnterDTO.
using KelmUpdatePlayerStatsDTO = SeatRecord<"KelmUpdatePlayerStatsDTO">;

}  // namespace net
