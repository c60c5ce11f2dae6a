/*
 * Keeps one connection component alive across scenes and runs its two links, HTTP requests and the
 * TCP client. createInstance registers the component and sends the start-up request, at once or
 * when a running log-in ends; initializeTcpSocket then needs the start-up token to connect. Update
 * drives both links each frame, and the client's callbacks lead either to the profile data sent
 * after connecting or to the connection-lost dialog. Teardown goes through DestroyTcpClient,
 * whichever event asks for it. The rest passes pictures to the avatar request, replays saved
 * offline states and sends chat requests over the same client.
 */
#include "net/client/app_connection.h"

#include <utility>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/login/facebook_manager.h"
#include "core/login/platform_manager.h"
#include "core/prefs/user.h"
#include "core/settings.h"
#include "core/startup/app_systems.h"
#include "core/utils/text_time_web.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "net/dialogs.h"
#include "net/table.h"
#include "net/wire/package_formatter.h"

namespace net {
namespace {

constexpr std::string_view kLog = "AppConnection";

}  // namespace

AppConnection::AppConnection() = default;

AppConnection::~AppConnection() {
    if (tcp_client) DestroyTcpClient(DisconnectSocketReason::APPLICATION_QUIT);
}

// Looks for a component only while none is registered, and returns null when the scene has none,
// so callers have to check.
AppConnection* AppConnection::instance() {
    createInstance(nullptr);
    return _instance.get();
}

// Reads the registered instance without searching for one. An available client counts once it is
// identified, or at once when a virtual host is plugged in.
bool AppConnection::isConnected() {
    AppConnection* app = _instance.get();
    if (app == nullptr || !app->tcp_client) return false;
    const KelmTCPClient& client = *app->tcp_client;
    return client.isClientAvailable() && (client.identified || client.IsVirtualHostPlugged());
}

// Set whenever initializeTcpSocket makes a client: listeners hooked to the previous client's
// callbacks are not carried over to the new one.
bool AppConnection::RequireListenerHookAfterReconnection() {
    AppConnection* app = _instance.get();
    return app != nullptr && app->tcp_client && app->_requireListenerHook;
}

// Null means "find one if none is registered"; the registered component itself changes nothing.
// Only a different component goes on to replace the current one.
void AppConnection::createInstance(AppConnection* app) {
    AppConnection* current = _instance.get();
    if (current != nullptr && (app == nullptr || app == current)) return;
    if (app == nullptr) app = core::GameUtils::getComponentFromRoot<AppConnection>();
    if (current != nullptr && app != nullptr && app != current) {
        // The older copy gives way to the one of the newly loaded scene.
        current->releaseAllResources();
        current->node().Destroy();
    }
    // Set before the requests below, because OnProfilePictureReady is static and finds its HTTP
    // manager through this pointer.
    _instance = app;
    // Asked for many times a second where there is none (a scene without a connection): said once.
    static bool reportedMissing = false;
    if (app == nullptr) {
        if (!std::exchange(reportedMissing, true)) engine::Log::Warning(kLog, "AppConnection not found");
        return;
    }
    // A component was found, so a later absence is worth one more warning.
    reportedMissing = false;
    engine::SceneManager::Current().DontDestroyOnLoad(app->node());
    // Made before either branch below, since both the direct start-up request and the picture
    // upload go through it.
    if (!app->httpManager) app->httpManager = std::make_unique<HttpManager>(*app);
    // The start-up component makes the registry first; without it there is no log-in to wait for.
    core::PlatformManager* platform =
        core::AppSystems::initialized() ? core::AppSystems::instance().platform() : nullptr;
    if (platform != nullptr && platform->authenticating) {
        // Every end of the log-in sends the request again.
        app->_platformLogInSubscription = platform->onAuthenticationComplete.Connect([app] {
            if (app->httpManager) app->httpManager->GetStartupRequest()->send();
        });
    } else {
        app->httpManager->GetStartupRequest()->send();
    }
    // A picture that is already there is sent now; otherwise the subscription waits for it.
    if (platform != nullptr && platform->profilePicture)
        OnProfilePictureReady();
    else if (platform != nullptr)
        app->_platformPictureSubscription = platform->onNewProfilePictureAvailable.Connect(&OnProfilePictureReady);
}

void AppConnection::Awake() { createInstance(this); }

void AppConnection::OnDestroy() {
    if (tcp_client) DestroyTcpClient(DisconnectSocketReason::APPLICATION_QUIT);
    // Compared first, because a replaced copy may be destroyed after its successor has registered
    // and must not clear the successor's entry.
    if (_instance.get() == this) _instance = nullptr;
}

void AppConnection::Update(float) {
    const engine::Loop* loop = engine::Loop::Current();
    // A missing loop is treated like a requested quit.
    if ((loop == nullptr || loop->QuitRequested()) && tcp_client) {
        DestroyTcpClient(DisconnectSocketReason::APPLICATION_QUIT);
    }
    if (httpManager) httpManager->Update();
    if (tcp_client) {
        // The pump may hand a record to a handler that destroys this client; it stays alive until the pump
        // has returned.
        const std::shared_ptr<KelmTCPClient> pumping = tcp_client;
        pumping->processCallback();
    }
}

// Replaces any earlier client without a dialog. With `performConnect` false the new client is made
// and hooked up but not connected.
void AppConnection::initializeTcpSocket(bool performConnect) {
    if (tcp_client) Disconnect(false);
    tcp_client = std::make_shared<KelmTCPClient>(clientThreads);
    _requireListenerHook = true;
    // Both callbacks are hooked before connect is called, so an early result cannot slip past
    // them.
    _lostSubscription = tcp_client->callback.onDisconnected.Connect([this] { onTcpDisconnected(); });
    _connectedSubscription = tcp_client->callback.onConnected.Connect([this] { onTcpConnected(); });
    if (!performConnect) return;
    if (!httpManager || httpManager->startupToken.empty()) {
        engine::Log::Error(kLog, "startupToken is not set properly");
        return;
    }
    tcp_client->connect(core::User::Data::Server, core::User::Data::Port, httpManager->startupToken);
}

// Drops the client and, if asked, offers a retry. The retry builds a whole new client, as the old
// one is gone by then.
void AppConnection::Disconnect(bool showPopupConnectionLost) {
    engine::Log::Info(kLog, "TCP connectiong lost");
    DestroyTcpClient(DisconnectSocketReason::NOTIFIED_CONNECTION_LOST_OBJECT_SET_TO_NULL);
    if (!showPopupConnectionLost) return;
    Dialogs::Current().showGenericInfo("dialog_connection_lost_title", "dialog_connection_lost",
                                       "dialog_try_again_option", true, [this] { initializeTcpSocket(true); });
}

// The single way a client is let go. The room is forgotten even when there is no client.
void AppConnection::DestroyTcpClient(DisconnectSocketReason reason) {
    current_room.reset();
    if (!tcp_client) return;
    // Unhooked before destroy, so that closing on purpose cannot come back through
    // onTcpDisconnected and show the connection-lost dialog.
    _lostSubscription.Reset();
    _connectedSubscription.Reset();
    // The member is emptied before destroy runs, so anything called from there already finds no
    // client and cannot destroy it twice.
    const std::shared_ptr<KelmTCPClient> client = std::move(tcp_client);
    tcp_client.reset();
    client->destroy(reason);
}

void AppConnection::releaseAllResources() {
    if (tcp_client) Disconnect(false);
}

// A loss reported by the client itself is the case that shows the dialog; the deliberate closings
// here pass false.
void AppConnection::onTcpDisconnected() { Disconnect(true); }

void AppConnection::onTcpConnected() {
    if (!tcp_client) return;
    const core::DeviceData& device = core::DataLoader::device();
    // Each value travels as its own package: the request code, a key naming the value, then the
    // text.
    auto extra = [this](std::uint8_t key, const std::string& text) {
        tcp_client->addToWriteBuffer(
            PackageFormatter::make(RequestFactory::PLAYER_EXTRA_PROFILE_DATA, key, std::string_view(text)), true);
    };
    // Left out when empty, so a device without a token does not send a blank one.
    if (!device.push_token.empty()) extra(RequestFactory::PLAYER_EXTRA_PUSH_TOKEN, device.push_token);
    extra(RequestFactory::PLAYER_EXTRA_DEVICE, core::AppStorage::Device().Model());
    extra(RequestFactory::PLAYER_EXTRA_OS, core::GameUtils::getOSPlatform());
    extra(RequestFactory::PLAYER_EXTRA_VERSION,
          fmt::format("v{0}.{1}", core::AppSystems::VERSION_HIGH, core::AppSystems::VERSION_LOW));
    extra(RequestFactory::PLAYER_EXTRA_LANGUAGE, engine::DeviceInfo::SystemLanguageName());
    extra(RequestFactory::PLAYER_EXTRA_LOCALE, device.lang);
    extra(RequestFactory::PLAYER_EXTRA_NOTIFICATIONS_ACTIVE, device.notifications ? "1" : "0");
}

void AppConnection::ForceReconnectionOrCreateClient() {
    // An existing client is kept and asked to reconnect, which leaves `current_room` and the
    // subscriptions in place; initializeTcpSocket would drop the room.
    if (tcp_client) {
        tcp_client->forceInmediateReconnectionIfDisconnected();
    } else if (!httpManager || httpManager->startupToken.empty()) {
        // Back in front before any start-up reply gave a login token (offline, say): nothing to connect with
        // yet; the start-up reply, or the connection button, makes the link.
        engine::Log::Info(kLog, "no login token yet: no link is made");
    } else {
        initializeTcpSocket(true);
    }
}

void AppConnection::OnApplicationFocus(bool focused) {
    engine::Log::Info(kLog, "focus: {}", focused);
    // Losing focus alone leaves the link open; closing it is left to OnApplicationPause.
    if (focused) ForceReconnectionOrCreateClient();
}

void AppConnection::OnApplicationPause(bool paused) {
    engine::Log::Info(kLog, "pause: {}", paused);
    if (paused) {
        // The link closes while the application is in the background; an offline game keeps its client.
        if (tcp_client && !tcp_client->IsVirtualHostPlugged()) Disconnect(false);
        return;
    }
    // The social network counts the application as active again.
    if (core::AppSystems::initialized()) {
        if (core::FacebookManager* facebook = core::AppSystems::instance().facebook()) facebook->ActivateApp();
    }
    // Focus and resume may both arrive. The second call finds the client made by the first and
    // takes the reconnect branch, so no second client is built.
    ForceReconnectionOrCreateClient();
}

void AppConnection::OnApplicationQuit() {
    engine::Log::Info(kLog, "application quit");
    // Does nothing if Update already closed the client after seeing the quit request.
    if (tcp_client) DestroyTcpClient(DisconnectSocketReason::APPLICATION_QUIT);
}

// ---------------------------------------------------------------- merge and the social picture

void AppConnection::MergeDevice(const std::string& playerFbId, const std::string& playerFbName) {
    // Raised before the request goes out, so listeners have the new name without waiting for the
    // reply.
    OnMergeNewNickname.Raise(playerFbName);
    if (httpManager) httpManager->GetMergeRequest()->send(playerFbId, playerFbName);
}

void AppConnection::OnMergeResult(const std::string& result) {
    Dialogs::Current().hideStatusPopup();
    // Other results only close the status popup and leave the picture alone.
    if (result == "1" || result == "2") LoadFacebookPicture();
}

// An empty string stands for a missing setting, which LoadFacebookPicture takes as "fetch
// nothing".
std::string AppConnection::SocialPictureHost() {
    return core::Settings::Current().Find(core::SettingKeys::SOCIAL_PICTURE_HOST).value_or(std::string());
}

void AppConnection::LoadFacebookPicture() {
    if (!httpManager) return;
    // The picture service is a setting; a build that names none (the development one) fetches nothing.
    const std::string host = SocialPictureHost();
    const std::string& id = core::DataLoader::player().fb_id;
    if (host.empty() || id.empty()) {
        engine::Log::Info(kLog, "no social picture to fetch after the merge");
        return;
    }
    // The id follows the host directly, so the setting has to end with its own separator. Id "42"
    // gives the host, then "42/picture?type=square&width=256&height=256". Escaping keeps
    // characters in the id from altering the path.
    const std::string address = host + core::TextTimeWeb::EscapeURL(id) + "/picture?type=square&width=256&height=256";
    // An earlier download is stopped first, so two merges in a row do not leave two fetches
    // running.
    pictureDownload.Stop();
    pictureDownload = httpManager->GetImageFromURL(
        address, [this](std::optional<engine::Sprite> sprite, std::vector<std::uint8_t> fileData) {
            OnSpriteLoaded(std::move(sprite), std::move(fileData));
        });
}

void AppConnection::OnSpriteLoaded(std::optional<engine::Sprite> sprite, std::vector<std::uint8_t> fileData) {
    // The download has ended, with or without a picture, so its handle is let go.
    pictureDownload = PictureDownload();
    if (!sprite) return;
    // Raised before the hash is compared: listeners get the picture even when it is unchanged and
    // no upload follows.
    OnMergeNewPicture.Raise(*sprite);
    core::MemoryStream stream;
    core::GameUtils::addToMemoryStream(stream, fileData);
    const std::string hash = core::GameUtils::GetFileMD5(stream);
    core::DeviceData& device = core::DataLoader::device();
    // The same bytes as last time need no upload. With no stored hash the picture counts as new.
    if (!device.avatar_hash.empty() && device.avatar_hash == hash) return;
    engine::Log::Info(kLog, "Facebook processing picture new hash:{}. old hash:{}", hash, device.avatar_hash);
    device.avatar_hash = hash;
    // The size of the raw file, not of the Base64 text sent below, which is about a third longer:
    // 3000 bytes become 4000 characters.
    device.avatar_size = static_cast<std::int64_t>(fileData.size());
    device.save();
    if (httpManager) httpManager->GetAvatarRequest()->send(core::GameUtils::Base64Encode(fileData));
}

void AppConnection::OnProfilePictureReady() {
    core::PlatformManager* platform =
        core::AppSystems::initialized() ? core::AppSystems::instance().platform() : nullptr;
    if (platform == nullptr) return;
    AppConnection* app = _instance.get();
    if (platform->jpeg.empty())
        engine::Log::Info(kLog, "OnProfilePictureReady: jpeg is empty");
    else if (app != nullptr && app->httpManager)
        app->httpManager->GetAvatarRequest()->send(core::GameUtils::Base64Encode(platform->jpeg));
    // Cleared whether or not the picture was sent, so the platform does not keep the bytes after
    // this call.
    platform->ClearPicture();
}

// ---------------------------------------------------------------- developer replay

void AppConnection::LoadPreviousVirtualHostState(int file, bool especial) {
    // Works only on an offline game, whose state is held by the plugged-in virtual host.
    if (!tcp_client || !tcp_client->IsVirtualHostPlugged()) return;
    tcp_client->LoadVirtualHostState(file, especial);
    Table* table = Table::Current();
    const std::optional<GameState> state = tcp_client->GetVirtualHostGameState();
    if (table == nullptr || !state) return;
    // The loaded state goes into the table first; the question marks and the power-up panel are
    // then refreshed on top of it.
    table->SetState(*state);
    table->ForceRefreshQuestionMarks();
    if (!table->IsPowerUpPanelShown()) table->ShowPowerUpPanelAfter(0.5f);
}

void AppConnection::SaveNextToLastVirtualHostState() {
    if (tcp_client && tcp_client->IsVirtualHostPlugged()) tcp_client->SaveVirtualHostState(true);
}

// ---------------------------------------------------------------- chat senders

void AppConnection::getContactList() {
    // This and the senders below ask isConnected, which looks at the registered instance, and then
    // use their own client; call them on the object that instance() returns.
    if (isConnected()) tcp_client->addToWriteBuffer(PackageFormatter::make(RequestFactory::FOLLOW_LISTS), true);
}

void AppConnection::openChatWith(const FollowPlayerData& d) {
    if (!isConnected()) return;
    // Remembered only when the request can go out, so an attempt while offline leaves the previous
    // partner in place.
    chatting_with = d;
    tcp_client->addToWriteBuffer(PackageFormatter::make(RequestFactory::INITIATE_CHAT, std::string_view(d.id)), true);
}

void AppConnection::tellOthersToRefreshChat() {
    if (!isConnected()) return;
    // Names the group in `chatting_groupId`, which has to be set before this call.
    tcp_client->addToWriteBuffer(
        PackageFormatter::make(RequestFactory::GET_NEW_CHAT_MESSAGES, std::string_view(chatting_groupId)), true);
}

bool AppConnection::markMessageAsRead(const std::string& mesgID) {
    if (!isConnected()) return false;
    // Group and message share one text field, split by a bar: group "g7" and message "15" give
    // "g7|15".
    const std::string text = chatting_groupId + "|" + mesgID;
    // Passes on the write buffer's answer, so false means either no connection or a package that
    // was not accepted.
    return tcp_client->addToWriteBuffer(
        PackageFormatter::make(RequestFactory::MARK_MESSAGE_AS_READ, std::string_view(text)), true);
}

}  // namespace net
