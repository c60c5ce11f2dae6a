/*
 * Runs one table: it seats persons and bots, drives a LudoLogic game and tells the seated persons
 * what changed. The phase goes from Waiting through Countdown and Playing to Over, then back to
 * Waiting by votes or on to Closed. Requests come by uid, are mapped to a seat and checked, and
 * reach the rules engine as decisions that take effect at its next tick. Step supplies the time;
 * its `_counter` is shared by the countdown, the turns and the wait after a game, so whoever
 * starts a new wait must zero it.
 */
#include "standin/room.h"

#include <fmt/format.h>

#include "core/utils/table_rules.h"
#include "engine/core/log.h"
#include "net/host/virtual_host.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_factory.h"
#include "standin/standin_rules.h"

namespace standin {

namespace {

using net::PackageFormatter;
using net::RequestFactory;
using Decision = LudoLogic::PlayerDecision;
using PieceDecision = LudoLogic::PieceDecision;
namespace rp = net::room_packages;

constexpr std::string_view LOG_SOURCE = "standin";
// Mixed into the room's seed so that the bots' pauses do not start from the same seed as the dice.
constexpr std::uint64_t PAUSE_SEED_MIX = 0x9E3779B97F4A7C15ull;
constexpr std::uint8_t REJECTED_INVALID_TURN = RequestFactory::DECISION_REJECTED_REASON_1_INVALID_TURN;
using BuyResult = net::KelmBuyPowerupResultFields;
constexpr std::uint8_t EXPERIENCE_POWERUP = 7;
using Rejection = net::KelmJoinGameRejectedDTO;

// Mode 4 plays four to win and any other value plays two to win, the same folding the constructor
// applies to `_mode`, so the two agree: mode 3 gives 2 in both.
LudoBot::Ludo::LudoLogicConfiguration Configuration(std::uint32_t id, std::uint16_t buyin, std::uint8_t mode,
                                                    bool isPublic) {
    LudoBot::Ludo::LudoLogicConfiguration conf;
    conf.GlobalID = id;
    conf.IsPublic = isPublic;
    conf.BuyIn = buyin;
    conf.GameType =
        mode == 4 ? LudoBot::Ludo::GameType::FREE_FOR_ALL_4_TO_WIN : LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN;
    core::TableRules::setRules(buyin, conf);
    return conf;
}

// The statuses in which the acting seat has a turn to play. Step hands these to TurnStep and
// treats buying and breaks apart.
bool TurnStatus(LudoLogic::RoomStatus status) {
    return status == LudoLogic::RoomStatus::FRESH_TURN_DECISION || status == LudoLogic::RoomStatus::ROLL_AGAIN ||
           status == LudoLogic::RoomStatus::MOVE_PIECE;
}

}  // namespace

// The engine and the pause generator both derive from `seed`, so the same seed and the same moves
// repeat the same game.
Room::Room(std::uint32_t id, std::uint16_t buyin, std::uint8_t mode, bool isPublic, AccountStore& accounts, Send send,
           std::uint64_t seed)
    : _id(id),
      _buyin(buyin),
      _mode(mode == 4 ? 4 : 2),
      _public(isPublic),
      _accounts(accounts),
      _send(std::move(send)),
      _logic(Configuration(id, buyin, mode, isPublic), seed),
      _rng(seed ^ PAUSE_SEED_MIX),
      _pause(rules::BOT_PAUSE_MIN) {}

// ---- Seats ------------------------------------------------------------------------------------------------

int Room::SeatOf(const std::string& uid) const {
    // Bots are passed over, as they have no uid. The result is -1 for somebody who does not sit
    // here, and callers must test it before indexing.
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        const Seat& s = _seats[static_cast<std::size_t>(seat)];
        if (s.kind == Seat::Kind::Person && s.uid == uid) return seat;
    }
    return -1;
}

// The lowest empty seat is taken first; -1 means the table is full.
int Room::FreeSeat() const {
    for (int seat = 0; seat < rules::SEATS; ++seat)
        if (_seats[static_cast<std::size_t>(seat)].kind == Seat::Kind::Empty) return seat;
    return -1;
}

int Room::Persons() const {
    int count = 0;
    for (const Seat& seat : _seats) count += seat.kind == Seat::Kind::Person ? 1 : 0;
    return count;
}

// Counts bots as well, so TakenSeats() above Persons() means that at least one bot sits here.
int Room::TakenSeats() const {
    int count = 0;
    for (const Seat& seat : _seats) count += seat.kind != Seat::Kind::Empty ? 1 : 0;
    return count;
}

// An acting player outside the seats becomes 0, so the result can be used as an index. It
// therefore proves nothing without a running game, which is why IsActing checks the phase too.
int Room::Acting() const {
    const int seat = _logic.GameState().ActingPlayer;
    return seat >= 0 && seat < rules::SEATS ? seat : 0;
}

