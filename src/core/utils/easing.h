#pragma once
// Interpolation between two values, and the four-point Hermite curve that resamples received voice.

#include <algorithm>

namespace core {

struct Easing {
    // Linear, with `t` clamped to 0..1.
    static constexpr float Ease(float start, float end, float t) {
        return start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    }
    // `t` is not clamped.
    static constexpr float easeInCubic(float start, float end, float t) { return start + (end - start) * t * t * t; }
    static constexpr float easeOutCubic(float start, float end, float t) {
        const float rest = 1.0f - t;
        return start + (end - start) * (1.0f - rest * rest * rest);
    }
    // The value at `mu` (0..1) between y1 and y2; `tension` 1 flattens the tangents, `bias` leans them toward
    // the earlier (+) or later (-) segment.
    static constexpr double HermiteInterpolate(double y0, double y1, double y2, double y3, double mu, double tension,
                                               double bias) {
        const double mu2 = mu * mu;
        const double mu3 = mu2 * mu;
        const double half = (1 - tension) / 2;
        const double m0 = (y1 - y0) * (1 + bias) * half + (y2 - y1) * (1 - bias) * half;
        const double m1 = (y2 - y1) * (1 + bias) * half + (y3 - y2) * (1 - bias) * half;
        return (2 * mu3 - 3 * mu2 + 1) * y1 + (mu3 - 2 * mu2 + mu) * m0 + (mu3 - mu2) * m1 + (3 * mu2 - 2 * mu3) * y2;
    }
};

}  // namespace core
