// Every sound event the game names finds a baked clip for each variant it can pick, and every baked clip is
// levelled like the others and never clips. The events are read from the header that declares them, so an
// event added there without a clip fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/sound/sound_clips.h"
#include "core/sound/sound_variants.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/resources.h"

namespace {

const engine::Resources& Baked() {
    static const engine::Resources resources = engine::Resources::BesideExecutable();
    return resources;
}

// The event names of core::SoundEvents, as the header spells them.
std::vector<std::string> DeclaredEvents() {
    const auto header = std::filesystem::path(__FILE__).parent_path() / "../../src/core/sound/sound_events.h";
    std::ifstream in(header);
    if (!in) ADD_FAILURE() << "cannot read " << header;
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    static const std::regex constant(R"re(static constexpr std::string_view \w+\s*=\s*"([^"]+)")re");
    std::vector<std::string> events;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), constant); it != std::sregex_iterator(); ++it)
        events.push_back((*it)[1]);
    // Every constant matched: none written in a form the pattern misses.
    std::size_t declared = 0;
    for (std::size_t at = source.find("std::string_view"); at != std::string::npos;
         at = source.find("std::string_view", at + 1))
        ++declared;
    EXPECT_EQ(events.size(), declared) << header;
    return events;
}

bool IsBaked(const std::string& clip) {
    return Baked().Exists(std::string(core::SoundClips::EFFECTS_FOLDER) + clip + ".wav") ||
           Baked().Exists(std::string(core::SoundClips::MUSIC_FOLDER) + clip + ".wav");
}

TEST(BakedSounds, EveryEventHasABakedClipForEachVariantItCanPlay) {
    const std::vector<std::string> events = DeclaredEvents();
    ASSERT_GT(events.size(), 100u);
    engine::Random rng(11);
    core::SoundVariants variants(rng);
    for (const auto& event : events) {
        // Parameters past both ends of every by-parameter group, and enough draws to meet every random take.
        std::set<std::string> clips;
        for (int parameter = -1; parameter <= 14; ++parameter)
            for (int draw = 0; draw < 24; ++draw)
                clips.insert(variants.ClipFor(event, static_cast<float>(parameter), rng));
        for (const auto& clip : clips) EXPECT_TRUE(IsBaked(clip)) << "event " << event << " plays " << clip;
    }
    // The reminders' own sounds, which the phone plays by file name.
    for (const auto* reminder : {"noti_yuhu", "noti_normal"}) EXPECT_TRUE(IsBaked(reminder)) << reminder;
}

// The level of a whole clip, all channels together.
double RmsDb(const engine::AudioClip& clip) {
    double sum = 0;
    for (const float s : clip.Samples()) sum += static_cast<double>(s) * s;
    return 10 * std::log10(sum / static_cast<double>(std::max<std::size_t>(clip.Samples().size(), 1)) + 1e-20);
}

std::vector<std::shared_ptr<const engine::AudioClip>> BakedClips(std::string_view folder) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const auto& entry : std::filesystem::directory_iterator(Baked().Root() / folder)) {
        if (entry.path().extension() != ".wav") continue;
        auto loaded = engine::AudioClip::LoadWavFile(entry.path().stem().string(), entry.path());
        if (!loaded)
            ADD_FAILURE() << loaded.error;
        else
            clips.push_back(std::move(loaded.clip));
    }
    std::ranges::sort(clips, {}, [](const auto& clip) { return clip->Name(); });
    return clips;
}

TEST(BakedSounds, EveryClipIsLevelledAudibleAndNeverClips) {
    // Effects are one-shots; music loops long enough not to nag, at half the effects' rate (the baked
    // folder's size). The levels window keeps a soft rustle and a loud fanfare within earshot of each other
    // once both are peaked alike.
    struct Kind {
        std::string_view folder;
        int sampleRate;
        double shortest, longest, quietestRms, loudestRms;
    };
    const Kind kinds[] = {{core::SoundClips::EFFECTS_FOLDER, 48000, 0.03, 3.0, -30.0, -10.0},
                          {core::SoundClips::MUSIC_FOLDER, 24000, 20.0, 120.0, -24.0, -12.0}};
    std::size_t checked = 0;
    for (const Kind& kind : kinds) {
        for (const auto& clip : BakedClips(kind.folder)) {
            const std::string& name = clip->Name();
            float peak = 0;
            for (const float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
            const double peakDb = 20 * std::log10(peak + 1e-20f);
            EXPECT_EQ(clip->SampleRate(), kind.sampleRate) << name;
            EXPECT_EQ(clip->Channels(), 1) << name;
            EXPECT_LE(peakDb, -1.0) << name;  // headroom, whatever the levelling did
            EXPECT_NEAR(peakDb, -3, 0.2) << name;
            EXPECT_GE(RmsDb(*clip), kind.quietestRms) << name << " is all but silent";
            EXPECT_LE(RmsDb(*clip), kind.loudestRms) << name << " is squashed against its peak";
            EXPECT_GE(clip->Length(), kind.shortest) << name;
            EXPECT_LE(clip->Length(), kind.longest) << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100u);
}

// A loop played round joins its last sample to its first: that jump must be no larger than the steps the
// music itself takes from one sample to the next (a click would stand far above them). Per channel: whether the
// join is within the step that only one in a thousand of the clip's own exceeds.
std::vector<bool> JoinsWithoutAStep(const engine::AudioClip& clip) {
    const auto channels = static_cast<std::size_t>(clip.Channels());
    const std::span<const float> samples = clip.Samples();
    const std::size_t frames = clip.Frames();
    std::vector<bool> smooth;
    for (std::size_t c = 0; c < channels && frames > 2; ++c) {
        std::vector<float> steps;
        steps.reserve(frames - 1);
        for (std::size_t i = 1; i < frames; ++i)
            steps.push_back(std::fabs(samples[i * channels + c] - samples[(i - 1) * channels + c]));
        const auto rare = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), rare, steps.end());
        smooth.push_back(std::fabs(samples[c] - samples[(frames - 1) * channels + c]) <= *rare);
    }
    return smooth;
}

TEST(BakedSounds, ALoopCutMidCycleHasAStepAndOneOfWholeCyclesNone) {
    const auto tone = [](double hertz) {
        std::vector<float> samples(48000);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / 48000));
        return engine::AudioClip::FromSamples("tone", 48000, 1, std::move(samples));
    };
    EXPECT_EQ(JoinsWithoutAStep(*tone(440)), std::vector<bool>{true});      // 440 whole cycles in the second
    EXPECT_EQ(JoinsWithoutAStep(*tone(441.25)), std::vector<bool>{false});  // ends a quarter cycle on, at its crest
}

TEST(BakedSounds, EveryMusicLoopJoinsWithoutAStep) {
    const auto clips = BakedClips(core::SoundClips::MUSIC_FOLDER);
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        const std::vector<bool> smooth = JoinsWithoutAStep(*clip);
        EXPECT_EQ(smooth, std::vector<bool>(static_cast<std::size_t>(clip->Channels()), true)) << clip->Name();
    }
}

}  // namespace
