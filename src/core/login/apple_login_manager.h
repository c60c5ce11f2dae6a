#pragma once
// Sign in with Apple, a scene component that lives across scene loads; the first copy stays, later ones
// stay unregistered. At its start it quietly signs in again with the id kept in the preferences.

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/social_login.h"

namespace core {

class AppleLoginManager final : public engine::Component {
public:
    static constexpr int GENERATED_NAME_FIRST = 1000;
    static constexpr int GENERATED_NAME_LAST = 9'999'999;

    engine::Signal<> onAuthenticationComplete;
    bool authenticating = false;
    bool isAuthenticated = false;
    bool isPlatformAvailable = false;
    std::string user_id, first_name, email;

    // The registered copy; none before one has woken.
    [[nodiscard]] static AppleLoginManager* instance() { return _instance.get(); }

    void login();
    void relogin();
    [[nodiscard]] bool isValid() const { return isAuthenticated && !user_id.empty(); }
    // The id becomes the device id and, when connected, the name the nickname. False when the device id
    // was already this id.
    bool WireConnection();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void OnSignedIn(const platform::AppleSignIn::Credential& credential);
    void OnFailed(const platform::AppleSignIn::Failure& failure);

    static inline engine::Handle<AppleLoginManager> _instance;
    std::shared_ptr<platform::AppleSignIn> _service;
};

}  // namespace core
