#pragma once
// The stand-in's rooms and what identified players ask of them: public tables found or opened by buy-in and
// mode, private rooms by code, the availability of a table, a room's information, re-entry into the room a
// player still sits in, the weekend countdown, and every in-room request, which goes to the player's room.
// All calls come from the server's one game thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/wire/request.h"
#include "standin/accounts.h"
#include "standin/room.h"

namespace standin {

class Lobby {
public:
    Lobby(AccountStore& accounts, Room::Send send, std::uint64_t seed);

    // A player has just identified: the profile, and the room the player still sits in, if any.
    void Identified(const std::string& uid);
    void ConnectionLost(const std::string& uid);
    // One request of an identified player (the frame reader's parser object, complete).
    void Handle(const std::string& uid, net::IRequest& request);
    // One step of every room's clock; closed rooms go.
    void Step();

    [[nodiscard]] Room* RoomOf(const std::string& uid);
    [[nodiscard]] Room* Find(std::uint32_t id);
    [[nodiscard]] std::size_t RoomCount() const { return _rooms.size(); }

    // Seconds until the weekend table opens (0 while it is open), at `now`.
    static std::uint32_t SecondsToWeekend(std::chrono::system_clock::time_point now);

private:
    void CreateRoom(const std::string& uid, std::uint8_t mode, std::uint16_t buyin, std::uint32_t code);
    void EnterRoom(const std::string& uid, std::uint32_t id);
    void JoinOrReject(const std::string& uid, Room& room);
    void RejectJoin(const std::string& uid, std::uint8_t reason) const;
    void Availability(const std::string& uid, std::uint8_t mode, std::uint16_t buyin) const;
    void RoomInformation(const std::string& uid, std::uint32_t code);
    Room& Open(std::uint32_t id, std::uint16_t buyin, std::uint8_t mode, bool isPublic);

    AccountStore& _accounts;
    Room::Send _send;
    std::uint64_t _seed;
    std::uint32_t _nextPublicId;
    std::map<std::uint32_t, std::unique_ptr<Room>> _rooms;
};

}  // namespace standin
