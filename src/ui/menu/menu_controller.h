#pragma once
// What the main menu does beside its listener: the three-state sound button (music and effects, effects only,
// silence), the settings button, whose language change starts the game's scenes again from the loading scene,
// the question asked now and then (rate the game, or join the community), each at most once a run and never
// again once accepted, and the mail to support. The scene's builder sets the pictures and buttons; the menu's
// parts call the operations.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

// The sections of the menu and its bottom tabs, as the menu graph's variables hold them.
enum class BTMainMenuSections : std::int32_t {
    TitleScreen = 0,
    OfflineMenu = 1,
    OnlineOptions = 2,
    OnlineCheckList = 3,
    OnlineMenu = 4,
    RollTheDice = 5,
    Support = 6,
    Invalid = 7,
};
enum class BTBottomOptions : std::int32_t {
    PlayerProfile = 0,
    Buildings = 1,
    Goals = 2,
    MatchMaking = 3,
    Leaderboards = 4,
    Shop = 5,
};
enum class BTDieFaces : std::int32_t { RANDOM = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6 };

class MenuController final : public engine::Component {
public:
    static constexpr std::string_view LOADING_SCENE = "Loading";
    // The setting that holds the support address.
    static constexpr std::string_view SUPPORT_MAIL_KEY = "support_mail";
    // The device's start-up counter: the rate question after this many starts, the community question at these.
    static constexpr long RATE_AFTER_STARTS = 3;
    static constexpr long COMMUNITY_FROM_START = 6;
    static constexpr long COMMUNITY_TO_START = 8;
    // The starts on which the advertising consent step is offered.
    static constexpr long CONSENT_FROM_START = 2;
    static constexpr long CONSENT_TO_START = 6;

    // The rate and community questions may still be asked in this run.
    static inline bool showRatePopup = true;
    static inline bool showJoinCommunityPopup = true;
    // Whether the last game was won; set by whoever knows (the game scene lives above this floor).
    static inline std::function<bool()> lastGameWon;
    // Set when the game scene has been entered: the menu opens its online section when the player comes back.
    static inline bool loadedGameplayScene = false;
    static constexpr std::string_view BOTTOM_OPTION = "BottomOption";

    // Set by the builder: exactly one of the three pictures of the sound button is shown.
    engine::Handle<engine::Node> soundIconAll, soundIconNoMusic, soundMute;
    engine::Handle<UIOptionButton> soundOption;
    engine::Handle<UIOptionButton> settingsOption;  // may be absent
    // The menu graph's variables.
    std::shared_ptr<engine::Blackboard> blackboard;

    // Writes the tab into the graph's "BottomOption" (bound to the tab buttons).
    void SetBottomOption(int option);

    void refreshSoundButtonState();
    // Music and effects → effects only → silence → music and effects; the state is stored.
    void onSoundClick();
    // The settings dialog, which restarts the scenes after a language change.
    void onSettingsClick();
    static void onSettingsRequiresRestart();
    void onRateConfirmed();
    void onRateLater();
    void onJoinCummunityConfirmed();
    void onJoinCummunityLater();

    // Opens a mail to support, its subject naming the player's id and its body the version.
    static void ContactSupport();
    // A mail link to support whose subject is `topic` with the player's id in brackets and whose body is the
    // version; ContactSupport opens it with SUPPORT_TOPIC.
    static constexpr std::string_view SUPPORT_TOPIC = "Kavrex Support";
    [[nodiscard]] static std::string SupportMailLink(std::string_view topic = SUPPORT_TOPIC);

protected:
    void Start() override;

private:
    void AskOneQuestion();

    engine::Connection _soundClicks;
    engine::Connection _settingsClicks;
};

}  // namespace ui