bool Room::InGame(int seat) const {
    const auto type = _logic.GetPlayerType(seat);
    return type != PlayerType::EMPTY && type != PlayerType::ABANDONED;
}

// In coins, while `_pot` is kept in buy-ins.
double Room::SeatCost() const { return static_cast<double>(_buyin) * rules::BUYIN_MULTIPLIER; }

// An empty seat gives an empty text. Bots get an id made of room and seat: seat 2 of room 100001
// is "BOT_100001_2". The player type comes from the engine, so a seat must be attached there
// before its text is built.
std::string Room::SeatText(int seat) const {
    const Seat& s = _seats[static_cast<std::size_t>(seat)];
    if (s.kind == Seat::Kind::Empty) return {};
    const std::string id = s.kind == Seat::Kind::Person ? s.uid : fmt::format("BOT_{0}_{1}", _id, seat);
    // A person rolls the die design equipped in the shop.
    std::uint8_t costume = 0;
    if (s.kind == Seat::Kind::Person) {
        // The costume is one byte on the wire; a die above 255 would be cut to another design, so
        // it falls back to 0.
        if (const auto account = _accounts.Find(s.uid); account && account->die <= 255)
            costume = static_cast<std::uint8_t>(account->die);
    }
    return rp::SeatText(_logic.GetPlayerType(seat), id, "GB", s.nickname, costume);
}

// The header names the receiver's own seat, so this package is built anew for each person and
// cannot go through ToAll.
net::Bytes Room::RoomInformation(std::uint8_t type, int slot) const {
    rp::RoomHeader header;
    header.id = _id;
    header.slot = static_cast<std::uint8_t>(slot);
    header.buyin = _buyin;
    header.publicAccess = _public;
    header.rules = _logic.GetConfiguration().rules;
    header.pot = _pot;
    header.totalPlayersBuyIn = _totalPlayersBuyIn;
    std::array<std::string, 4> texts;
    for (int seat = 0; seat < rules::SEATS; ++seat) texts[static_cast<std::size_t>(seat)] = SeatText(seat);
    return rp::RoomInformation(type, header, _logic.GameState(), texts);
}

// Numbers go out with the high byte first: a buy-in of 500 is 0x01F4 and becomes the bytes 1 and
// 244. The id list holds persons only, parted by commas.
net::Bytes Room::BasicInformation(std::uint8_t type) const {
    net::Bytes payload;
    auto u32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    u32(_id);
    payload.push_back(static_cast<std::uint8_t>(_buyin >> 8));
    payload.push_back(static_cast<std::uint8_t>(_buyin & 0xFF));
    payload.push_back(static_cast<std::uint8_t>(_logic.CurrentRoomStatus()));
    payload.push_back(_mode);
    payload.push_back(static_cast<std::uint8_t>(TakenSeats()));
    const std::string name = fmt::format("{0}", _id);
    std::string ids;
    for (const Seat& seat : _seats) {
        if (seat.kind != Seat::Kind::Person) continue;
        if (!ids.empty()) ids += ',';
        ids += seat.uid;
    }
    for (const std::string* text : {&name, static_cast<const std::string*>(&ids)}) {
        // The length in front of each text is a single byte, so a text may have 255 bytes at most.
        const std::string cut = text->substr(0, 255);
        payload.push_back(static_cast<std::uint8_t>(cut.size()));
        payload.insert(payload.end(), cut.begin(), cut.end());
    }
    return PackageFormatter::make(type, payload, true);
}

// Bots, empty seats and persons without a connection are skipped here, so callers need not check.
// Anything meant for a returning person must wait until `online` is set.
void Room::ToPerson(int seat, net::Bytes package) const {
    const Seat& s = _seats[static_cast<std::size_t>(seat)];
    if (s.kind == Seat::Kind::Person && s.online) _send(s.uid, std::move(package));
}

// `except` leaves one seat out, such as the sender of a voice frame or the person who has just sat
// down.
void Room::ToAll(const net::Bytes& package, int except) const {
    for (int seat = 0; seat < rules::SEATS; ++seat)
        if (seat != except) ToPerson(seat, package);
}

// The current room status goes along with the reason.
void Room::Reject(int seat, std::uint8_t reason) const {
    ToPerson(seat, PackageFormatter::make(RequestFactory::PLAYER_DECISION_REJECTED,
                                          static_cast<std::uint8_t>(_logic.CurrentRoomStatus()), reason));
}

// A seat of -1 is never acting and gets no answer. With `answerIfNot` a seated person who is out
// of turn is told so; without it the call is a plain question.
bool Room::IsActing(int seat, bool answerIfNot) const {
    const bool acting = seat >= 0 && _phase == Phase::Playing && seat == Acting();
    if (!acting && answerIfNot && seat >= 0) Reject(seat, REJECTED_INVALID_TURN);
    return acting;
}

