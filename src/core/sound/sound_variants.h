#pragma once
// Grouped sound events: the event names that stand for several recorded variants, and how one is chosen,
// at random (never the variant picked last) or by the event's first parameter.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace core {

// The variants of one grouped event.
class SoundEventList {
public:
    // The variant picked last starts at a random one.
    SoundEventList(std::vector<std::string> clips, engine::Random& rng);

    // floor(u × n) for u in [0, 1); the next one (wrapping) when that was picked last time.
    const std::string& PickRandom(engine::Random& rng);
    // The parameter clamped to the variants' indexes, to the nearest whole number (ties to even).
    [[nodiscard]] const std::string& PickByParameter(float parameter) const;
    [[nodiscard]] const std::vector<std::string>& clips() const { return _clips; }

private:
    std::vector<std::string> _clips;
    std::size_t _last_random_picked;
};

class SoundVariants {
public:
    static constexpr int EMOTE_COUNT = 12;

    explicit SoundVariants(engine::Random& rng);

    // The clip that plays for `eventName`: a variant of a grouped event, else the event's own name.
    std::string ClipFor(std::string_view eventName, float param1, engine::Random& rng);

private:
    std::map<std::string, SoundEventList, std::less<>> _random;
    std::map<std::string, SoundEventList, std::less<>> _byParameter;
    std::vector<SoundEventList> _emotes;  // emote 1 first
};

}  // namespace core
