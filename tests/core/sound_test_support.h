#pragma once
// A sound manager on a silent audio device, in a scene of a loop the test steps, under a clock the test
// moves. Clips are short steady tones named as the test asks.

#include <memory>
#include <string>
#include <vector>

#include "core/sound/sound_manager.h"
#include "core/sound/sound_output.h"
#include "core_test_support.h"
#include "engine/core/clock.h"
#include "engine/scene/loop.h"

class SoundTest : public CoreTest {
protected:
    static constexpr int RATE = 48000;

    void SetUp() override {
        CoreTest::SetUp();
        core::SoundOutput::Install(device);
        core::SoundManager::rng().Seed(7);
    }
    void TearDown() override {
        loop.reset();
        core::SoundOutput::Install(nullptr);
        CoreTest::TearDown();
    }

    static std::shared_ptr<const engine::AudioClip> Tone(std::string name, double seconds = 0.1) {
        return engine::AudioClip::FromSamples(std::move(name), RATE, 1,
                                              std::vector<float>(static_cast<std::size_t>(RATE * seconds), 0.5f));
    }

    // Loads a scene of that name holding a manager with a tone for each name; returns the live manager.
    core::SoundManager& Manager(std::vector<std::string> names, const std::string& scene = "Menu") {
        loop->scenes().Register(scene, [names](engine::Scene& built) {
            std::vector<std::shared_ptr<const engine::AudioClip>> clips;
            for (const auto& name : names) clips.push_back(Tone(name));
            built.CreateRoot("sound").AddComponent<core::SoundManager>(std::move(clips));
        });
        loop->scenes().LoadScene(scene);
        return *core::SoundManager::instance();
    }

    static const engine::AudioSource& LastSource(const core::SoundManager& sound) {
        return sound.poolSource(sound.poolIndex());
    }
    static std::string LastClip(const core::SoundManager& sound) {
        const auto& clip = LastSource(sound).clip();
        return clip ? clip->Name() : "";
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop->Step();
    }
    void Later(std::chrono::milliseconds step) { clock.Advance(step); }

    std::shared_ptr<engine::AudioDevice> device =
        std::make_shared<engine::AudioDevice>(engine::AudioDeviceOptions{.sampleRate = RATE, .output = false});
    engine::ManualClock clock;
    engine::ScopedClock useClock{clock};
    std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
};