// Coins and experience travel as two packages in one block. It is sent by uid, without the online
// check of ToPerson.
void Room::SendCoins(const std::string& uid) const {
    const auto account = _accounts.Find(uid);
    if (!account) return;
    net::Bytes block =
        PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                               std::uint8_t{RequestFactory::PLAYER_PROFILE_CURRENT_COINS}, account->coins);
    const net::Bytes xp = PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                                                 std::uint8_t{RequestFactory::PLAYER_PROFILE_XP}, account->xp);
    block.insert(block.end(), xp.begin(), xp.end());
    _send(uid, std::move(block));
}

// Tells the engine who plays a person's seat. A lost connection outranks autoplay: a seat with
// both is HOT_SWAPPED. Outside a game the type is CONNECTED whatever the flags say; they are kept,
// and StartGame applies them.
void Room::AttachPerson(int seat) {
    const Seat& s = _seats[static_cast<std::size_t>(seat)];
    const PlayerType type = !s.online    ? PlayerType::HOT_SWAPPED
                            : s.autoplay ? PlayerType::AUTOPLAY
                                         : PlayerType::CONNECTED;
    _logic.AttachPlayer(_phase == Phase::Playing ? type : PlayerType::CONNECTED, seat);
}

// Returns the seat with reason 0, or -1 with the reason for the refusal. A refused join changes
// nothing.
Room::JoinResult Room::Join(const Account& account) {
    const int seat = FreeSeat();
    if (_phase != Phase::Waiting || seat < 0) return {-1, Rejection::UNABLE_TO_FIND_SLOT};
    // The coins are only checked here; StartGame takes them, so leaving before the start costs
    // nothing.
    if (account.coins < SeatCost()) return {-1, Rejection::INSUFFICIENT_FUNDS};
    Seat& s = _seats[static_cast<std::size_t>(seat)];
    s = Seat{Seat::Kind::Person, account.uid, account.nickname, true, false, false};
    // This comes before the packages below, whose seat texts ask the engine for the player type.
    _logic.AttachPlayer(PlayerType::CONNECTED, seat);
    // Each new person starts the wait for the next bot afresh.
    _waited = 0;
    engine::Log::Info(LOG_SOURCE, "room {0}: {1} sits at seat {2}", _id, account.uid, seat);
    ToPerson(seat, RoomInformation(RequestFactory::ENTER_ROOM_GRANTED, seat));
    ToAll(PackageFormatter::make(RequestFactory::PLAYER_ENTER_ROOM, static_cast<std::uint8_t>(seat),
                                 std::string_view(SeatText(seat))),
          seat);
    // The person who fills the last seat sets off the countdown, without a vote.
    if (FreeSeat() < 0) BeginCountdown();
    return {seat, 0};
}

void Room::Rejoin(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (seat < 0) return;
    Seat& s = _seats[static_cast<std::size_t>(seat)];
    const bool wasOnline = s.online;
    // Set before anything is sent, since ToPerson drops packages for a seat that is offline.
    s.online = true;
    // Only a seat that was really away is attached again; one still online keeps the player type
    // it has.
    if (_phase == Phase::Playing && !wasOnline) AttachPerson(seat);
    engine::Log::Info(LOG_SOURCE, "room {0}: {1} is back at seat {2}", _id, uid, seat);
    ToPerson(seat, RoomInformation(RequestFactory::ENTER_ROOM_GRANTED, seat));
    ToPerson(seat, PackageFormatter::make(RequestFactory::AUTOPLAY, static_cast<std::uint8_t>(seat),
                                          static_cast<std::uint8_t>(s.autoplay ? 1 : 0)));
    // Sends something only if the engine's counter moved since the last state went out.
    if (_phase == Phase::Playing) Broadcast();
}

void Room::Unseat(int seat) {
    _logic.DetachPlayer(seat);
    // Cleared before the message goes out, so the one who left is no longer among its receivers.
    _seats[static_cast<std::size_t>(seat)] = Seat{};
    ToAll(PackageFormatter::make(RequestFactory::PLAYER_LEAVE_ROOM, static_cast<std::uint8_t>(seat)));
}

void Room::FreeSeatOf(int seat) {
    const bool running = _phase == Phase::Playing;
    Unseat(seat);
    // Bots do not keep a room open: it closes with its last person. Persons who lost their
    // connection during a game still count.
    if (Persons() == 0) {
        Close(false);
        return;
    }
    if (running) {
        // Taking a player out can end the game, which is then settled at once instead of at the
        // next step.
        if (_logic.CurrentRoomStatus() == RoomStatus::GAME_OVER) {
            FinishGame();
        } else {
            Broadcast();
        }
    }
}

void Room::Leave(const std::string& uid) {
    const int seat = SeatOf(uid);
    // Sent by uid and before the seat is looked up, so even somebody without a seat here gets the
    // answer and can leave the view.
    _send(uid, PackageFormatter::make(RequestFactory::LEAVE_ROOM_SUCCESS));
    if (seat < 0) return;
    engine::Log::Info(LOG_SOURCE, "room {0}: {1} leaves seat {2}", _id, uid, seat);
    // A seat that leaves before the start stops the countdown: the table waits again.
    if (_phase == Phase::Countdown) {
        _phase = Phase::Waiting;
        _logic.Reset();
    }
    FreeSeatOf(seat);
}

