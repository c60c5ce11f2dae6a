#pragma once
// What the seat avatars ask of parts of the game that sit on a higher floor or come later: the voice chat of
// the game scene, and other ways to show the public profile and the shop than their dialogs. Each is an
// optional function that its owner installs (and empties when it goes); the avatars check each before calling
// and do without what is missing (the profile and the shop then open their dialogs). Main thread only.

#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "rules/domain.h"

namespace ui {

class PlayerAvatar;

// How many of a seat's power-up slots hold each power-up id.
inline constexpr int POWERUP_IDS = 16;
using PowerUpCounter = std::array<int, POWERUP_IDS>;

// The power-up whose count rose, and the interface point of the slot it goes to: canvas units from the centre
// of the avatar's root canvas (an anchored position under that canvas).
struct PowerUpSlotTarget {
    LudoBot::Ludo::Domain::PowerUp powerUp = LudoBot::Ludo::Domain::PowerUp::None;
    glm::vec2 position{0, 0};
};

struct AvatarServices {
    // Whether the voice of that seat is playing now.
    static inline std::function<bool(int slot)> isRemoteMicPlaying;
    // Mutes or unmutes that seat's voice; answers whether the seat is muted now.
    static inline std::function<bool(int slot)> toggleMuteRemoteMic;
    // The public profile of a player id.
    static inline std::function<void(const std::string& id)> showProfile;
    // The coins shop.
    static inline std::function<void()> showShop;

    // Empties every hook (tests, and a scene that goes).
    static void Reset() {
        isRemoteMicPlaying = {};
        toggleMuteRemoteMic = {};
        showProfile = {};
        showShop = {};
    }
};

}  // namespace ui
