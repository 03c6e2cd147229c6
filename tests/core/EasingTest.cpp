/*
 * Checks the easing curves and the list of effects that fire as an animation's progress passes
 * their thresholds. The curves are pure functions, called directly or through GetInterpolation,
 * which picks one by enum value; they are compared with values worked out by hand. AnimEffects
 * does keep state: ExecuteEffects takes the current progress, fires the pairs below it and drops
 * them from the list, so the order of the calls in those tests matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnimEffects.h"
#include "core/Easing.h"

namespace dm::test {
namespace {
using MathTools::Easing;
using MathTools::EasingType;

TEST(EasingTest, CurvesAtTheirEdgeCases) {
    EXPECT_EQ(Easing::EaseInCubic(-0.2f), 0.0f);
    EXPECT_EQ(Easing::EaseInCubic(1.3f), 1.0f);
    // Powers of the input: 0.5^3 is 0.125, and the quartic below gives 0.5^4 = 0.0625.
    EXPECT_EQ(Easing::EaseInCubic(0.5f), 0.125f);
    EXPECT_EQ(Easing::EaseInQuart(0.5f), 0.0625f);
    EXPECT_EQ(Easing::EaseInQuart(1.3f), 1.0f);
    EXPECT_EQ(Easing::EaseOutExpo(0.0f), 0.0f);
    // The plain formula 1 - 2^(-10t) gives about 0.99902 at 1, so an exact 1 needs the end treated
    // as a case of its own. At 0.5 the formula gives 1 - 1/32 = 0.96875.
    EXPECT_EQ(Easing::EaseOutExpo(1.0f), 1.0f);
    EXPECT_EQ(Easing::EaseOutExpo(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::EaseOutExpo(0.5f), 0.96875f);
    EXPECT_NEAR(Easing::EaseOutExpo(0.99f), 0.999f, 1e-4);
    EXPECT_EQ(Easing::EaseInExpo(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::EaseOutBounce(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::EaseInOutBounce(0.5f), 0.5f);
    // Unlike the cubic, quartic and exponential curves above, this one is not held to 1 for inputs
    // past the end.
    EXPECT_GT(Easing::EaseOutBounce(1.2f), 1.0f);
    EXPECT_NEAR(Easing::EaseInBack(0.5f), -0.0877f, 1e-3);
    EXPECT_NEAR(Easing::EaseOutBack(0.5f), 1.0877f, 1e-3);
    EXPECT_NEAR(Easing::EaseInBack(0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(Easing::EaseInBack(1.0f), 1.0f, 1e-6);
    EXPECT_NEAR(Easing::EaseOutBack(0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(Easing::EaseOutBack(1.0f), 1.0f, 1e-6);
    // 30 is one past the last curve; an unknown type returns its input unchanged.
    EXPECT_EQ(Easing::GetInterpolation(0.3f, static_cast<EasingType>(30)), 0.3f);
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneAndMatchesItsName) {
    // The bound is the number of curves: a curve added to the enum is not covered until this 30,
    // and the out-of-range value in the test above, move with it.
    for (int type = 0; type < 30; ++type) {
        SCOPED_TRACE(type);
        auto e = static_cast<EasingType>(type);
        EXPECT_NEAR(Easing::GetInterpolation(0.0f, e), 0.0f, 1e-5);
        EXPECT_NEAR(Easing::GetInterpolation(1.0f, e), 1.0f, 1e-5);
    }
    // A few mid-points, checked against the closed forms.
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.5f, MathTools::easeInOutQuad), 0.5f);
    // 1 - (1 - 0.25)^2 = 0.4375. The ends are the same for all curves, so mid-points like this one
    // are what reveal two swapped enum entries.
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.25f, MathTools::easeOutQuad), 0.4375f);
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.5f, MathTools::easeInSine), 1.0f - std::cos(3.1415927f / 4.0f));
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.5f, MathTools::easeInOutExpo), 0.5f);
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.5f, MathTools::easeInOutQuint), 0.5f);
    EXPECT_FLOAT_EQ(Easing::GetInterpolation(0.5f, MathTools::easeOutBack), Easing::EaseOutBack(0.5f));
}

TEST(AnimEffectsTest, EachEffectFiresOnceWhenPassedInListOrder) {
    std::vector<int> fired;
    AnimEffects fx(0.2f, Callback<>::Lambda([&] { fired.push_back(1); }), 0.5f,
                   Callback<>::Lambda([&] { fired.push_back(2); }), 0.2f, Callback<>::Lambda([&] { fired.push_back(3); }));
    fx.ExecuteEffects(0.3f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    EXPECT_EQ(fx.Effects().size(), 1u);
    fx.ExecuteEffects(0.5f);  // equal to the threshold: not yet
    EXPECT_EQ(fired.size(), 2u);
    // Progress may go backwards: 0.1 passes no threshold, and the effects already fired are gone
    // from the list.
    fx.ExecuteEffects(0.1f);
    fx.ExecuteEffects(0.51f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(fx.Effects().empty());
}

TEST(AnimEffectsTest, AnEffectRunsWhileItsPairIsStillListed) {
    AnimEffects fx(std::vector<AnimEffects::Pair>{});
    std::size_t seen = 0;
    fx.AddEffect(0.2f, Callback<>::Lambda([&] {
        seen = fx.Effects().size();
        // If this inner call fired the pair again, the lambda would call itself without end, since
        // 1.0 is past the threshold each time.
        fx.ExecuteEffects(1.0f);  // calling back in fires nothing twice
    }));
    fx.ExecuteEffects(0.3f);
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(fx.Effects().empty());
}

}  // namespace
}  // namespace dm::test
