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
#include <sstream>
#include <string>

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
}

TEST(BakedSounds, EveryClipIsLevelledAndNeverClips) {
    // Effects are one-shots, music loops long enough not to nag.
    const std::map<std::string_view, std::pair<double, double>> lengths = {
        {core::SoundClips::EFFECTS_FOLDER, {0.03, 3.0}}, {core::SoundClips::MUSIC_FOLDER, {6.0, 120.0}}};
    int checked = 0;
    for (const auto& [folder, range] : lengths) {
        for (const auto& entry : std::filesystem::directory_iterator(Baked().Root() / folder)) {
            if (entry.path().extension() != ".wav") continue;
            const std::string name = entry.path().filename().string();
            const auto loaded = engine::AudioClip::LoadWavFile(name, entry.path());
            ASSERT_TRUE(loaded) << loaded.error;
            const auto& clip = *loaded.clip;
            float peak = 0;
            for (const float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
            const double peakDb = 20 * std::log10(peak);
            EXPECT_EQ(clip.SampleRate(), 48000) << name;
            EXPECT_LE(peakDb, -1.0) << name;  // headroom, whatever the levelling did
            EXPECT_NEAR(peakDb, -3, 0.2) << name;
            EXPECT_GE(clip.Length(), range.first) << name;
            EXPECT_LE(clip.Length(), range.second) << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
