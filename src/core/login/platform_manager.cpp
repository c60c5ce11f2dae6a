#include "core/login/platform_manager.h"

#include "core/data/data_loader.h"
#include "core/login/facebook_manager.h"
#include "core/utils/hashing.h"
#include "engine/core/log.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "PlatformManager";
}  // namespace

PlatformManager::PlatformManager(std::shared_ptr<platform::GameServices> service, const FacebookManager* facebook)
    : _service(std::move(service)), _facebook(facebook) {
    if (_service) {
        _statusChanges = _service->onStatusChanged.Connect(
            [this](platform::GameServices::Status status, const std::string& error) { OnStatus(status, error); });
    }
    connect();
}

void PlatformManager::connect() {
    if (isAuthenticated) {
        const PlayerData& player = DataLoader::player();
        user_id = player.p_id;
        first_name = player.p_name;
        return;
    }
    isPlatformAvailable = _service && _service->IsAvailable();
    if (!isPlatformAvailable) return;
    engine::Log::Info(LOG_SOURCE, "PlatformManager authenticating...");
    authenticating = true;
    _service->Authenticate();
}

void PlatformManager::ClearPicture() {
    profilePicture.reset();
    jpeg.clear();
}

void PlatformManager::OnStatus(platform::GameServices::Status status, const std::string& error) {
    using Status = platform::GameServices::Status;
    if (isAuthenticated || status == Status::Authenticating) return;
    authenticating = false;
    if (!error.empty()) engine::Log::Error(LOG_SOURCE, "PlatformManager Failed login with error => {0}", error);
    if (status == Status::Authenticated) {
        isAuthenticated = true;
        const platform::GameServices::Account& account = _service->LocalAccount();
        user_id = account.id;
        first_name = account.displayName;
        PlayerData& player = DataLoader::player();
        player.p_name = first_name;
        player.p_id = user_id;
        player.save();
        if (_facebook == nullptr || !_facebook->isValidLogin()) {
            DataLoader::device().SetNewDeviceID(user_id);
            _service->RequestPicture([this](const platform::Picture* picture) { OnPicture(picture); });
        }
    }
    onAuthenticationComplete.Raise();
}

void PlatformManager::OnPicture(const platform::Picture* picture) {
    if (picture == nullptr) {
        engine::Log::Warning(LOG_SOURCE, "PlatformManager picture is NULL.");
        return;
    }
    jpeg = picture->EncodeJpeg();
    if (jpeg.empty()) {
        engine::Log::Error(LOG_SOURCE, "PlatformManager processing picture error. {0}",
                           "the picture cannot be encoded");
        return;
    }
    MemoryStream stream{jpeg, 0};
    const std::string hash = Hashing::GetFileMD5(stream);
    DeviceData& device = DataLoader::device();
    if (!hash.empty() && hash == device.avatar_hash) return;
    device.avatar_hash = hash;
    device.avatar_size = static_cast<std::int64_t>(jpeg.size());
    device.save();
    profilePicture = *picture;
    onNewProfilePictureAvailable.Raise();
}

}  // namespace core
