#pragma once
// One room of the stand-in: up to four seats of persons and bots around one rules engine. It starts a game when
// the seats are taken (bots take a public table's free seats one by one after a short wait) or when every
// person has voted to force the start, runs the game one step at a time (bots and automatic seats act after a
// pause, a person who lets the turn run out is played for), charges the buy-ins, pays the pot and the
// experience, and offers play-again votes. Only the acting seat's requests count.
//
// A room never touches a socket: every package goes out through `Send`, addressed by account. All calls come
// from one thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/host/room_packages.h"
#include "net/wire/bytes.h"
#include "rules/ludo_logic.h"
#include "rules/randomness.h"
#include "standin/accounts.h"

namespace standin {

class Room {
public:
    using Send = std::function<void(const std::string& uid, net::Bytes package)>;
    using PlayerType = LudoBot::Ludo::PlayerType;
    using RoomStatus = LudoLogic::RoomStatus;

    enum class Phase { Waiting, Countdown, Playing, Over, Closed };

    struct Seat {
        enum class Kind { Empty, Person, Bot } kind = Kind::Empty;
        std::string uid;  // a person's account
        std::string nickname;
        bool online = false;
        bool autoplay = false;
        bool voted = false;  // force-start or play-again
    };

    Room(std::uint32_t id, std::uint16_t buyin, std::uint8_t mode, bool isPublic, AccountStore& accounts, Send send,
         std::uint64_t seed);

    // A person sits down: the seat's index, or the rejection code of ENTER_ROOM_REJECTED.
    struct JoinResult {
        int seat = -1;
        std::uint8_t rejection = 0;
    };
    JoinResult Join(const Account& account);
    // A seated person whose connection came back (or who asks for the room again) gets the room once more.
    void Rejoin(const std::string& uid);
    void Leave(const std::string& uid);
    void ConnectionLost(const std::string& uid);

    void Roll(const std::string& uid);
    void Decide(const std::string& uid, int decision, int piece, int extra);
    void BuyPowerup(const std::string& uid, std::uint8_t powerup);
    void Autoplay(const std::string& uid, bool on);
    void ForceStart(const std::string& uid);
    void PlayAgain(const std::string& uid);
    void Chat(const std::string& uid, const std::string& text);
    void Emote(const std::string& uid, std::uint8_t icon, std::uint8_t piece);
    // One voice frame to every other person at the table, behind the sender's seat.
    void Voice(const std::string& uid, const net::Bytes& frame);
    void DiceHistory(const std::string& uid);

    // One step of the room's clock.
    void Step();

    [[nodiscard]] std::uint32_t Id() const { return _id; }
    [[nodiscard]] std::uint16_t Buyin() const { return _buyin; }
    [[nodiscard]] std::uint8_t Mode() const { return _mode; }
    [[nodiscard]] bool IsPublic() const { return _public; }
    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    [[nodiscard]] bool Joinable() const { return _phase == Phase::Waiting && FreeSeat() >= 0; }
    [[nodiscard]] int Persons() const;
    [[nodiscard]] int TakenSeats() const;
    [[nodiscard]] bool HasSeat(const std::string& uid) const { return SeatOf(uid) >= 0; }
    [[nodiscard]] const LudoLogic& Logic() const { return _logic; }
    [[nodiscard]] const Seat& SeatAt(int seat) const { return _seats[static_cast<std::size_t>(seat)]; }
    // GET_ROOM_INFO and GET_EXISTING_ROOM: the room's basic information, listing its persons' ids.
    [[nodiscard]] net::Bytes BasicInformation(std::uint8_t type) const;

private:
    [[nodiscard]] int SeatOf(const std::string& uid) const;
    [[nodiscard]] int FreeSeat() const;
    [[nodiscard]] int Acting() const;
    [[nodiscard]] bool InGame(int seat) const;
    [[nodiscard]] double SeatCost() const;
    [[nodiscard]] std::string SeatText(int seat) const;
    [[nodiscard]] net::Bytes RoomInformation(std::uint8_t type, int slot) const;

    void ToPerson(int seat, net::Bytes package) const;
    void ToAll(const net::Bytes& package, int except = -1) const;
    void Reject(int seat, std::uint8_t reason) const;
    bool IsActing(int seat, bool answerIfNot) const;

    void BeginCountdown();
    void StartGame();
    void TurnStep();
    void PlayForPerson(int seat);
    bool TickAndBroadcast();
    bool Broadcast();
    void FinishGame();
    void NewGameFromVotes();
    void Close(bool kick);
    void Unseat(int seat);      // the seat empty, and everyone told
    void FreeSeatOf(int seat);  // the same, then what it means for the room
    void SendCoins(const std::string& uid) const;
    void AttachPerson(int seat);

    std::uint32_t _id;
    std::uint16_t _buyin;
    std::uint8_t _mode;
    bool _public;
    AccountStore& _accounts;
    Send _send;
    LudoLogic _logic;
    LudoBot::Ludo::Randomness _rng;
    std::array<Seat, 4> _seats{};
    Phase _phase = Phase::Waiting;
    int _counter = 0;  // steps since the last event of the room
    int _pause;        // the bots' current pause
    int _waited = 0;   // steps a public table has waited with a person seated
    std::uint32_t _pot = 0;
    std::uint8_t _totalPlayersBuyIn = 0;
    std::uint16_t _stateCounter = 0;
    net::room_packages::DieTally _dice;
};

}  // namespace standin
