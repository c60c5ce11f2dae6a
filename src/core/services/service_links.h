#pragma once
// What the phone services need of the floors above them: the game-server link (the connection floor), the
// dialogs (the interface floor) and the open table (the game scene). Each floor installs its side; until it
// does, a stand-in answers "not connected", "no table" and logs what it was asked to do.

#include <cstdint>
#include <functional>
#include <string>

namespace core {

class ServerLink {
public:
    virtual ~ServerLink() = default;
    [[nodiscard]] virtual bool Connected() const = 0;
    // The user id of the verified start-up reply, or empty.
    [[nodiscard]] virtual std::string UserId() const = 0;
    // The last purchase token the server sent.
    [[nodiscard]] virtual std::uint32_t PurchaseToken() const = 0;
    // Adds a coin claim to the pending claims, which are kept until the server answers each one and sent
    // again after every identification; when connected they go out now, followed by a request for the next
    // purchase token.
    virtual void QueueClaim(std::uint8_t type, std::uint32_t amount, const std::string& check) = 0;
    virtual void SendNickname(const std::string& name) = 0;
    // One of the player's extra profile values (the push token, ...), by its slot.
    virtual void SendPlayerExtra(std::uint8_t slot, const std::string& value) = 0;
};

class ServiceDialogs {
public:
    virtual ~ServiceDialogs() = default;
    // The low-priority status dialog with a localisation key ("status_verifying").
    virtual void ShowStatus(const std::string& key) = 0;
    // The reward dialog for `coins`; `onMore` runs when the player asks for more coins.
    virtual void ShowReward(std::int64_t coins, std::function<void()> onMore) = 0;
    // A two-button question (localisation keys); `onFirst` runs after the first button.
    virtual void Confirm(const std::string& title, const std::string& text, const std::string& first,
                         const std::string& second, std::function<void()> onFirst) = 0;
};

class OpenTable {
public:
    virtual ~OpenTable() = default;
    // The player sits in a room and the game scene is open.
    [[nodiscard]] virtual bool Open() const = 0;
    [[nodiscard]] virtual bool Autoplay() const = 0;
    virtual void SetAutoplay(bool on) = 0;
};

struct ServiceLinks {
    static ServerLink& Server();
    static ServiceDialogs& Dialogs();
    static OpenTable& Table();
    // Not owned; null restores the stand-in.
    static void Install(ServerLink* server);
    static void Install(ServiceDialogs* dialogs);
    static void Install(OpenTable* table);
};

}  // namespace core
