#pragma once
// One seat's avatar: the player's picture (downloaded once and kept in a cache all avatars share), nickname,
// country flag, progress to the goal in per cent, the power-ups the seat holds with their counts, a frame in
// the seat's colour, the animated turn frame with its turn clock and delayed name tag, the auto-play badge,
// a microphone icon while the seat's voice plays, and a small panel of options on the player (profile,
// poke, report, follow, mute). The menus' lists reuse it without the game parts: every reference may be
// missing, and what is missing is skipped.
//
// Setters only record the player; the flag and the picture are refreshed in the avatar's next frame while
// it is active, so an avatar that is hidden refreshes when it is next shown.
//
// Player ids: empty is an empty seat; "PPP…" a bot of the offline host; "LocalPlayer…" a person of an
// offline game on this phone; a decimal number a social-network account; anything else a server account,
// whose picture lies in the avatar store (see ui/widgets/picture_address.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "net/http/http_manager.h"
#include "net/wire/bytes.h"
#include "rules/game_state.h"
#include "ui/avatar/avatar_services.h"
#include "ui/avatar/coins_player.h"
#include "ui/avatar/player_tag_name.h"

namespace ui {

class PlayerAvatar final : public engine::Component {
public:
    // The seat colour of an avatar, in the board's seat order.
    enum class Colour : int { YELLOW = 0, GREEN = 1, RED = 2, BLUE = 3 };

    // The frame's tint of each seat colour.
    static constexpr std::array<engine::Color, 4> FRAME_COLOURS = {
        engine::Color::FromRgba32(0xFFDE00FF), engine::Color::FromRgba32(0x13E000FF),
        engine::Color::FromRgba32(0xFF3636FF), engine::Color::FromRgba32(0x0954FFFF)};
    // The tint of `colour`, or none outside the four seats.
    [[nodiscard]] static std::optional<engine::Color> FrameColour(Colour colour);

    static constexpr std::string_view BOT_PREFIX = "PPP";
    static constexpr std::string_view OFFLINE_HUMAN_PREFIX = "LocalPlayer";
    // More cached pictures than this and the cache starts over before the next one is added.
    static constexpr std::size_t CACHE_LIMIT = 200;
    static constexpr std::string_view PROGRESS_FORMAT = "{0}%";
    // The localisation keys of the report question.
    static constexpr std::string_view REPORT_TITLE_KEY = "dialog_report_player_title";
    static constexpr std::string_view REPORT_TEXT_KEY = "dialog_report_player";
    static constexpr std::string_view YES_KEY = "dialog_yes_option";
    static constexpr std::string_view CANCEL_KEY = "dialog_cancel_option";

    // The address of the picture of a social or server account (empty for other ids).
    [[nodiscard]] static std::string PictureAddress(std::string_view id);

    // ---- filled by the room, the scene registry and the board
    // Once per avatar (also when it starts): hides the turn frame, tints the frame, and clears the seat.
    void initialize();
    // An empty seat: no player, name, badge, coins or progress, the default picture, a download stopped.
    void clear();
    [[nodiscard]] bool IsEmpty() const { return _id.empty(); }
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] const std::string& nicknameText() const { return _nickname; }
    [[nodiscard]] std::uint8_t slot() const { return _slot; }

    // The seat's index; the local player's seat of an online game shows the local player's coins.
    void setSlotIndex(std::uint8_t slot);
    void setID(const std::string& id);
    void setCountryCode(const std::string& cc);
    // Nothing for an absent name. Arabic names are shaped for display here, once.
    void setNickname(const std::optional<std::string>& nickname);
    void ShowAutoPlay(bool b);
    // `value` from 0 to 1; hidden for an empty seat.
    void UpdateProgress(float value);
    // The turn frame with its clock and name tag, or none of them.
    void showAnimatedFrame(bool v);
    // Shows the clock from its start while the turn frame shows (never in an offline game).
    void ResetClock();
    void HideClock();

    // ---- power-ups
    // Seat `seat`'s slots of the state counted by power-up id; ids below SkipMove are never counted.
    [[nodiscard]] static PowerUpCounter CountPowerUps(const LudoBot::Ludo::GameState& gs, int seat);
    // Each held power-up in an icon slot of its own with its count (shown above 1); icons keep their slots
    // while their counts stay positive and a new power-up takes the first free slot.
    void refreshPowerUps(const PowerUpCounter& uiPowerupCounter);
    // The first power-up (by id) whose count rose above what its slot shows, with its slot's position.
    [[nodiscard]] std::optional<PowerUpSlotTarget> getPowerUpHigherChanged(
        const PowerUpCounter& uiPowerupCounter) const;