void Room::ConnectionLost(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (seat < 0) return;
    if (_phase != Phase::Playing) {  // nothing to come back to before the start or after the end
        if (_phase == Phase::Countdown) {
            _phase = Phase::Waiting;
            _logic.Reset();
        }
        FreeSeatOf(seat);
        return;
    }
    // The flag must change first, because AttachPerson reads it to choose HOT_SWAPPED. The seat
    // keeps its uid, by which Rejoin finds it.
    _seats[static_cast<std::size_t>(seat)].online = false;
    AttachPerson(seat);  // the rules engine plays the seat until the person is back
    ToAll(PackageFormatter::make(RequestFactory::PLAYER_DISCONNECTED, static_cast<std::uint8_t>(seat)));
    engine::Log::Info(LOG_SOURCE, "room {0}: seat {1} lost its connection", _id, seat);
}

// ---- Requests of the acting seat ---------------------------------------------------------------------------

void Room::Roll(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (!IsActing(seat, true)) return;
    // A refusal other than 0 is the reason itself and goes to the player unchanged.
    if (const std::uint8_t refusal = rp::RollRefusal(_logic.CurrentRoomStatus())) {
        Reject(seat, refusal);
        return;
    }
    _logic.ProcessPlayerDecision(seat, Decision::ROLL_DIE, PieceDecision::NONE, 0);
    // The tick makes the engine act on the decision. The turn's time starts again only if the
    // state changed, so a request without effect gains no time.
    if (TickAndBroadcast()) _counter = 0;
}

void Room::Decide(const std::string& uid, int decision, int piece, int extra) {
    const int seat = SeatOf(uid);
    if (!IsActing(seat, true)) return;
    // Checked while the decision is still a plain number, before it is cast to the engine's type.
    if (const std::uint8_t refusal = rp::DecisionRefusal(_logic.CurrentRoomStatus(), decision)) {
        Reject(seat, refusal);
        return;
    }
    _logic.ProcessPlayerDecision(seat, static_cast<Decision>(decision), static_cast<PieceDecision>(piece), extra);
    if (!TickAndBroadcast()) return;
    _counter = 0;
    // Stretches the pacing of TurnStep after an effect; the next bot tick there draws a normal
    // pause again.
    if (rp::IsEffectPowerUp(decision)) _pause = rules::BOT_PAUSE_AFTER_EFFECT;
}

void Room::BuyPowerup(const std::string& uid, std::uint8_t powerup) {
    const int seat = SeatOf(uid);
    if (seat < 0) return;
    auto result = [&](std::uint8_t code) {
        ToPerson(seat, PackageFormatter::make(RequestFactory::BUY_POWERUP_RESULT, powerup, code));
    };
    // Declining is no purchase and has no price, so it is settled before the price table is
    // consulted.
    if (powerup == LudoLogic::DO_NOT_BUY) {
        // Only the seat whose buying the room waits on can close it.
        if (!IsActing(seat, false) || _logic.CurrentRoomStatus() != RoomStatus::BUYING_POWERUP) {
            result(BuyResult::ERROR_LOGIC_NOT_ALLOWED);
            return;
        }
        _logic.BuyPowerUp(seat, LudoLogic::DO_NOT_BUY);
        if (TickAndBroadcast()) _counter = 0;
        return;
    }
    // A purchase is the rules' to allow: any seat that is owed one may make it, at any point of the game.
    if (!_logic.IsGameRunning()) {
        result(BuyResult::ERROR_LOGIC_NOT_ALLOWED);
        return;
    }
    // The range check must come first, as the second half indexes the table. A cost of 0 means not
    // for sale.
    if (powerup >= core::TableRules::PowerupCost.size() || core::TableRules::PowerupCost[powerup] == 0) {
        result(BuyResult::ERROR_POWERUP_OUTSIDE_LIST);
        return;
    }
    // Costs are listed in buy-ins: a cost of 3 at a table of buy-in 500 takes 1500 coins.
    const double price = static_cast<double>(core::TableRules::PowerupCost[powerup]) * _buyin;
    const auto account = _accounts.Find(uid);
    if (!account || account->coins < price) {
        result(BuyResult::ERROR_INSUFFICIENT_FUNDS);
        return;
    }
    // The engine agrees before any coins are taken, so a refusal costs nothing. The balance
    // checked above still holds below, as all calls come from one thread.
    if (!_logic.BuyPowerUp(seat, powerup)) {
        result(BuyResult::ERROR_LOGIC_NOT_ALLOWED);
        return;
    }
    _accounts.Update(uid, [&](Account& a) {
        a.coins -= price;
        if (powerup == EXPERIENCE_POWERUP) a.xp += rules::EXPERIENCE_POWERUP_XP * _buyin;
    });
    result(BuyResult::ERROR_POWERUP_NONE_SUCCESS);
    SendCoins(uid);
    if (powerup == EXPERIENCE_POWERUP) {
        ToAll(PackageFormatter::make(RequestFactory::EXPERIENCE, static_cast<std::uint8_t>(seat)));
    }
    // A purchase that leaves buying open changes no counter: the state goes out as it is.
    if (!TickAndBroadcast()) {
        // Broadcast skips a state whose counter it has already sent. Setting the remembered
        // counter one lower forces it out; the cast wraps, so a counter of 0 is compared with
        // 65535.
        _stateCounter = static_cast<std::uint16_t>(_logic.GameState().Counter - 1);
        Broadcast();
    }
    if (IsActing(seat, false)) _counter = 0;  // another seat's purchase leaves the acting seat's time running
}

