// The emotes' cartoons: every drawing the key-frame lists name is in the baked atlases, the frames follow
// their times (several in one long frame, in order), a list without loop stays on its last drawing, a looping
// one starts again at once, and any number but 2..12 and the running figure plays emote 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/loop.h"
#include "ui/emotes/emote_steps.h"
#include "ui/emotes/sprite_swap.h"

namespace {

using ui::SpriteSwap;

class SpriteSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(SpriteSwap::loadEmotes(engine::Resources(LUDO_SHARE_DIR)), 0u) << "the baked emotes";
        engine::Node& node = loop.scenes().ActiveScene().CreateRoot("Cartoon");
        image = &node.AddComponent<engine::Image>();
        swap = &node.AddComponent<SpriteSwap>();
    }
    // Runs `anim` from its start and steps it by each of `frames` (seconds), noting the drawing after each.
    std::vector<std::string> Play(int anim, const std::vector<float>& frames, bool looping = false) {
        swap->loop = looping;
        swap->setAnimation(anim);
        swap->reset();
        std::vector<std::string> shown;
        for (float dt : frames) {
            Advance(dt);
            shown.push_back(Shown());
        }
        return shown;
    }
    void Advance(float dt) { swap->Advance(dt); }
    [[nodiscard]] std::string Shown() const { return image->sprite() ? image->sprite()->name : ""; }

    engine::Loop loop;
    engine::Image* image = nullptr;
    SpriteSwap* swap = nullptr;
};

TEST_F(SpriteSwapTest, EveryDrawingTheListsNameIsBaked) {
    const auto& baked = SpriteSwap::sprites_dict();
    std::vector<int> lists{SpriteSwap::RUNNING};
    for (int emote = 1; emote <= ui::emotes::EMOTE_COUNT; ++emote) lists.push_back(emote);
    for (int anim : lists)
        for (const auto& step : SpriteSwap::StepsOf(anim)) {
            ASSERT_TRUE(baked.contains(step.key)) << step.key << " of list " << anim;
            EXPECT_TRUE(baked.at(step.key).IsValid()) << step.key;
        }
    EXPECT_EQ(SpriteSwap::StepsOf(SpriteSwap::RUNNING).size(), 20u);
    EXPECT_EQ(SpriteSwap::StepsOf(SpriteSwap::RUNNING).back().key, "KavrexRunSIDE_0020");
}

TEST_F(SpriteSwapTest, FramesFollowTheirTimesAndTheLastOneStays) {
    // Emote 2: 0001 at once, 0002 at 16/60 s, 0015 at 40/60 s, back to 0012 at 90/60 s, where it stays.
    swap->setAnimation(2);
    swap->reset();
    EXPECT_EQ(Shown(), "02_0001");
    struct {
        float until;  // seconds since the start
        const char* shown;
    } times[] = {{15.5f / 60, "02_0001"}, {16.5f / 60, "02_0002"}, {40.5f / 60, "02_0015"},
                 {89.5f / 60, "02_0015"}, {90.5f / 60, "02_0012"}, {5.0f, "02_0012"}};
    float now = 0;
    for (const auto& [until, shown] : times) {
        Advance(until - now);
        now = until;
        EXPECT_EQ(Shown(), shown) << "at " << now * 60 << "/60 s";
    }
}

TEST_F(SpriteSwapTest, ALongFrameAppliesEveryPassedKeyInOrder) {
    std::vector<std::string> log;
    const auto listening =
        engine::Log::Listeners().Connect([&](const engine::LogLine& line) { log.emplace_back(line.text); });
    // A drawing gone: logged once, the picture kept.
    auto gone = SpriteSwap::sprites_dict().extract("03_0004");
    engine::Log::SilenceSink();
    Play(3, {0.6f});
    engine::Log::RestoreSink();
    SpriteSwap::sprites_dict().insert(std::move(gone));
    // Emote 3's keys up to 36/60 s end on 0010; the missing 0004 was passed on the way.
    EXPECT_EQ(Shown(), "03_0010");
    ASSERT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("'03_0004'") != std::string::npos; }),
              1);
}

TEST_F(SpriteSwapTest, LoopingStartsAgainAndOddNumbersPlayEmoteOne) {
    const float last = SpriteSwap::StepsOf(12).back().time;
    EXPECT_EQ(Play(12, {last + 0.001f}, true).back(), "12_0001") << "looped back at once";
    EXPECT_EQ(Play(12, {last + 0.001f}, false).back(), "12_0030");
    for (int odd : {0, 1, 13, 98, 255}) EXPECT_EQ(&SpriteSwap::StepsOf(odd), &SpriteSwap::StepsOf(1)) << odd;
    EXPECT_EQ(Play(SpriteSwap::RUNNING, {0.0f, 0.017f, 0.28f}),
              (std::vector<std::string>{"KavrexRunSIDE_0001", "KavrexRunSIDE_0002", "KavrexRunSIDE_0018"}));
}

}  // namespace
