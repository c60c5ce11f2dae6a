/*
 * Builds the timed lists from the key-frame tables and steps an image through them, finding the
 * drawings by name in one shared map. loadEmotes() has to fill that map before a list plays, or
 * its keys are logged as not found. setAnimation() picks a list, reset() arms its first key, and
 * Advance() adds to the timer and lets validateStep() show what is due. The lists and the map are
 * shared by all components, while the timer, index and pending key belong to each one.
 */
#include "ui/emotes/sprite_swap.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "ui/emotes/emote_steps.h"

namespace ui {

namespace {

constexpr std::string_view TAG = "SpriteSwap";
// The running figure shows one drawing a sixtieth of a second.
constexpr float RUNNING_STEP = 0.016666f;
constexpr std::string_view CLONE_MARK = "(Clone)";

// Ticks become seconds and drawing numbers become names: emote 4's entry {9, 2} gives 0.15 s and
// "04_0002".
std::array<SpriteSwap::Steps, emotes::EMOTE_COUNT> BuildEmoteLists() {
    std::array<SpriteSwap::Steps, emotes::EMOTE_COUNT> lists;
    for (int emote = 1; emote <= emotes::EMOTE_COUNT; ++emote)
        for (const emotes::KeyFrame& key : emotes::EMOTES[static_cast<std::size_t>(emote) - 1])
            lists[static_cast<std::size_t>(emote) - 1].push_back(
                {static_cast<float>(key.sixtieths) / emotes::TICKS_PER_SECOND,
                 SpriteSwap::FrameName(emote, key.frame)});
    return lists;
}

SpriteSwap::Steps BuildRunningList() {
    SpriteSwap::Steps steps;
    for (int k = 0; k < emotes::RUNNING_FRAMES; ++k)
        steps.push_back({static_cast<float>(k) * RUNNING_STEP, SpriteSwap::RunningFrameName(k + 1)});
    return steps;
}

bool LoadAtlas(const engine::Resources& resources, std::string_view bundle) {
    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (auto index = resources.Find(bundle, {".json", ""})) atlas = engine::SpriteAtlas::Load(*index);
    if (!atlas) {
        engine::Log::Error(TAG, "AssetBundle {0} failed to load: its drawings are missing", bundle);
        return false;
    }
    auto& dictionary = SpriteSwap::sprites_dict();
    for (const engine::Sprite& sprite : atlas->Sprites()) {
        // A copied drawing keeps the name of the one it was copied from.
        std::string name = sprite.name;
        // Each search resumes where the mark was cut out, because the rest of the name has moved
        // down to that place: "04_0012(Clone)(Clone)" ends as "04_0012".
        for (std::size_t at = name.find(CLONE_MARK); at != std::string::npos; at = name.find(CLONE_MARK, at))
            name.erase(at, CLONE_MARK.size());
        if (!dictionary.emplace(name, sprite).second)
            engine::Log::Error(TAG, "drawing {0} of {1} is named twice: the first is kept", name, bundle);
    }
    return true;
}

}  // namespace

std::map<std::string, engine::Sprite, std::less<>>& SpriteSwap::sprites_dict() {
    static std::map<std::string, engine::Sprite, std::less<>> dictionary;
    return dictionary;
}

std::size_t SpriteSwap::loadEmotes(const engine::Resources& resources) {
    static bool loaded = false;
    if (!loaded) {
        // Set before the attempt, so a failed load is not tried again in this run.
        loaded = true;
        // Without the emotes there is no point in the running figure either.
        if (LoadAtlas(resources, EMOTES_BUNDLE)) LoadAtlas(resources, RUNNING_BUNDLE);
    }
    return sprites_dict().size();
}

std::string SpriteSwap::FrameName(int emote, int frame) { return fmt::format("{0:02}_{1:04}", emote, frame); }

std::string SpriteSwap::RunningFrameName(int frame) { return fmt::format("KavrexRunSIDE_{0:04}", frame); }

// The lists are built on the first call and live until the program ends, which is what lets _steps
// keep a plain pointer to one.
const SpriteSwap::Steps& SpriteSwap::StepsOf(int anim) {
    static const std::array<Steps, emotes::EMOTE_COUNT> emoteLists = BuildEmoteLists();
    static const Steps running = BuildRunningList();
    // Tested before the range check, which would turn 99 into emote 1.
    if (anim == RUNNING) return running;
    if (anim < 2 || anim > emotes::EMOTE_COUNT) anim = 1;
    return emoteLists[static_cast<std::size_t>(anim) - 1];
}

// Only the pointer changes: index, timer and pending key still belong to the previous list until
// reset() reads the new one.
void SpriteSwap::setAnimation(int anim) { _steps = &StepsOf(anim); }

engine::Image* SpriteSwap::Target() {
    if (!img) img = node().GetComponent<engine::Image>();
    return img.get();
}

void SpriteSwap::reset() {
    Target();
    _index = 0;
    _timer = 0;
    if (_steps && !_steps->empty()) {
        _nextTrigger = _steps->front().time;
        _nextKey = _steps->front().key;
    } else {
        // The timer stays below NEVER, so validateStep() does not index a missing or empty list.
        _nextTrigger = NEVER;
        _nextKey.clear();
    }
    validateStep();
}

void SpriteSwap::validateStep() {
    // With emote 3, a frame that takes the timer from 0.30 to 0.40 shows the keys at 20/60 and
    // 22/60 in turn, then stops with 26/60 (0.433) pending.
    while (_steps && _timer >= _nextTrigger) {
        const auto& dictionary = sprites_dict();
        if (auto found = dictionary.find(_nextKey); found != dictionary.end()) {
            if (engine::Image* image = Target()) image->SetSprite(found->second);
        } else {
            // The key still counts as played: the image keeps its previous drawing and the list
            // moves on.
            engine::Log::Error(TAG, "Key '{0}' not found on emotes dictionary", _nextKey);
        }
        ++_index;
        if (_index >= _steps->size()) {
            _nextTrigger = NEVER;
            // The reset shows the first drawing within this same call, so the last key's time is
            // the length of a cycle: 19 steps, about 0.317 s, for the running figure.
            if (loop) reset();
            return;
        }
        _nextTrigger = (*_steps)[_index].time;
        _nextKey = (*_steps)[_index].key;
    }
}

void SpriteSwap::Start() {
    if (_steps) reset();
}

void SpriteSwap::Advance(float dt) {
    Target();
    _timer += dt;
    validateStep();
}

void SpriteSwap::Update(float dt) { Advance(dt); }

}  // namespace ui