void Room::Autoplay(const std::string& uid, bool on) {
    const int seat = SeatOf(uid);
    if (seat < 0) return;
    // Remembered in every phase, so a person may switch autoplay on before the start and StartGame
    // hands the seat over.
    _seats[static_cast<std::size_t>(seat)].autoplay = on;
    if (_phase == Phase::Playing) AttachPerson(seat);
    ToAll(PackageFormatter::make(RequestFactory::AUTOPLAY, static_cast<std::uint8_t>(seat),
                                 static_cast<std::uint8_t>(on ? 1 : 0)));
}

void Room::ForceStart(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (seat < 0 || _phase != Phase::Waiting) return;
    // A flag per seat, not a tally, so asking twice counts once.
    _seats[static_cast<std::size_t>(seat)].voted = true;
    int votes = 0;
    for (const Seat& s : _seats) votes += s.kind == Seat::Kind::Person && s.voted ? 1 : 0;
    ToAll(PackageFormatter::make(RequestFactory::FORCE_TO_START, static_cast<std::uint8_t>(seat),
                                 static_cast<std::uint8_t>(votes)));
    // Every person must agree, while bots have no vote but do count as taken seats. One person and
    // one bot start with a single vote; a person alone cannot start.
    if (votes == Persons() && TakenSeats() >= 2) BeginCountdown();
}

void Room::PlayAgain(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (seat < 0 || _phase != Phase::Over) return;
    // The flag that ForceStart uses serves here too. FinishGame clears it, so only votes cast
    // after the game count.
    _seats[static_cast<std::size_t>(seat)].voted = true;
    int votes = 0;
    for (const Seat& s : _seats) votes += s.kind == Seat::Kind::Person && s.voted ? 1 : 0;
    ToAll(PackageFormatter::make(RequestFactory::PLAYER_CONFIRM_PLAY_AGAIN, static_cast<std::uint8_t>(votes)));
    if (votes == Persons()) NewGameFromVotes();
}

void Room::Chat(const std::string& uid, const std::string& text) {
    const int seat = SeatOf(uid);
    if (seat >= 0)
        ToAll(
            PackageFormatter::make(RequestFactory::SEND_TEXT, static_cast<std::uint8_t>(seat), std::string_view(text)));
}

void Room::Emote(const std::string& uid, std::uint8_t icon, std::uint8_t piece) {
    const int seat = SeatOf(uid);
    if (seat >= 0)
        ToAll(PackageFormatter::make(RequestFactory::EMOTION_ICON, static_cast<std::uint8_t>(seat), icon, piece));
}

void Room::Voice(const std::string& uid, const net::Bytes& frame) {
    const int seat = SeatOf(uid);
    // An empty or oversized frame is dropped without an answer.
    if (seat < 0 || frame.empty() || frame.size() > rules::MAX_VOICE_FRAME) return;
    net::Bytes payload;
    payload.reserve(frame.size() + 1);
    // Clients send the bare frame; the seat in front tells the receivers who speaks.
    payload.push_back(static_cast<std::uint8_t>(seat));
    payload.insert(payload.end(), frame.begin(), frame.end());
    ToAll(PackageFormatter::make(RequestFactory::PLAYER_MICROPHONE_OPUS, payload, true), seat);
}

void Room::DiceHistory(const std::string& uid) {
    const int seat = SeatOf(uid);
    if (seat >= 0) ToPerson(seat, _dice.HistoryPackage());
}

// ---- The game ---------------------------------------------------------------------------------------------

void Room::BeginCountdown() {
    if (_phase != Phase::Waiting) return;
    // The engine has the last word: if it does not go to GAME_STARTING, the room stays in Waiting
    // and a later trigger may try again.
    _logic.PrepareForStartingNewGame();
    if (_logic.CurrentRoomStatus() != RoomStatus::GAME_STARTING) return;
    _phase = Phase::Countdown;
    _counter = 0;
    // The votes are used up. If the countdown is broken off, the persons have to vote again.
    for (Seat& s : _seats) s.voted = false;
    ToAll(PackageFormatter::make(RequestFactory::STARTING_NEWGAME_COUNTDOWN,
                                 static_cast<std::uint8_t>(rules::STARTING_COUNTDOWN)));
}

