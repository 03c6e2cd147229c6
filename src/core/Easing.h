/*
 * Declares stateless easing functions that turn progress into eased progress. A caller can pick a
 * curve at run time by passing an EasingType to GetInterpolation, or call one function directly,
 * as the card's shrink animation does with EaseInQuart. Nothing is stored between calls, so the
 * caller keeps the time and divides it by the duration to get t.
 */
#pragma once
// Easing curves: progress t (0 at the start, 1 at the end) to eased progress.
namespace dm::MathTools {

// The values are implicit and run In, Out, InOut within each family, so easeInCubic is 3. An entry
// inserted in the middle shifts every later value.
enum EasingType {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInElastic, easeOutElastic, easeInOutElastic,
    easeInBack, easeOutBack, easeInOutBack,
    easeInSine, easeOutSine, easeInOutSine,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInExpo, easeOutExpo, easeInOutExpo,
};

class Easing {
public:
    // The curve named by `type`; a type outside the list returns t unchanged.
    static float GetInterpolation(float t, EasingType type);

    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);
    static float EaseInElastic(float t);
    static float EaseOutElastic(float t);
    static float EaseInOutElastic(float t);
    // GetInterpolation has no parameter for backEffect, so a strength other than the default needs
    // a direct call.
    static float EaseInBack(float t, float backEffect = 2.70158f);
    static float EaseOutBack(float t, float backEffect = 2.70158f);
    static float EaseInOutBack(float t, float backEffect = 2.5949094f);
    static float EaseInSine(float t);
    static float EaseOutSine(float t);
    static float EaseInOutSine(float t);
    static float EaseInCirc(float t);
    static float EaseOutCirc(float t);
    static float EaseInOutCirc(float t);
    static float EaseInExpo(float t);
    static float EaseOutExpo(float t);
    static float EaseInOutExpo(float t);
    static float EaseInBounce(float t);
    static float EaseOutBounce(float t);
    static float EaseInOutBounce(float t);
};

}  // namespace dm::MathTools
