#pragma once
// The desktop's outside identities. With a test identity each log-in signs in as it, answering at once and
// contacting nobody; without one the social network's log-in fails, Sign in with Apple is not supported and
// the game services are not available.

#include <memory>

#include "platform/social_login.h"
#include "platform/test_identity.h"

namespace platform {

using SharedIdentity = std::shared_ptr<const TestIdentity>;

class DesktopSocialNetwork final : public SocialNetwork {
public:
    static constexpr std::string_view NO_IDENTITY = "no test identity on this desktop";

    explicit DesktopSocialNetwork(SharedIdentity identity) : _identity(std::move(identity)) {}

    void Init(std::function<void()> onInitialised) override;
    [[nodiscard]] bool IsInitialized() const override { return _initialised; }
    [[nodiscard]] bool IsLoggedIn() const override { return _loggedIn; }
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void(const LoginResult*)> done) override;
    void GraphGet(const std::string& query, std::function<void(const GraphReply&)> done) override;
    void LogOut() override { _loggedIn = false; }
    void ActivateApp() override {}

private:
    SharedIdentity _identity;
    bool _initialised = false;
    bool _loggedIn = false;
};

class DesktopAppleSignIn final : public AppleSignIn {
public:
    explicit DesktopAppleSignIn(SharedIdentity identity) : _identity(std::move(identity)) {}

    [[nodiscard]] bool IsSupported() const override { return _identity != nullptr; }
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> done,
                            std::function<void(const std::string& error)> failed) override;
    void SignIn(std::function<void(const Credential&)> done, std::function<void(const Failure&)> failed) override;

private:
    SharedIdentity _identity;
};

class DesktopGameServices final : public GameServices {
public:
    explicit DesktopGameServices(SharedIdentity identity) : _identity(std::move(identity)) {}

    [[nodiscard]] bool IsAvailable() const override { return _identity != nullptr; }
    void Authenticate() override;
    [[nodiscard]] const Account& LocalAccount() const override { return _account; }
    void RequestPicture(std::function<void(const Picture*)> done) override;

private:
    SharedIdentity _identity;
    Account _account;
};

}  // namespace platform
