#pragma once
// One player as the set-up dialogs and the toasts show them: picture, country flag and nickname, an optional
// countdown, and a highlight driven by the slot's tab state. Setters only record the value and ask for a
// refresh, which the slot makes in its next frame while it is shown. Pictures are kept in a cache shared by
// every slot, by avatar id.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "net/http/http_manager.h"

namespace ui {

class UIPlayerSlot : public engine::Component {
public:
    static constexpr engine::Color DISABLED_COLOUR = engine::Color::FromRgba32(0x969696FF);
    static constexpr std::string_view EMPTY_NICKNAME = "- - -";
    // The animator's int parameter that the tab state drives.
    static constexpr std::string_view TAB_STATE = "playerTabState";
    // More cached pictures than this and the cache starts over.
    static constexpr std::size_t CACHE_LIMIT = 100;

    // Avatar ids: built-in pictures packed with the game, and player accounts, whose pictures are fetched as
    // the seat avatars fetch them (picture_address.h).
    static constexpr std::string_view BUILT_IN_PREFIX = "PPP";
    static constexpr std::string_view LOCAL_PICTURE = "PPPLOCAL";
    static constexpr std::string_view NO_PICTURE = "PPPEMPTY";
    static constexpr std::string_view BUILT_IN_FOLDER = "Sprites/avatars/";

    void setNickname(const std::string& text);
    void setCountryCode(const std::string& code);
    void setTabAnimation(int state);
    // Shows the countdown with `secs` seconds.
    void showTimer(int secs);
    void hideTimer();
    // An empty seat: no picture, no flag, "- - -", greyed.
    void clear();
    void forceRefresh() { executeRefresh = true; }
    void refreshPersonality() {}

    // Where the picture of `id` comes from: the resource name of a built-in picture, the address of an
    // account's picture, or "" when the id has none.
    [[nodiscard]] std::string getPictureURL() const { return PictureAddress(id); }
    [[nodiscard]] static std::string PictureAddress(std::string_view avatarId);
    // Shows the picture of `id`: from the cache, or loaded now (built-in) or fetched (an
    // account's picture, through the connection owner's web requests). A hidden slot loads when it is next shown.
    void loadAvatarPicture();
    void OnSpriteLoaded(std::optional<engine::Sprite> sprite);

    std::optional<engine::Sprite> defaultPicture;
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Label> nickname;
    engine::Handle<engine::Animator> tapsAnimator;
    // The player's avatar id.
    std::string id;
    // Tinted DISABLED_COLOUR when the slot is cleared.
    engine::Handle<engine::Image> imageFillColour;
    engine::Handle<engine::Image> nicknameFillColour;
    int localSlot = 0;
    engine::Handle<engine::Image> flag;
    engine::Handle<engine::Node> timer;
    engine::Handle<engine::Label> timerText;

    static inline std::map<std::string, engine::Sprite, std::less<>> cache_pictures;

protected:
    void Update(float dt) override;

private:
    void Refresh();
    void ShowFlag();
    [[nodiscard]] static bool IsBuiltIn(std::string_view avatarId);
    [[nodiscard]] static std::optional<engine::Sprite> LoadBuiltIn(std::string_view avatarId);

    std::string _country_code;
    bool executeRefresh = false;
    int _animationState = 0;
    std::string _nickname;
    bool pendingLoadAvatar = false;
    net::PictureDownload _load;
};

}  // namespace ui