void Room::StartGame() {
    // Every person pays the seat; one who no longer can is sent away.
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        Seat& s = _seats[static_cast<std::size_t>(seat)];
        if (s.kind != Seat::Kind::Person) continue;
        const double cost = SeatCost();
        bool paid = false;
        // The balance may have dropped since Join, so it is checked and charged within one update.
        // An account that cannot be updated leaves `paid` false and counts as unable to pay.
        _accounts.Update(s.uid, [&](Account& a) {
            if (a.coins < cost) return;
            a.coins -= cost;
            paid = true;
        });
        if (!paid) {
            // Told before the seat is emptied, since ToPerson finds the receiver through it.
            ToPerson(seat, PackageFormatter::make(RequestFactory::ROOM_KICKED_OUT));
            Unseat(seat);
        }
    }
    if (Persons() == 0) {
        Close(false);
        return;
    }
    // Bots pay nothing, yet their seats count for the pot. Four taken seats make a pot worth four
    // times SeatCost(), even with a single person playing. Counted after the loop, so those sent
    // away are left out.
    _totalPlayersBuyIn = static_cast<std::uint8_t>(TakenSeats());
    _pot = static_cast<std::uint32_t>(_totalPlayersBuyIn) * rules::BUYIN_MULTIPLIER;  // in buy-ins
    _logic.StartGame();
    _phase = Phase::Playing;
    _counter = 0;
    _pause = rules::BOT_PAUSE_MIN;
    _dice.Clear();
    _stateCounter = 0;
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        const Seat& s = _seats[static_cast<std::size_t>(seat)];
        if (s.kind != Seat::Kind::Person) continue;
        // Seats were attached as CONNECTED while waiting, so only those on autoplay or without a
        // connection need another type.
        if (s.autoplay || !s.online) AttachPerson(seat);
        // Built after the engine has started and the pot is set, because the package carries both.
        ToPerson(seat, RoomInformation(RequestFactory::NEWGAME_STARTED, seat));
        SendCoins(s.uid);
        ToPerson(seat, rp::ByteAndUint(RequestFactory::TABLE_POT, static_cast<std::uint8_t>(seat), _pot));
    }
    engine::Log::Info(LOG_SOURCE, "room {0}: a game of {1} seats starts", _id, _totalPlayersBuyIn);
    TickAndBroadcast();
    ToAll(_dice.HistoryPackage());
}

void Room::Step() {
    // Counted before the phase looks at it, so a wait of N steps ends at the Nth step after the
    // counter was zeroed.
    ++_counter;
    switch (_phase) {
        // Bots come only to public tables with a person present. `_waited` grows only under those
        // conditions, as the increment is the last part of the test.
        case Phase::Waiting:
            // The first bot after the fill delay, each further one a gap later; the last one starts the game.
            if (_public && Persons() > 0 &&
                ++_waited >= (TakenSeats() > Persons() ? rules::BOT_ARRIVAL_GAP : rules::BOT_FILL_DELAY)) {
                _waited = 0;
                if (const int seat = FreeSeat(); seat >= 0) {
                    _seats[static_cast<std::size_t>(seat)] =
                        Seat{Seat::Kind::Bot, {}, fmt::format("Bot {0}", seat + 1), false, false, false};
                    _logic.AttachPlayer(PlayerType::ARMY_BOT, seat);
                    engine::Log::Info(LOG_SOURCE, "room {0}: seat {1} goes to a bot", _id, seat);
                    ToAll(PackageFormatter::make(RequestFactory::PLAYER_ENTER_ROOM, static_cast<std::uint8_t>(seat),
                                                 std::string_view(SeatText(seat))));
                }
                // Also reached when the table was already full, so a countdown the engine refused
                // is tried again after a further wait.
                if (FreeSeat() < 0) BeginCountdown();
            }
            break;
        case Phase::Countdown:
            if (_counter >= rules::STARTING_COUNTDOWN) StartGame();
            break;
        case Phase::Playing: {
            const auto status = _logic.CurrentRoomStatus();
            if (TurnStatus(status)) {
                TurnStep();
            } else if (status == RoomStatus::BUYING_POWERUP) {
                const int seat = Acting();
                // Only a connected person gets the full turn time to buy. Seats on autoplay, away
                // or held by a bot decline after BUYING_WAIT.
                const bool person = _logic.GetPlayerType(seat) == PlayerType::CONNECTED;
                if (_counter >= (person ? rules::TURN_TIMEOUT : rules::BUYING_WAIT)) {
                    _logic.BuyPowerUp(seat, LudoLogic::DO_NOT_BUY);
                    TickAndBroadcast();
                    _counter = 0;
                }
            } else if (status == RoomStatus::BREAK_TIME || status == RoomStatus::GAME_START) {
                // No player decides anything in these two statuses, so the engine is ticked at
                // every step until it moves on.
                TickAndBroadcast();
            }
            // The status is read again because the ticks above, or a request since the last step,
            // may have ended the game.
            if (_logic.CurrentRoomStatus() == RoomStatus::GAME_OVER) FinishGame();
            break;
        }
        case Phase::Over:
            if (_counter >= rules::PLAY_AGAIN_WAIT) Close(true);
            break;
        case Phase::Closed:
            break;
    }
}

