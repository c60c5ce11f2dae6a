#include "core/services/service_links.h"

#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "ServiceLinks";

class NoServer final : public ServerLink {
public:
    [[nodiscard]] bool Connected() const override { return false; }
    [[nodiscard]] std::string UserId() const override { return {}; }
    [[nodiscard]] std::uint32_t PurchaseToken() const override { return 0; }
    // Unlike a real link, this one drops the claim; the warning with type and amount is its one
    // trace.
    void QueueClaim(std::uint8_t type, std::uint32_t amount, const std::string& /*check*/) override {
        engine::Log::Warning(LOG_SOURCE, "no game-server link: claim {0} of {1} is not kept", type, amount);
    }
    void SendNickname(const std::string& /*name*/) override {}
    void SendPlayerExtra(std::uint8_t /*slot*/, const std::string& /*value*/) override {}
};

class NoDialogs final : public ServiceDialogs {
public:
    void ShowStatus(const std::string& key) override { engine::Log::Info(LOG_SOURCE, "status dialog {0}", key); }
    void ShowReward(std::int64_t coins, std::function<void()> /*onMore*/) override {
        engine::Log::Info(LOG_SOURCE, "reward dialog for {0} coins", coins);
    }
    void Confirm(const std::string& title, const std::string& /*text*/, const std::string& /*first*/,
                 const std::string& /*second*/, std::function<void()> /*onFirst*/) override {
        engine::Log::Info(LOG_SOURCE, "question {0} not asked: no dialogs", title);
    }
};

class NoTable final : public OpenTable {
public:
    [[nodiscard]] bool Open() const override { return false; }
    [[nodiscard]] bool Autoplay() const override { return false; }
    // Ignored, so Autoplay still answers false after SetAutoplay(true).
    void SetAutoplay(bool /*on*/) override {}
};

template <typename T, typename StandIn>
struct Installed {
    static T*& Slot() {
        static T* installed = nullptr;
        return installed;
    }
    static T& Get() {
        static StandIn standIn;
        return Slot() != nullptr ? *Slot() : standIn;
    }
};

}  // namespace

ServerLink& ServiceLinks::Server() { return Installed<ServerLink, NoServer>::Get(); }
ServiceDialogs& ServiceLinks::Dialogs() { return Installed<ServiceDialogs, NoDialogs>::Get(); }
OpenTable& ServiceLinks::Table() { return Installed<OpenTable, NoTable>::Get(); }
// The pointer is kept as it is, so the owner must install null before its object dies. A bare
// nullptr fits all three overloads equally and does not compile; cast it to the wanted pointer
// type.
void ServiceLinks::Install(ServerLink* server) { Installed<ServerLink, NoServer>::Slot() = server; }
void ServiceLinks::Install(ServiceDialogs* dialogs) { Installed<ServiceDialogs, NoDialogs>::Slot() = dialogs; }
void ServiceLinks::Install(OpenTable* table) { Installed<OpenTable, NoTable>::Slot() = table; }

}  // namespace core
