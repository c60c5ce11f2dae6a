#pragma once
// The start-up component of the first scene. It makes the service registry exactly once per run, on waking
// or, should it wake too early for that, when the application regains focus, and gives the registry what
// only it holds: the die meshes set on it by the scene and the country flags of the flags atlas resource.
// It should wake before any other component asks for the registry, so the first scene builds it first; a
// registry made earlier by someone else still receives the meshes and flags from it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace core {

class InitializeApp final : public engine::Component {
public:
    // The resource that holds the country flags, one sprite per country named by its two-letter code first.
    static constexpr std::string_view FLAGS_BUNDLE = "atlases/flags_atlas";

    // The die designs and their hidden-face variants, set by the scene's builder.
    std::vector<std::shared_ptr<engine::Mesh>> diceModels;
    std::vector<std::shared_ptr<engine::Mesh>> diceHiddenModels;

    // The one-time start-up step; does nothing once the registry has received the meshes and flags.
    void checkForInitializetion();
    // Replaces the registry's flags with those of the flags resource (none when it cannot be read).
    static void setAllCountryFlags();
    // Nothing to ask on this platform.
    void ShowAppleATTrackingPopup() {}

protected:
    void Awake() override { checkForInitializetion(); }
    void OnApplicationFocus(bool focused) override {
        if (focused) checkForInitializetion();
    }

private:
    // The emote frame lists join the start-up step here once the emotes exist.
    void loadEmoteFrames() {}
};

}  // namespace core