    // ---- the rest
    // Someone followed the local player.
    void flashNotification();
    void HidePlayerNameTag();
    // Closes whichever avatar's options panel is open.
    static void HideCurrentAvatarOptions();
    // Replaces the cached picture of this avatar's player (the local player changed the own picture).
    void OverwritePicture(const engine::Sprite& picture);

    // Bound to the avatar's buttons.
    void ToggleOptionsOnOff();
    void OptionInfoClick();
    void OptionPokeClick();
    void OptionReportClick();
    void OptionFollowClick();
    void OptionMuteClick();
    void ShowShopPopup();

    // Whether this avatar's options panel is the open one.
    [[nodiscard]] bool optionsOpen() const;
    [[nodiscard]] bool followSent() const { return _followSent; }
    [[nodiscard]] bool reportSent() const { return _reportSent; }
    [[nodiscard]] bool pokeSent() const { return _pokeSent; }
    [[nodiscard]] bool downloading() const { return _download.IsRunning(); }

    // ---- references, set by the builder
    std::optional<engine::Sprite> defaultPicture, humanPicture, cpuPicture;
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Label> nickname;
    engine::Handle<engine::Label> progressPercent;
    engine::Handle<engine::Image> flag;
    engine::Handle<CoinsPlayer> coins;
    engine::Handle<engine::Node> microphone;
    Colour color = Colour::YELLOW;
    engine::Handle<engine::Node> options;  // its animator (if any) plays the panel's entrance
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Node> selected;  // the turn frame
    // By power-up id; an id without an icon shows none.
    std::array<std::optional<engine::Sprite>, POWERUP_IDS> powerupsIcons;
    // The icon slots (an image each, shown or hidden by its node) and each slot's count label.
    std::vector<engine::Handle<engine::Image>> powerup;
    std::vector<engine::Handle<engine::Label>> amount;
    engine::Handle<engine::Animator> flashAnimator;
    engine::Handle<engine::Node> muteIcon;
    engine::Handle<engine::Animator> clock;
    engine::Handle<engine::Node> autoMode;
    std::optional<engine::Sprite> optionEnabled, optionDisabled;
    engine::Handle<engine::Image> reportPlayerImage, pokePlayerImage, followPlayerImage, mutePlayerImage;
    engine::Handle<PlayerTagName> playerTagName;
    // Shown exactly while this is the local player's seat.
    engine::Handle<engine::Node> localFrame;

    // Shared by every avatar: the pictures by player id, and the open options panel.
    static inline std::map<std::string, engine::Sprite, std::less<>> cache_pictures;
    static inline engine::Handle<PlayerAvatar> currentAvatarOptions;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void RefreshFlag();
    void RefreshPicture();
    void OnPictureDownloaded(const std::string& requestedId, std::optional<engine::Sprite> sprite);
    void ShowPicture(const std::optional<engine::Sprite>& sprite);
    void RefreshOptionButtons();
    void SetOption(engine::Image* button, bool enabled);
    void HideOptions();
    [[nodiscard]] bool IsLocalSeat() const;
    // Queues a package for the server (reconnecting when the link is down); false without a client.
    static bool Send(net::Bytes package);
    void SendReport();
    // The icon slot that shows `powerUp`, or the first free one, or none.
    [[nodiscard]] int SlotShowing(int powerUp) const;
    [[nodiscard]] int FirstFreeSlot() const;
    [[nodiscard]] int ShownCount(int slot) const;
    [[nodiscard]] glm::vec2 CanvasPosition(const engine::Image& slot) const;

    bool _initialize = false;
    bool executeRefresh = false;
    std::string _nickname;
    std::string _country_code;
    std::string _id;
    std::uint8_t _slot = 0;
    // The power-up id each icon slot shows (-1: none yet).
    std::vector<int> _slotIcons;
    net::PictureDownload _download;
    bool _followSent = false;
    bool _reportSent = false;
    bool _pokeSent = false;
};

}  // namespace ui
