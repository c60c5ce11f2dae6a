#include "core/login/apple_login_manager.h"

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"
#include "core/services/platform_services.h"
#include "core/services/service_links.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "AppleLoginManager";
}  // namespace

void AppleLoginManager::Awake() {
    if (_instance.get() != nullptr) return;
    _instance = this;
    engine::SceneManager::Current().DontDestroyOnLoad(node());
}

void AppleLoginManager::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void AppleLoginManager::Start() {
    authenticating = false;
    isAuthenticated = false;
    _service = PlatformServices::Current().apple;
    isPlatformAvailable = _service && _service->IsSupported();
    if (!isPlatformAvailable) {
        engine::Log::Info(LOG_SOURCE, "Apple Login : Platform not supported");
        return;
    }
    const std::string stored = StoredPreferences::GetString(PreferenceKeys::APPLE_USER_ID, "");
    if (Trimmed(stored).empty()) return;
    engine::Handle<AppleLoginManager> self(this);
    _service->GetCredentialState(
        stored,
        [self, stored](platform::AppleSignIn::CredentialState state) {
            AppleLoginManager* manager = self.get();
            if (manager == nullptr) return;
            if (state != platform::AppleSignIn::CredentialState::Authorized) {
                engine::Log::Info(LOG_SOURCE, "Apple credential no longer valid");
                return;
            }
            manager->isAuthenticated = true;
            manager->user_id = stored;
            manager->first_name = DataLoader::player().apple_name;
            manager->WireConnection();
        },
        [](const std::string&) {});
}

void AppleLoginManager::Update(float) {
    if (_service) _service->Update();
}

void AppleLoginManager::login() {
    const PlayerData& player = DataLoader::player();
    if (isAuthenticated) {
        user_id = player.apple_id;
        first_name = player.apple_name;
        return;
    }
    if (!isPlatformAvailable || !_service) return;
    authenticating = true;
    user_id = player.apple_id;
    first_name = player.apple_name;
    email = player.apple_email;
    engine::Handle<AppleLoginManager> self(this);
    _service->SignIn(
        [self](const platform::AppleSignIn::Credential& credential) {
            if (AppleLoginManager* manager = self.get()) manager->OnSignedIn(credential);
        },
        [self](const platform::AppleSignIn::Failure& failure) {
            if (AppleLoginManager* manager = self.get()) manager->OnFailed(failure);
        });
}

void AppleLoginManager::relogin() {
    engine::Log::Info(LOG_SOURCE, ">>>>>>>> Apple RElogin...");
    authenticating = false;
    isAuthenticated = false;
    login();
}

void AppleLoginManager::OnSignedIn(const platform::AppleSignIn::Credential& credential) {
    authenticating = false;
    PlayerData& player = DataLoader::player();
    player.apple_id = credential.userId;
    StoredPreferences::SetString(PreferenceKeys::APPLE_USER_ID, credential.userId);
    user_id = credential.userId;
    if (!Trimmed(credential.email).empty()) {
        player.apple_email = credential.email;
        player.online.email = credential.email;
        email = credential.email;
    }
    if (!Trimmed(credential.givenName).empty()) {
        player.apple_name = credential.givenName;
        first_name = credential.givenName;
    }
    if (player.apple_name.empty()) {
        if (player.p_name.empty()) {
            player.apple_name = fmt::format(
                "Player_{0}", engine::Random::Default().Range(GENERATED_NAME_FIRST, GENERATED_NAME_LAST + 1));
            first_name = player.apple_name;
        } else {
            first_name = player.p_name;
        }
    }
    player.save();
    isAuthenticated = true;
    onAuthenticationComplete.Raise();
}

void AppleLoginManager::OnFailed(const platform::AppleSignIn::Failure& failure) {
    authenticating = false;
    isAuthenticated = false;
    engine::Log::Error(LOG_SOURCE, "Apple Login error code: {0} reason:{1}", failure.code, failure.reason);
    onAuthenticationComplete.Raise();
}

bool AppleLoginManager::WireConnection() {
    const bool changed = DataLoader::device().SetNewDeviceID(user_id);
    if (ServiceLinks::Server().Connected()) ServiceLinks::Server().SendNickname(first_name);
    return changed;
}

}  // namespace core
