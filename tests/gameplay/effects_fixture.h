#pragma once
// The game scene of the board tests with a sound manager on a silent device, whose plays the effect tests read
// by event name.

#include <memory>
#include <string>
#include <vector>

#include "board_scene_fixture.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_output.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

class EffectsTest : public GameSceneTest {
protected:
    static constexpr int RATE = 48000;

    void SetUp() override {
        GameSceneTest::SetUp();
        core::SoundOutput::Install(device);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        core::SoundOutput::Install(nullptr);
    }

    // The scene built, a sound manager on its roots that knows the effects' sounds, and every effect found.
    void BuildWithSound(int width = 540, int height = 960) {
        Build(width, height);
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const char* name :
             {"new_turn", "teleport1", "teleport2", "firework_rocket_launch", "pop", "powerup_triggered",
              "powerup_acquired", "star_flying", "star_land", "die_appears", "skip_turn_sound", "button_down",
              "button_out", "button_over", "explosion_large_with_glass_debris_002"})
            clips.push_back(engine::AudioClip::FromSamples(name, RATE, 1, std::vector<float>(RATE / 100, 0.1f)));
        sound = &loop->scenes().ActiveScene().CreateRoot("sound").AddComponent<core::SoundManager>(std::move(clips));
        Step();
        seen = sound->poolIndex();
    }

    // The sounds played since the last call, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        const std::size_t now = sound->poolIndex();
        for (std::size_t i = (seen + 1) % core::SoundManager::POOL_SIZE; seen != now;
             i = (i + 1) % core::SoundManager::POOL_SIZE) {
            const auto& clip = sound->poolSource(i).clip();
            names.push_back(clip ? clip->Name() : "");
            seen = i;
        }
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    std::shared_ptr<engine::AudioDevice> device =
        std::make_shared<engine::AudioDevice>(engine::AudioDeviceOptions{.sampleRate = RATE, .output = false});
    core::SoundManager* sound = nullptr;
    std::size_t seen = 0;
};
