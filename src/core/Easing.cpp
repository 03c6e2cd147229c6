/*
 * Maps progress t from 0 to 1 onto easing curves that start at 0 and end at 1. GetInterpolation
 * picks a curve by type, and each can also be called directly. Most families clamp t through C;
 * the back and bounce curves and EaseInOutExpo use it as given. In-out curves join two halves at
 * 0.5.
 */
#include "core/Easing.h"

#include <cmath>

namespace dm::MathTools {
namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPiOver3 = 2.0943952f;
constexpr float kTwoPiOver4_5 = 1.3962635f;
float C(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float P2(float x) { return std::pow(2.0f, x); }
}  // namespace

float Easing::EaseInQuad(float t) { float c = C(t); return c * c; }
float Easing::EaseOutQuad(float t) { float c = C(t); return c * (2.0f - c); }
float Easing::EaseInOutQuad(float t) {
    // The halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    float c = C(t);
    return c < 0.5f ? 2.0f * c * c : -1.0f + c * (4.0f - 2.0f * c);
}
float Easing::EaseInCubic(float t) { float c = C(t); return c * c * c; }
// The shifted c runs from -1 to 0 and its cube is negative, so it is added to 1: 0.5 gives 0.875.
// Even powers, as in EaseOutQuart, are subtracted instead.
float Easing::EaseOutCubic(float t) { float c = C(t) - 1.0f; return c * c * c + 1.0f; }
float Easing::EaseInOutCubic(float t) {
    float c = C(t);
    if (c < 0.5f) return 4.0f * c * c * c;
    float d = c - 1.0f;
    return 1.0f + 4.0f * d * d * d;
}
float Easing::EaseInQuart(float t) { float c = C(t); return c * c * c * c; }
float Easing::EaseOutQuart(float t) { float d = C(t) - 1.0f; return 1.0f - d * d * d * d; }
float Easing::EaseInOutQuart(float t) {
    float c = C(t);
    // The factor is 2 to the power minus one (4 for cubic, 8 here, 16 for quintic), which makes
    // this half reach exactly 0.5 at the middle.
    if (c < 0.5f) return 8.0f * c * c * c * c;
    float d = c - 1.0f;
    return 1.0f - 8.0f * d * d * d * d;
}
float Easing::EaseInQuint(float t) { float c = C(t); return c * c * c * c * c; }
float Easing::EaseOutQuint(float t) { float d = C(t) - 1.0f; return 1.0f + d * d * d * d * d; }
float Easing::EaseInOutQuint(float t) {
    float c = C(t);
    if (c < 0.5f) return 16.0f * c * c * c * c * c;
    float d = c - 1.0f;
    return 1.0f + 16.0f * d * d * d * d * d;
}
float Easing::EaseInElastic(float t) {
    float c = C(t);
    // The ends are pinned because the formula misses slightly: at 0 it would give about -0.0005.
    if (c == 0.0f) return 0.0f;
    if (c == 1.0f) return 1.0f;
    return -P2(10.0f * c - 10.0f) * std::sin((10.0f * c - 10.75f) * kTwoPiOver3);
}
float Easing::EaseOutElastic(float t) {
    float c = C(t);
    if (c == 0.0f) return 0.0f;
    if (c == 1.0f) return 1.0f;
    // A decaying sine around 1, so it overshoots early: 0.1 gives 1 + 0.5 * sin(30 degrees) =
    // 1.25.
    return P2(-10.0f * c) * std::sin((10.0f * c - 0.75f) * kTwoPiOver3) + 1.0f;
}
float Easing::EaseInOutElastic(float t) {
    float c = C(t);
    if (c == 0.0f) return 0.0f;
    if (c == 1.0f) return 1.0f;
    // At 0.5 the sine is -1 and the power is 1, so both halves give 0.5.
    if (c < 0.5f) return -0.5f * P2(20.0f * c - 10.0f) * std::sin((20.0f * c - 11.125f) * kTwoPiOver4_5);
    return 1.0f + 0.5f * P2(10.0f - 20.0f * c) * std::sin((20.0f * c - 11.125f) * kTwoPiOver4_5);
}
// With b above 1 the curve first dips below 0: b = 3 at 0.5 gives 0.375 - 0.5 = -0.125.
// EaseOutBack mirrors it and gives 1.125 there.
float Easing::EaseInBack(float t, float b) { return b * t * t * t - (b - 1.0f) * t * t; }
float Easing::EaseOutBack(float t, float b) {
    float d = t - 1.0f;
    return 1.0f + b * d * d * d + (b - 1.0f) * d * d;
}
float Easing::EaseInOutBack(float t, float b) {
    if (t < 0.5f) {
        float u = 2.0f * t;
        // Here the cubic factor is b + 1, while EaseInBack uses b itself, so the same b swings
        // further in this curve.
        return u * u * ((b + 1.0f) * u - b) / 2.0f;
    }
    float u = 2.0f * t - 2.0f;
    return (u * u * ((b + 1.0f) * u + b) + 2.0f) / 2.0f;
}
float Easing::EaseInSine(float t) { return 1.0f - std::cos(C(t) * kPi / 2.0f); }
float Easing::EaseOutSine(float t) { return std::sin(C(t) * kPi / 2.0f); }
float Easing::EaseInOutSine(float t) { return -(std::cos(kPi * C(t)) - 1.0f) / 2.0f; }
float Easing::EaseInCirc(float t) { float c = C(t); return 1.0f - std::sqrt(1.0f - c * c); }
float Easing::EaseOutCirc(float t) { float d = C(t) - 1.0f; return std::sqrt(1.0f - d * d); }
float Easing::EaseInOutCirc(float t) {
    float c = C(t);
    if (c < 0.5f) {
        float u = 2.0f * c;
        return (1.0f - std::sqrt(1.0f - u * u)) / 2.0f;
    }
    // u falls from 1 to 0 over this half: 0.7 gives u = 0.6 and a result of 0.9, mirroring 0.1 at
    // 0.3.
    float u = 2.0f - 2.0f * c;
    return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}
float Easing::EaseInExpo(float t) {
    float c = C(t);
    // The power alone would start at 1/1024, so 0 is handled apart; EaseOutExpo does the same at
    // 1.
    return c == 0.0f ? 0.0f : P2(10.0f * c - 10.0f);
}
float Easing::EaseOutExpo(float t) {
    float c = C(t);
    return c == 1.0f ? 1.0f : 1.0f - P2(-10.0f * c);
}
float Easing::EaseInOutExpo(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    // Without a clamp, values outside 0 to 1 still stay close to the ends, because the power
    // shrinks there.
    if (t < 0.5f) return P2(20.0f * t - 10.0f) / 2.0f;
    return (2.0f - P2(10.0f - 20.0f * t)) / 2.0f;
}
float Easing::EaseOutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // n equals d squared, so this first arc reaches 1 exactly at t = 1/d.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Each later arc is centred between its bounds and lifted so that it touches 1 at both:
        // here 0.25 + 0.75 at t = 2/d. The dips get shallower: 0.75, 0.9375, then 0.984375.
        float u = t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {
        float u = t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    float u = t - 2.625f / d;
    return n * u * u + 0.984375f;
}
float Easing::EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }
float Easing::EaseInOutBounce(float t) {
    // The first half runs the bounce backwards and the second forwards, each at half height: 0.25
    // gives about 0.117 and 0.75 about 0.883.
    if (t < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * t)) / 2.0f;
    return (1.0f + EaseOutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float Easing::GetInterpolation(float t, EasingType type) {
    switch (type) {
        case easeInQuad: return EaseInQuad(t);
        case easeOutQuad: return EaseOutQuad(t);
        case easeInOutQuad: return EaseInOutQuad(t);
        case easeInCubic: return EaseInCubic(t);
        case easeOutCubic: return EaseOutCubic(t);
        case easeInOutCubic: return EaseInOutCubic(t);
        case easeInQuart: return EaseInQuart(t);
        case easeOutQuart: return EaseOutQuart(t);
        case easeInOutQuart: return EaseInOutQuart(t);
        case easeInQuint: return EaseInQuint(t);
        case easeOutQuint: return EaseOutQuint(t);
        case easeInOutQuint: return EaseInOutQuint(t);
        case easeInElastic: return EaseInElastic(t);
        case easeOutElastic: return EaseOutElastic(t);
        case easeInOutElastic: return EaseInOutElastic(t);
        // The back curves are called without b, so they use its default here.
        case easeInBack: return EaseInBack(t);
        case easeOutBack: return EaseOutBack(t);
        case easeInOutBack: return EaseInOutBack(t);
        case easeInSine: return EaseInSine(t);
        case easeOutSine: return EaseOutSine(t);
        case easeInOutSine: return EaseInOutSine(t);
        case easeInCirc: return EaseInCirc(t);
        case easeOutCirc: return EaseOutCirc(t);
        case easeInOutCirc: return EaseInOutCirc(t);
        case easeInBounce: return EaseInBounce(t);
        case easeOutBounce: return EaseOutBounce(t);
        case easeInOutBounce: return EaseInOutBounce(t);
        case easeInExpo: return EaseInExpo(t);
        case easeOutExpo: return EaseOutExpo(t);
        case easeInOutExpo: return EaseInOutExpo(t);
    }
    // A type outside the cases gets linear progress, with t returned unclamped.
    return t;
}

}  // namespace dm::MathTools
