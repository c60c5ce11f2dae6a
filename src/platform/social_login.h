#pragma once
// The phone's three outside identities: the social network, Sign in with Apple and the game-services
// account. Each answers through callbacks on the main thread; none of them may be assumed to answer at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/picture.h"

namespace platform {

class SocialNetwork {
public:
    // What a log-in ended with: an error text, a cancel, or the service's raw answer and the permissions
    // granted.
    struct LoginResult {
        std::string error;
        bool cancelled = false;
        std::string rawResult;
        std::vector<std::string> grantedPermissions;
    };
    // A graph request's answer: an error text or the JSON reply.
    struct GraphReply {
        std::string error;
        std::string text;
    };

    virtual ~SocialNetwork() = default;
    // Starts the service; `onInitialised` runs once it is ready.
    virtual void Init(std::function<void()> onInitialised) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // `done` receives null when the service gave no result at all.
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const LoginResult*)> done) = 0;
    // A GET of the graph, such as "/me?fields=first_name".
    virtual void GraphGet(const std::string& query, std::function<void(const GraphReply&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void ActivateApp() = 0;
    // `shown` runs with false when the service's own screens cover the game and with true when the game
    // shows again. A service without screens of its own never calls it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; a service with screens keeps it
    virtual void SetGameShownHandler(std::function<void(bool shown)> /*shown*/) {}
};

class AppleSignIn {
public:
    enum class CredentialState { Authorized, Revoked, NotFound };
    struct Credential {
        std::string userId;
        std::string email;      // empty unless given
        std::string givenName;  // empty unless given
    };
    struct Failure {
        int code = 0;
        std::string reason;
    };

    virtual ~AppleSignIn() = default;
    // Whether this phone offers Sign in with Apple at all.
    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> done,
                                    std::function<void(const std::string& error)> failed) = 0;
    // A sign-in asking for the e-mail and the full name.
    virtual void SignIn(std::function<void(const Credential&)> done, std::function<void(const Failure&)> failed) = 0;
    // The service's share of each frame.
    virtual void Update() {}
};

class GameServices {
public:
    enum class Status { Authenticating, Authenticated, NotAuthenticated };
    struct Account {
        std::string id;
        std::string displayName;
    };

    virtual ~GameServices() = default;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    // Starts the log-in; its progress arrives through `onStatusChanged`.
    virtual void Authenticate() = 0;
    // The signed-in account; empty before.
    [[nodiscard]] virtual const Account& LocalAccount() const = 0;
    // The account's picture, or null when it has none.
    virtual void RequestPicture(std::function<void(const Picture*)> done) = 0;

    // The status and, when the log-in failed, the error (else empty).
    engine::Signal<Status, const std::string&> onStatusChanged;
};

}  // namespace platform
