#pragma once
// Records of packages of the server's older dice game. The client parses none of these packages into them and
// no listener reads them; they are declared so that their names and fields stay known.

#include <array>
#include <cstdint>
#include <string>

#include "net/wire/records_base.h"
#include "net/wire/requests.h"

namespace net {

class KelmIdentifyBackDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmIdentifyBackDTO"; }

    std::string str;
};

class KelmPlayerDecisionDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmPlayerDecisionDTO"; }

    std::uint8_t turn = 0;
    std::uint8_t doubt = 0;
    std::uint8_t calza = 0;
    std::uint16_t decisions_made = 0;
};

class KelmRevealDiceDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmRevealDiceDTO"; }
};

class KelmRollDiceDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmRollDiceDTO"; }

    std::uint8_t turn = 0;
    std::uint8_t animation = 0;
    std::array<std::uint8_t, 5> dice{};  // five faces of 3 bits each
};

class KelmRoomCreatedDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmRoomCreatedDTO"; }

    std::uint32_t roomID = 0;
};

class KelmTicketsDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmTicketsDTO"; }

    double amount = 0;
};

class KelmTicketsWonDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmTicketsWonDTO"; }

    std::uint8_t slot = 0;
    std::uint32_t amount = 0;
};

class KelmWildDiceDTO : public KelmServerPackageBaseDTO {
public:
    using KelmServerPackageBaseDTO::KelmServerPackageBaseDTO;
    [[nodiscard]] std::string getName() const override { return "KelmWildDiceDTO"; }

    std::uint8_t slot = 0;
    std::uint8_t rolls_left = 0;
    std::uint16_t amount = 0;
    std::array<std::uint8_t, 5> dice{};
    std::uint8_t wildCounter = 0;
};

// As KelmPlayerEnterDTO.
class KelmUpdatePlayerStatsDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmUpdatePlayerStatsDTO(const RequestByteAndString& request)
        : KelmServerPackageBaseDTO(request), slot(request.byteValue), raw(request.utfString), data(raw) {}
    [[nodiscard]] std::string getName() const override { return "KelmUpdatePlayerStatsDTO"; }

    std::uint8_t slot;
    std::string raw;
    RequestPlayerSlot data;
};

}  // namespace net
