#pragma once
// A keyed curve: values at key times and how to go from one key to the next. Before the first key a curve holds
// the first key's value, after the last key the last one's, so a clip always ends on its last key.

#include <algorithm>
#include <cassert>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// How a curve goes from a key to the next. The eases are cubic (smoothstep for in-out).
enum class Interp { Linear, Step, EaseIn, EaseOut, EaseInOut };

// The fraction `u` (0..1) of a segment reshaped by `interp`.
[[nodiscard]] inline float Shape(Interp interp, float u) {
    switch (interp) {
        case Interp::Linear:
            return u;
        case Interp::Step:
            return 0.0f;
        case Interp::EaseIn:
            return u * u * u;
        case Interp::EaseOut: {
            const float v = 1.0f - u;
            return 1.0f - v * v * v;
        }
        case Interp::EaseInOut:
            return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

// Values that can only jump between keys (a flag, a sprite name).
template <typename T>
inline constexpr bool kStepOnly = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

template <typename T>
[[nodiscard]] T Mix(const T& a, const T& b, float w) {
    if constexpr (kStepOnly<T>) {
        return w < 1.0f ? a : b;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(a, b, w);
    } else {
        return a + (b - a) * w;
    }
}

template <typename T>
class Curve {
public:
    struct Keyframe {
        float time;
        T value;
        Interp interp;  // towards the next key
    };

    // Adds a key (keys may be given in any order; a key at an existing time replaces it). Flags and names
    // always step.
    Curve& Key(float time, T value, Interp interp = Interp::Linear) {
        if constexpr (kStepOnly<T>) interp = Interp::Step;
        auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const Keyframe& key, float t) { return key.time < t; });
        if (at != _keys.end() && at->time == time) {
            *at = {time, std::move(value), interp};
        } else {
            _keys.insert(at, {time, std::move(value), interp});
        }
        return *this;
    }

    [[nodiscard]] bool empty() const { return _keys.empty(); }
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }
    [[nodiscard]] float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    // The value at `time`. Returns a reference into the curve, so names are not copied. Needs a key.
    [[nodiscard]] const T& At(float time, T& scratch) const {
        assert(!_keys.empty());
        if (time <= _keys.front().time) return _keys.front().value;
        if (time >= _keys.back().time) return _keys.back().value;
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
        const auto& from = *(next - 1);
        if (from.interp == Interp::Step) return from.value;
        const float u = (time - from.time) / (next->time - from.time);
        scratch = Mix(from.value, next->value, Shape(from.interp, u));
        return scratch;
    }
    [[nodiscard]] T Sample(float time) const {
        T scratch{};
        return At(time, scratch);
    }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