// The offline host's pacing, with the automatic seats of an online room and the persons' turn time-out.
void Room::TurnStep() {
    // With a pause of 2 this part runs at counts 2, 4, 6 and so on until a state is sent, which
    // zeroes the counter. The pause is the divisor and must stay above 0.
    if (_counter % _pause == 0) {
        const auto& state = _logic.GameState();
        const int seat = Acting();
        bool sent = false;
        if (state.FreshTurn || state.RepeatTurn) {
            sent = TickAndBroadcast();
        } else {
            const int die = state.DieValue[static_cast<std::size_t>(seat)];
            const int movable = net::VirtualHost::HowManyPiecesCanBeMoved(seat, state.Pieces, die);
            // Two or more movable pieces leave a choice, so the turn waits for its player. With
            // one or none there is nothing to choose and the game goes on by itself.
            if (movable <= 1) {
                if (movable == 1 && state.RoomStatus == RoomStatus::MOVE_PIECE && !_logic.IsBotPlayer(seat)) {
                    // Die values count from 0: a value of 5 is a six, and a value of 0 is a one.
                    const int dieNumber = die % 6 + 1;
                    for (int piece = 0; piece < 4; ++piece) {
                        const int position = state.Position(seat, piece);
                        // A piece on 52 moves only with a six; any other must land below 52. With
                        // a three, a piece on 48 reaches 51 and may move, while one on 49 would
                        // reach 52 and is passed over.
                        if (!((dieNumber == 6 && position == 52) || position + dieNumber < 52)) continue;
                        // Decisions number the pieces from 1, so piece index 0 is sent as 1. The
                        // tick below carries the move out.
                        _logic.ProcessPlayerDecision(seat, Decision::MOVE, static_cast<PieceDecision>(piece + 1), 0);
                        break;
                    }
                }
                sent = TickAndBroadcast();
            }
        }
        if (sent) _counter = 0;
    }
    // The part above may have ended the turn or passed it on, so status and acting seat are read
    // afresh.
    if (!TurnStatus(_logic.CurrentRoomStatus())) return;
    const int seat = Acting();
    if (!InGame(seat)) return;
    if (_logic.IsBotPlayer(seat)) {
        // When the part above has just sent a state, the counter is 0 and the bot waits its whole
        // pause before it acts on it.
        if (_counter >= _pause) {
            TickAndBroadcast();
            _pause = _rng.randomRange(rules::BOT_PAUSE_MIN, rules::BOT_PAUSE_MAX + 1);
            _counter = 0;
        }
    } else if (_counter >= rules::TURN_TIMEOUT) {
        PlayForPerson(seat);
        _counter = 0;
    }
}

// A person let the turn run out: the rules engine plays it as a bot, and the seat is the person's again.
void Room::PlayForPerson(int seat) {
    engine::Log::Info(LOG_SOURCE, "room {0}: seat {1} ran out of time; its turn is played for it", _id, seat);
    _logic.AttachPlayer(PlayerType::TIMEOUT_BOT, seat);
    // Stops as soon as the turn passes on or leaves the roll and move statuses, and after three
    // ticks in any case, so a run of repeated turns is not played out in one step.
    for (int tick = 0; tick < 3 && Acting() == seat && TurnStatus(_logic.CurrentRoomStatus()); ++tick) {
        TickAndBroadcast();
    }
    // The seat is handed back only if it is still the time-out bot's; a type the engine has set
    // meanwhile is left alone.
    if (_logic.GetPlayerType(seat) == PlayerType::TIMEOUT_BOT) AttachPerson(seat);
}

// Returns whether a new state went out. Callers take that as the sign of progress that restarts
// the waiting time.
bool Room::TickAndBroadcast() {
    _logic.processNewSecond();
    return Broadcast();
}

bool Room::Broadcast() {
    const auto& state = _logic.GameState();
    // The engine's counter tells states apart; an unchanged one is not sent again.
    if (state.Counter == _stateCounter) return false;
    net::Bytes block;
    if (state.RoomStatus == RoomStatus::MOVE_PIECE) {
        // Faces are counted from 0 to 5, so a die value of 11 counts as 5. The dice count goes
        // ahead of the state in the same block.
        const auto face = static_cast<std::uint8_t>(state.DieValue[static_cast<std::size_t>(Acting())] % 6);
        block = _dice.Count(face);
    }
    _stateCounter = state.Counter;
    const auto packed = state.ToArray();
    const net::Bytes gameState = PackageFormatter::make(RequestFactory::GAME_STATE, packed, false);
    block.insert(block.end(), gameState.begin(), gameState.end());
    ToAll(block);
    return true;
}

