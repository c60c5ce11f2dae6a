/*
 * Turns a sound event's name into the name of the clip to play. The constructor of SoundVariants
 * builds the lists of clip names, and ClipFor then tries the emotes, the randomly chosen groups
 * and the groups chosen by parameter, in that order. A random pick changes the memory of its list,
 * so ClipFor is not const, while a pick by parameter leaves the list as it was.
 */
#include "core/sound/sound_variants.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/sound/sound_events.h"

namespace core {

namespace {

// prefix + each number from `first` to `last` (zero-padded to `width`) + suffix.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last, int width = 1,
                                  std::string_view suffix = "") {
    std::vector<std::string> names;
    // The width is itself a format argument: prefix "ui-scroll-" with width 3 gives
    // "ui-scroll-001", while width 1 adds no padding.
    for (int i = first; i <= last; ++i) names.push_back(fmt::format("{0}{1:0{2}}{3}", prefix, i, width, suffix));
    return names;
}

// The twelve emotes' clip tags, emote 1 first.
constexpr std::array<std::string_view, SoundVariants::EMOTE_COUNT> EMOTE_TAGS = {
    "01_naiveHappy", "02_greenFace", "03_verySurprised", "04_lol",    "05_sunglasses",  "06_tongueOut",
    "07_crying",     "08_curious",   "09_angry",         "10_grumpy", "11_mouthSealed", "12_wink"};

}  // namespace

SoundEventList::SoundEventList(std::vector<std::string> clips, engine::Random& rng)
    : _clips(std::move(clips)),
      _last_random_picked(static_cast<std::size_t>(rng.Range(0, static_cast<int>(_clips.size())))) {}

const std::string& SoundEventList::PickRandom(engine::Random& rng) {
    const std::size_t n = _clips.size();
    auto index = static_cast<std::size_t>(std::floor(rng.NextDouble() * static_cast<double>(n)));
    // Guards the upper end should the product round up to n. The list must hold at least one clip,
    // since n - 1 would wrap at zero.
    index = std::min(index, n - 1);
    // With three clips, a draw of 0.7 gives index 2; if 2 was also picked last, (2 + 1) % 3 gives
    // 0. A list of one clip repeats it.
    if (index == _last_random_picked) index = (index + 1) % n;
    _last_random_picked = index;
    return _clips[index];
}

const std::string& SoundEventList::PickByParameter(float parameter) const {
    // NaN would pass through the clamp unchanged, and converting it to an index is undefined.
    if (std::isnan(parameter)) parameter = 0;
    const float clamped = std::clamp(parameter, 0.0f, static_cast<float>(_clips.size() - 1));
    // With six clips, 2.5 gives index 2, 3.5 gives 4 and 9 is clamped to 5.
    return _clips[static_cast<std::size_t>(std::nearbyint(clamped))];
}

SoundVariants::SoundVariants(engine::Random& rng) {
    using E = SoundEvents;
    // Constructing a list calls the generator, so with a seeded one the order of the groups below
    // matters. emplace keeps the first list if an event is entered twice.
    const auto group = [&](auto& table, std::string_view event, std::vector<std::string> clips) {
        table.emplace(std::string(event), SoundEventList(std::move(clips), rng));
    };
    group(_random, E::SOUND_BUTTON_OVER, Numbered("button_over", 1, 3));
    group(_random, E::SOUND_BUTTON_DOWN, Numbered("button_down", 1, 3));
    group(_random, E::SOUND_BUTTON_OUT, Numbered("button_out", 1, 3));
    group(_random, E::SOUND_UI_SCROLL, Numbered("ui-scroll-", 1, 3, 3));
    group(_random, E::SOUND_POP, Numbered("pop_", 1, 3));
    group(_random, E::SOUND_BAGDE_APPEAR, Numbered("badge_", 1, 3));
    group(_random, E::SOUND_POWERUP_USE, Numbered("powerup_use", 1, 3));
    group(_random, E::SOUND_YOUR_TURN, Numbered("your_turn", 0, 7));
    group(_random, E::SOUND_UI_COIN_COUNT_UP, Numbered("endResult-coin-", 1, 3, 3));
    group(_random, E::SOUND_UI_COUNT_UP, Numbered("countup_", 1, 3));
    group(_random, E::SOUND_CLOCK, Numbered("turn-timer-", 1, 3, 3));
    group(_random, E::POPUP_EMOTES, Numbered("ui-emotes-popIn-", 1, 3, 3));
    group(_random, E::POPUP_EMOTES_CLOSE, Numbered("ui-emotes-popOut-", 1, 3, 3));
    group(_byParameter, E::SOUND_KAVREX_JUMP, Numbered("kavrex_jump", 0, 5, 1, "a"));
    group(_byParameter, E::SOUND_HEAVEN_CELL, Numbered("walk_last", 0, 5));
    // The position in the tags fixes the emote's number: "04_lol" lands at index 3 with clips
    // "ui-emotes-04_lol-001" to "003".
    for (std::string_view tag : EMOTE_TAGS)
        _emotes.emplace_back(Numbered(fmt::format("ui-emotes-{0}-", tag), 1, 3, 3), rng);
}

std::string SoundVariants::ClipFor(std::string_view eventName, float param1, engine::Random& rng) {
    if (eventName == SoundEvents::SOUND_EMOTE_APPEARS) {
        const float emote = std::nearbyint(param1);
        // The range is checked before the cast to an index: 0.4 rounds to 0 and falls back to the
        // event's name, 12.4 rounds to 12 and is accepted.
        if (!(emote >= 1 && emote <= EMOTE_COUNT)) return std::string(eventName);  // NaN too
        return _emotes[static_cast<std::size_t>(emote) - 1].PickRandom(rng);
    }
    if (auto found = _random.find(eventName); found != _random.end()) return found->second.PickRandom(rng);
    if (auto found = _byParameter.find(eventName); found != _byParameter.end())
        return found->second.PickByParameter(param1);
    return std::string(eventName);
}

}  // namespace core
