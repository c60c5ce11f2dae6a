/*
 * Gives each profile value a record type of its own, so listeners can tell the values apart by
 * type although many have the same layout. The 32-bit values build on KelmPellicDTO and differ
 * from it by name; a cast to KelmPellicDTO therefore succeeds for all of them, and code that tests
 * types must ask for the more specific one first.
 */
#pragma once
// The records of the player's own profile values, one per profile key.

#include <cstdint>
#include <string>

#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/requests.h"

namespace net {

// A u32 profile value (PLAYER_PROFILE_UINT).
struct KelmPellicFields {
    // The description uses the virtual name, so a KelmPokesDTO holding 7 reads "KelmPokesDTO:7".
    std::uint32_t amount = 0;
};
using KelmPellicDTO = ProfileRecord<"KelmPellicDTO", RequestByteAndUint, KelmPellicFields,
                                    Copy<&KelmPellicFields::amount, &RequestByteAndUint::uintValue>>;

using KelmHonestyDTO = RenamedRecord<"KelmHonestyDTO", KelmPellicDTO>;
using KelmFollowerDTO = RenamedRecord<"KelmFollowerDTO", KelmPellicDTO>;
using KelmDiceCollectedDTO = RenamedRecord<"KelmDiceCollectedDTO", KelmPellicDTO>;
using KelmKnockedOutDTO = RenamedRecord<"KelmKnockedOutDTO", KelmPellicDTO>;
using KelmGamesPlayedDTO = RenamedRecord<"KelmGamesPlayedDTO", KelmPellicDTO>;
using KelmGamesCompletedDTO = RenamedRecord<"KelmGamesCompletedDTO", KelmPellicDTO>;
using KelmGamesWonDTO = RenamedRecord<"KelmGamesWonDTO", KelmPellicDTO>;
using KelmPokesDTO = RenamedRecord<"KelmPokesDTO", KelmPellicDTO>;
using KelmData1DTO = RenamedRecord<"KelmData1DTO", KelmPellicDTO>;
using KelmData2DTO = RenamedRecord<"KelmData2DTO", KelmPellicDTO>;
using KelmTagDTO = RenamedRecord<"KelmTagDTO", KelmPellicDTO>;
using KelmCollectRewardSecsLeftDTO = RenamedRecord<"KelmCollectRewardSecsLeftDTO", KelmPellicDTO>;
using KelmTournamentCounterDTO = RenamedRecord<"KelmTournamentCounterDTO", KelmPellicDTO>;
using KelmCollectCounterDTO = RenamedRecord<"KelmCollectCounterDTO", KelmPellicDTO>;
using KelmSecondsLeftTillWeekendTableDTO = RenamedRecord<"KelmSecondsLeftTillWeekendTableDTO", KelmPellicDTO>;

// The share code, also kept as the profile value.
struct KelmShareCodeFields {
    // Copied twice from the same parser member: KelmPellicDTO sets `amount` first, then this field
    // is set. A code of 1234 is in both, and the description is taken from `amount`.
    std::uint32_t code = 0;
};
using KelmShareCodeDTO = CopiedRecordOn<"KelmShareCodeDTO", KelmPellicDTO, RequestByteAndUint, KelmShareCodeFields,
                                        Copy<&KelmShareCodeFields::code, &RequestByteAndUint::uintValue>>;

// A f64 profile value (PLAYER_PROFILE_DOUBLE): coins, diamonds, earned coins, experience.
struct AmountDoubleField {
    // These records are not ProfileRecords, so they have no GetDescription.
    double amount = 0;
};
// KelmXPDTO is made directly from this template, so a cast to KelmCoinsDTO matches diamonds and
// earned coins but not experience.
template <RecordName NAME>
using DoubleRecord = CopiedRecord<NAME, RequestByteAndDouble, AmountDoubleField,
                                  Copy<&AmountDoubleField::amount, &RequestByteAndDouble::doubleValue>>;

using KelmCoinsDTO = DoubleRecord<"KelmCoinsDTO">;
using KelmDiamondsDTO = RenamedRecord<"KelmDiamondsDTO", KelmCoinsDTO>;
using KelmEarnedCoinsDTO = RenamedRecord<"KelmEarnedCoinsDTO", KelmCoinsDTO>;
using KelmXPDTO = DoubleRecord<"KelmXPDTO">;

struct KelmCountryCodeFields {
    // Uses Copy, so the text appears in the description but not in the name.
    std::string country;
};
using KelmCountryCodeDTO = ProfileRecord<"KelmCountryCodeDTO", RequestByteAndString, KelmCountryCodeFields,
                                         Copy<&KelmCountryCodeFields::country, &RequestByteAndString::utfString>>;

// Built from a RequestString or a RequestByteAndString.
struct KelmNicknameFields {
    // Uses CopyShown, so the text is part of the name too: for "abc" the description is
    // "KelmNicknameUpdatedDTO(abc):abc".
    std::string nickname;
};
using KelmNicknameDTO = ProfileRecord<"KelmNicknameUpdatedDTO", TextRequest, KelmNicknameFields,
                                      CopyShown<&KelmNicknameFields::nickname, &TextRequest::utfString>>;

// PLAYER_PROFILE_BYTE with the wallet key: the key travels in `byteValue`, the wallet in `byteValue2`.
struct KelmWalletFields {
    std::uint8_t wallet = 0;
};
using KelmWalletDTO = ProfileRecord<"KelmWalletDTO", Request2Byte, KelmWalletFields,
                                    Copy<&KelmWalletFields::wallet, &Request2Byte::byteValue2>>;

}  // namespace net