void Room::FinishGame() {
    // Both Step and a leaving player can bring the game here; the phase lets the first one
    // through, so the pot is paid once.
    if (_phase != Phase::Playing) return;
    _phase = Phase::Over;
    _counter = 0;
    const auto winner = static_cast<std::uint8_t>(Acting());
    std::array<std::uint8_t, 4> ranks{};
    rp::RankSeats(
        _logic, [this](int seat) { return InGame(seat); }, ranks, winner);
    // The rules engine names the winner; the others follow by progress.
    if (ranks[winner] != rp::RANK_NOT_IN_GAME && ranks[winner] != 0) {
        for (auto& rank : ranks)
            if (rank < ranks[winner]) ++rank;
        ranks[winner] = 0;
    }
    engine::Log::Info(LOG_SOURCE, "room {0}: the game is over, seat {1} wins", _id, winner);
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        Seat& s = _seats[static_cast<std::size_t>(seat)];
        if (s.kind != Seat::Kind::Person) continue;
        const std::uint8_t position = ranks[static_cast<std::size_t>(seat)];
        const bool won = seat == winner;
        // The table's value for the position is multiplied by the seats and the buy-in: a value of
        // 10 with four seats at 500 gives 20000. A position beyond the table gives nothing.
        const double xp =
            position < rules::EXPERIENCE_BY_POSITION.size()
                ? static_cast<double>(rules::EXPERIENCE_BY_POSITION[position]) * _totalPlayersBuyIn * _buyin
                : 0.0;
        const auto account = _accounts.Update(s.uid, [&](Account& a) {
            // The pot is in buy-ins and is turned into coins here. When a bot wins, nobody is
            // paid.
            if (won) a.coins += static_cast<double>(_pot) * _buyin;
            a.xp += xp;
            ++a.games_played;
            ++a.games_completed;
            if (won) ++a.games_won;
        });
        // Cleared before the account is checked, so every person enters the vote for another game
        // without an old vote.
        s.voted = false;
        // The packages below report the totals that Update returned; without an account there are
        // none to tell.
        if (!account) continue;
        SendCoins(s.uid);
        net::Bytes block;
        for (const auto& [key, value] :
             {std::pair{RequestFactory::PLAYER_PROFILE_GAMES_PLAYED, account->games_played},
              std::pair{RequestFactory::PLAYER_PROFILE_GAMES_COMPLETED, account->games_completed},
              std::pair{RequestFactory::PLAYER_PROFILE_GAMES_WON, account->games_won}}) {
            const auto package = rp::ByteAndUint(RequestFactory::PLAYER_PROFILE_UINT, key, value);
            block.insert(block.end(), package.begin(), package.end());
        }
        net::RequestGameOverFields info;
        info.mode = _mode;
        info.totalPlayersBuyIn = _totalPlayersBuyIn;
        info.buyin = _buyin;
        info.slot = static_cast<std::uint8_t>(seat);
        info.winnerSlot = winner;
        info.pot = _pot;
        info.position = ranks;
        const auto over = rp::GameOver(info);
        block.insert(block.end(), over.begin(), over.end());
        // The profile counters and the result go as one block, with the result last.
        ToPerson(seat, std::move(block));
    }
}

void Room::NewGameFromVotes() {
    _logic.Reset();
    _phase = Phase::Waiting;
    _waited = rules::BOT_FILL_DELAY;  // a free seat is taken at once, the game starts once none is left
    _pot = 0;
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        const Seat& s = _seats[static_cast<std::size_t>(seat)];
        // A person returns as CONNECTED whatever type the last game left behind. Autoplay and lost
        // connections are applied by StartGame.
        if (s.kind == Seat::Kind::Person) _logic.AttachPlayer(PlayerType::CONNECTED, seat);
        if (s.kind == Seat::Kind::Bot) _logic.AttachPlayer(PlayerType::ARMY_BOT, seat);
    }
    // A private table gets no bots, so it starts with those present. With fewer than two seats
    // taken it stays in Waiting until somebody joins.
    if (!_public && TakenSeats() >= 2) BeginCountdown();
    // Runs the waiting phase now instead of at the next clock step.
    if (_public) Step();
}

void Room::Close(bool kick) {
    // This must come before the seats are cleared, or the message would reach nobody.
    if (kick) ToAll(PackageFormatter::make(RequestFactory::ROOM_KICKED_OUT));
    _phase = Phase::Closed;
    // With no seats left SeatOf finds nobody, so late requests do nothing, and Step leaves a
    // closed room as it is.
    for (Seat& s : _seats) s = Seat{};
    engine::Log::Info(LOG_SOURCE, "room {0} closes", _id);
}

}  // namespace standin
