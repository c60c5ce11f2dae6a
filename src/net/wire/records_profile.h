#pragma once
// The records of the player's own profile values, one per profile key.

#include <cstdint>
#include <string>

#include "net/wire/records_base.h"
#include "net/wire/requests.h"

namespace net {

// A u32 profile value (PLAYER_PROFILE_UINT).
class KelmPellicDTO : public KelmServerPackageBaseDTO, public IKelmPlayerProfileInfo {
public:
    explicit KelmPellicDTO(const RequestByteAndUint& request)
        : KelmServerPackageBaseDTO(request), amount(request.uintValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmPellicDTO"; }
    [[nodiscard]] std::string GetDescription() const override;

    std::uint32_t amount;
};

#define LUDO_NET_PELLIC_RECORD(NAME)                                         \
    class NAME : public KelmPellicDTO {                                      \
    public:                                                                  \
        using KelmPellicDTO::KelmPellicDTO;                                  \
        [[nodiscard]] std::string getName() const override { return #NAME; } \
    }

LUDO_NET_PELLIC_RECORD(KelmHonestyDTO);
LUDO_NET_PELLIC_RECORD(KelmFollowerDTO);
LUDO_NET_PELLIC_RECORD(KelmDiceCollectedDTO);
LUDO_NET_PELLIC_RECORD(KelmKnockedOutDTO);
LUDO_NET_PELLIC_RECORD(KelmGamesPlayedDTO);
LUDO_NET_PELLIC_RECORD(KelmGamesCompletedDTO);
LUDO_NET_PELLIC_RECORD(KelmGamesWonDTO);
LUDO_NET_PELLIC_RECORD(KelmPokesDTO);
LUDO_NET_PELLIC_RECORD(KelmData1DTO);
LUDO_NET_PELLIC_RECORD(KelmData2DTO);
LUDO_NET_PELLIC_RECORD(KelmTagDTO);
LUDO_NET_PELLIC_RECORD(KelmCollectRewardSecsLeftDTO);
LUDO_NET_PELLIC_RECORD(KelmTournamentCounterDTO);
LUDO_NET_PELLIC_RECORD(KelmCollectCounterDTO);
LUDO_NET_PELLIC_RECORD(KelmSecondsLeftTillWeekendTableDTO);

#undef LUDO_NET_PELLIC_RECORD

class KelmShareCodeDTO : public KelmPellicDTO {
public:
    explicit KelmShareCodeDTO(const RequestByteAndUint& request) : KelmPellicDTO(request), code(request.uintValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmShareCodeDTO"; }

    std::uint32_t code;
};

// A f64 profile value (PLAYER_PROFILE_DOUBLE): coins, diamonds, earned coins.
class KelmCoinsDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmCoinsDTO(const RequestByteAndDouble& request)
        : KelmServerPackageBaseDTO(request), amount(request.doubleValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmCoinsDTO"; }

    double amount;
};

class KelmDiamondsDTO : public KelmCoinsDTO {
public:
    using KelmCoinsDTO::KelmCoinsDTO;
    [[nodiscard]] std::string getName() const override { return "KelmDiamondsDTO"; }
};

class KelmEarnedCoinsDTO : public KelmCoinsDTO {
public:
    using KelmCoinsDTO::KelmCoinsDTO;
    [[nodiscard]] std::string getName() const override { return "KelmEarnedCoinsDTO"; }
};

class KelmXPDTO : public KelmServerPackageBaseDTO {
public:
    explicit KelmXPDTO(const RequestByteAndDouble& request)
        : KelmServerPackageBaseDTO(request), amount(request.doubleValue) {}
    [[nodiscard]] std::string getName() const override { return "KelmXPDTO"; }

    double amount;
};

class KelmCountryCodeDTO : public KelmServerPackageBaseDTO, public IKelmPlayerProfileInfo {
public:
    explicit KelmCountryCodeDTO(const RequestByteAndString& request)
        : KelmServerPackageBaseDTO(request), country(request.utfString) {}
    [[nodiscard]] std::string getName() const override { return "KelmCountryCodeDTO"; }
    [[nodiscard]] std::string GetDescription() const override { return getName() + ":" + country; }

    std::string country;
};

class KelmNicknameDTO : public KelmServerPackageBaseDTO, public IKelmPlayerProfileInfo {
public:
    explicit KelmNicknameDTO(const RequestString& request)
        : KelmServerPackageBaseDTO(request), nickname(request.utfString) {}
    explicit KelmNicknameDTO(const RequestByteAndString& request)
        : KelmServerPackageBaseDTO(request), nickname(request.utfString) {}
    [[nodiscard]] std::string getName() const override { return "KelmNicknameUpdatedDTO(" + nickname + ")"; }
    [[nodiscard]] std::string GetDescription() const override { return getName() + ":" + nickname; }

    std::string nickname;
};

// PLAYER_PROFILE_BYTE with the wallet key: the key travels in `byteValue`, the wallet in `byteValue2`.
class KelmWalletDTO : public KelmServerPackageBaseDTO, public IKelmPlayerProfileInfo {
public:
    explicit KelmWalletDTO(const Request2Byte& request)
        : KelmServerPackageBaseDTO(request), wallet(request.byteValue2) {}
    [[nodiscard]] std::string getName() const override { return "KelmWalletDTO"; }
    [[nodiscard]] std::string GetDescription() const override;

    std::uint8_t wallet;
};

}  // namespace net
