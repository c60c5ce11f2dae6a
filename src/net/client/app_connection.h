#pragma once
// The connection owner: the scene component that holds the program's link to the outside, the web requests
// and the current TCP client. It lives across scene loads as a singleton, sends the start-up request, makes a
// TCP client once the reply has been verified, pumps the client's records to the listeners every frame,
// reacts to the application losing and regaining focus, shows the lost-connection dialog with its "try
// again" button, and sends the player's extra profile data after every identification. It also holds what
// the scenes share about the connection: the current room and the single-reply slots of the menu panels.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "net/client/tcp_client.h"
#include "net/http/http_manager.h"
#include "net/http/http_owner.h"
#include "net/wire/records.h"

namespace net {

class AppConnection final : public engine::Component, public HttpOwner {
public:
    AppConnection();
    ~AppConnection() override;

    // The instance, found on the roots of the active scene on first use; null when there is none.
    [[nodiscard]] static AppConnection* instance();
    // An instance exists, it has a TCP client, and that client is available and identified (or offline).
    [[nodiscard]] static bool isConnected();
    [[nodiscard]] static bool RequireListenerHookAfterReconnection();
    void SetListenerAsHooked(bool value) { _requireListenerHook = !value; }

    void initializeTcpSocket(bool performConnect) override;
    void Disconnect(bool showPopupConnectionLost);
    void DestroyTcpClient(DisconnectSocketReason reason);
    void releaseAllResources();

    void MergeDevice(const std::string& playerFbId, const std::string& playerFbName);
    void OnMergeResult(const std::string& result) override;
    void LoadFacebookPicture();
    // The host of linked social identities' pictures (a setting); empty when this build names none.
    [[nodiscard]] static std::string SocialPictureHost();
    void LoadPreviousVirtualHostState(int file, bool especial);
    void SaveNextToLastVirtualHostState();

    void getContactList();
    void openChatWith(const FollowPlayerData& d);
    void tellOthersToRefreshChat();
    bool markMessageAsRead(const std::string& mesgID);

    static void OnProfilePictureReady();

    [[nodiscard]] bool firstTimeLogin() const override { return firstTimeLoginFlag; }
    void setLeaderboardResets(std::chrono::system_clock::time_point moment) override { leaderboardResets = moment; }

    std::shared_ptr<KelmPellicsRoomInfoDTO> current_room;
    std::uint32_t last_current_room_id = 0;
    std::uint32_t current_room_id = 0;
    engine::Signal<const std::string&> OnMergeNewNickname;
    engine::Signal<const engine::Sprite&> OnMergeNewPicture;
    // Single-reply slots: the panel that asks fills one just before sending and empties it on the reply.
    std::function<void(const std::shared_ptr<KelmPublicPlayerProfileDTO>&)> OnPublicPlayerInfoReceived;
    std::function<void(const std::shared_ptr<KelmFollowListsDTO>&)> OnFollowersListReceived;
    std::function<void(const std::shared_ptr<KelmPellicsBasicRoomInfoDTO>&)> OnRoomInfoReceived;
    std::function<void(const std::shared_ptr<KelmLeaderboardDTO>&)> OnLeaderboardReceived;
    bool firstTimeLoginFlag = false;
    std::string chatting_groupId;
    std::unique_ptr<HttpManager> httpManager;
    std::shared_ptr<KelmTCPClient> tcp_client;
    FollowPlayerData chatting_with;
    PictureDownload pictureDownload;
    std::chrono::system_clock::time_point leaderboardResets{};

    // How new clients run their threads (tests make them stepped).
    KelmTCPClient::Threads clientThreads = KelmTCPClient::Threads::IfPlaying;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void createInstance(AppConnection* app);
    void onTcpConnected();
    void onTcpDisconnected();
    void OnSpriteLoaded(std::optional<engine::Sprite> sprite, std::vector<std::uint8_t> fileData);
    void ForceReconnectionOrCreateClient();

    static inline engine::Handle<AppConnection> _instance;
    bool _requireListenerHook = false;
    engine::Connection _connectedSubscription;
    engine::Connection _lostSubscription;
    // The game-services log-in: its end sends the start-up request, and its new pictures become the avatar.
    engine::Connection _platformLogInSubscription;
    engine::Connection _platformPictureSubscription;
};

}  // namespace net
