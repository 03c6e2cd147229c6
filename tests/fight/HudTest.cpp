// The HUD on a small fight: life bars along the cubic ease, mana bars, the clash point, the
// defaults without combatants, and combatants without a usable maximum.
#include <cmath>

#include "FightFixture.h"
#include "core/Easing.h"

namespace dm::test {
namespace {

using HudTest = MiniFightTest;

float Fill(const Handle<Image>& bar) { return bar->fillAmount; }

TEST_F(HudTest, FirstFrameSetsTheBarsAtOnceAndLeavesUnchangedOnesAlone) {
    // The player's full life matches the fill its bar already has, so nothing is written and the
    // authored label stays. The enemy's 50 of 100 differs, so its bars and label are set on the
    // first tick.
    Build({Pattern(PT::Attack, 1)}, 100, 50);
    AddHud();
    Tick();
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 1.0f);
    EXPECT_EQ(hud->_playerTextLife->text, "authored") << "a bar already right keeps its label";
    EXPECT_EQ(Fill(hud->_ennemyProgressLifeBar), 0.5f);
    EXPECT_EQ(Fill(hud->_ennemyProgressLifeBarBG), 0.5f);
    EXPECT_EQ(hud->_ennemyProgressLifeBarBG->color, (Rgba{1, 1, 1, 1})) << "moving at once changes no colour";
    EXPECT_EQ(hud->_ennemyTextLife->text, "50");
}

TEST_F(HudTest, HealFillsTheFrontBarBehindAGreenBackgroundAlongTheCubicEase) {
    Build({Pattern(PT::Attack, 1)}, 50, 100);
    AddHud();
    Tick();
    State().player.hp = 75;
    hud->UpdateLifeBars(1);
    // The animation lasts longer for a bigger change: 1 for the fill time plus 5 times the 0.25
    // the bar has to cover. At 60 ticks a second that is 135 ticks.
    const float T = 1 + 5 * 0.25f;  // 2.25 s
    EXPECT_EQ(hud->_playerProgressLifeBarBG->color, (Rgba{0, 1, 0, 1}));
    EXPECT_EQ(Fill(hud->_playerProgressLifeBarBG), 0.75f);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.5f);
    EXPECT_EQ(hud->_playerTextLife->text, "75");
    int done = 0;
    // Counts of ticks since the heal, not steps, hence the n - done below. The ease starts slowly:
    // at tick 67, about half the time, only an eighth of the gap is covered and the bar stands
    // near 0.53.
    for (int n : {30, 67, 120}) {
        Tick(n - done);
        done = n;
        float expected = 0.5f + 0.25f * MathTools::Easing::EaseInCubic(n * float(kDt) / T);
        EXPECT_NEAR(Fill(hud->_playerProgressLifeBar), expected, 1e-4f) << "frame " << n;
    }
    Tick(136 - done);  // 2.25 s, and the frame that ends the animation
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.75f);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBarBG), 0.75f);
}

TEST_F(HudTest, HitDropsTheFrontBarAndDrainsARedBackgroundAndASecondHitRestartsIt) {
    Build({Pattern(PT::Attack, 1)}, 75, 100);
    AddHud();
    Tick();
    State().player.hp = 50;
    hud->UpdateLifeBars(1);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.5f);
    EXPECT_EQ(hud->_playerProgressLifeBarBG->color, (Rgba{1, 0, 0, 1}));
    Tick(60);
    // After 60 ticks the ease has covered (1 / 2.25) cubed, about 0.09 of the gap, so the
    // background has only come down from 0.75 to about 0.73.
    float drained = 0.75f - 0.25f * MathTools::Easing::EaseInCubic(60 * float(kDt) / 2.25f);
    EXPECT_NEAR(Fill(hud->_playerProgressLifeBarBG), drained, 1e-4f);

    // The second hit comes while the first drain is still near 0.73. The background jumps to the
    // front bar's 0.5 and drains from there over a full new 2.25 s.
    State().player.hp = 25;
    hud->UpdateLifeBars(1);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.25f);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBarBG), 0.5f) << "the new drain starts from the front bar's value";
    Tick(60);
    EXPECT_NEAR(Fill(hud->_playerProgressLifeBarBG), 0.5f - 0.25f * MathTools::Easing::EaseInCubic(60 * float(kDt) / 2.25f),
                1e-4f);
    // 60 + 80 = 140 ticks since the second hit, past the 136 that the whole animation needs.
    Tick(80);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBarBG), 0.25f);
}

TEST_F(HudTest, ZeroFillTimeMovesBothBarsAtOnce) {
    Build({Pattern(PT::Attack, 1)}, 80, 100);
    AddHud();
    Tick();
    State().player.hp = 30;
    // Nothing ticks between this call and the checks, so both bars are set inside the call and the
    // background never takes the red of a hit.
    hud->UpdateLifeBars(0);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.3f);
    EXPECT_EQ(Fill(hud->_playerProgressLifeBarBG), 0.3f);
    EXPECT_EQ(hud->_playerProgressLifeBarBG->color, (Rgba{1, 1, 1, 1}));
}

TEST_F(HudTest, ManaLightsTheParentAndOneBarPerPoint) {
    Build({Pattern(PT::Attack, 1)});
    AddHud(10);  // eleven images with the parent's own
    Tick();
    // The parent's own image comes first in the list and stays lit even at mana 0, so the number
    // lit is the mana plus one.
    struct Case { int mana; int lit; } cases[] = {{3, 4}, {0, 1}, {10, 11}};
    for (auto c : cases) {
        State().mana += c.mana - player->CurrentMana();
        Tick();
        ASSERT_EQ(hud->ManaBars().size(), 11u);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(hud->ManaBars()[i]->color, i < c.lit ? hud->_colorManaActive : hud->_colorManaEmpty)
                << "mana " << c.mana << ", bar " << i;
        EXPECT_EQ(hud->_manaTextDisplay->text, std::to_string(c.mana));
    }
}

TEST_F(HudTest, MissingManaBarsComeFromTheTemplateOnly) {
    Build({Pattern(PT::Attack, 1)});
    // Mana 3 wants four images, the parent's and three children, but only one child exists here.
    // Once the template is set, the next tick adds the two that are missing and no more.
    AddHud(1);
    Tick();
    EXPECT_EQ(hud->ManaBars().size(), 2u) << "no template: the two images are coloured, none added";
    EXPECT_EQ(hud->ManaBars()[1]->color, hud->_colorManaActive);
    hud->_prefabBar = Assets::Load<NodeTemplate>("data/hud/ManaBar.json");
    Tick();
    EXPECT_EQ(hud->ManaBars().size(), 4u);
    EXPECT_EQ(hud->_manaBarsParent->ChildCount(), 3u);
    for (auto& bar : hud->ManaBars()) EXPECT_EQ(bar->color, hud->_colorManaActive);
}

TEST_F(HudTest, ClashPointSlidesTowardsTheLoser) {
    // The point runs from the player's end (-4, 0) at t = 0 to the enemy's end (4, 2) at t = 1,
    // with t = 0.5 + lead / 1.5 held between 0 and 1. For 50 against 80 the lead is -0.3, so t =
    // 0.3 and the point is at x = -4 + 8 * 0.3 = -1.6, y = 0.6. A lead of 0.75 already reaches the
    // end.
    struct Case { int player, ennemy; Vec3 expected; } cases[] = {
        {100, 25, {4, 2, 0}},   // the player leads by 0.75: on the enemy's end
        {60, 60, {0, 1, 0}},    // equal: halfway
        {10, 100, {-4, 0, 0}},  // the enemy leads by 0.9
        {50, 80, {-1.6f, 0.6f, 0}},  // t = 0.3
    };
    for (auto c : cases) {
        Engine::Get().Reset();
        Build({Pattern(PT::Attack, 1)}, c.player, c.ennemy);
        AddHud();
        Tick();
        Vec3 at = hud->_colliderFx->Node()->Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.player << " vs " << c.ennemy;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.player << " vs " << c.ennemy;
    }
}

TEST_F(HudTest, ThePlacedClashPointFollowsEachLifeEachEndAndAMoveByHand) {
    Build({Pattern(PT::Attack, 1)}, 60, 60);
    AddHud();
    Tick();
    SceneNode* clash = hud->_colliderFx->Node();
    // Every call runs one tick before it looks, and the steps build on each other: the 0.8 set by
    // the enemy's life holds for all those after it.
    auto expectAt = [&](Vec3 expected, const char* after) {
        Tick();
        EXPECT_NEAR(clash->Position().x, expected.x, 1e-4f) << after;
        EXPECT_NEAR(clash->Position().y, expected.y, 1e-4f) << after;
    };
    expectAt({0, 1, 0}, "equal lives: halfway");
    State().enemy.hp = 15;  // the player leads by 0.45: t = 0.8
    expectAt({2.4f, 1.6f, 0}, "a life changed");
    // Only the height of the enemy's end changes, from 2 to 0, so the point keeps x = 2.4 and
    // drops to y = 0.
    hud->_laserEnnemi->SetPosition({4, 0, 0});
    expectAt({2.4f, 0, 0}, "an end moved");
    // Neither a life nor an end changes here, so watching only those would leave the point at (9,
    // 9); its own position has to be checked too.
    clash->SetPosition({9, 9, 0});
    expectAt({2.4f, 0, 0}, "the point moved by hand");
}

TEST_F(HudTest, WithoutCombatantsTheDefaultsShow) {
    // No Build before it, so there is no player or enemy to read. The bars take a half fill and
    // the mana a fixed text, while the life label is not written.
    AddHud();
    Tick();
    EXPECT_EQ(hud->_manaTextDisplay->text, "42");
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 0.5f);
    EXPECT_EQ(Fill(hud->_ennemyProgressLifeBar), 0.5f);
    EXPECT_EQ(hud->_playerTextLife->text, "authored");
}

TEST_F(HudTest, MaximumOfZeroNeverDividesByZero) {
    Build({Pattern(PT::Attack, 1)}, 10, 0);
    State().player.maxHp = 0;
    State().enemy.maxHp = -5;
    AddHud();
    Tick();
    EXPECT_EQ(player->GetLifePourcentage(), 1.0f) << "alive: a full bar";
    EXPECT_EQ(ennemy->GetLifePourcentage(), 0.0f) << "dead: an empty one";
    EXPECT_EQ(Fill(hud->_playerProgressLifeBar), 1.0f);
    EXPECT_EQ(Fill(hud->_ennemyProgressLifeBar), 0.0f);
    Tick(10);
    // A division of zero by zero would give NaN, which would pass from the life fractions into the
    // clash point's position without any error.
    EXPECT_FALSE(std::isnan(hud->_colliderFx->Node()->Position().x));
}

TEST_F(HudTest, ShakesAndEffectsNeedTheirParts) {
    Build({Pattern(PT::Attack, 1)});
    AddHud();
    Tick();
    hud->ShakeEnnemyLifeBar();
    EXPECT_EQ(hud->_ennemyShakeManger->Shakes().size(), 1u);
    EXPECT_TRUE(hud->_playerShakeManger->Shakes().empty());
    // Without the shake's settings the call must add nothing, even though the shake manager itself
    // is still there.
    hud->_shakeLifebar = nullptr;
    hud->ShakePlayerLifeBar();
    EXPECT_TRUE(hud->_playerShakeManger->Shakes().empty());
    hud->PlayFxHealPlayer();
    EXPECT_TRUE(Playing(hud->_fxHealPlayer));
    EXPECT_FALSE(Playing(hud->_fxHealEnnemy));
    hud->_fxAttackEnnemy.Reset();
    // There is no check after this call: the test passes if it returns without touching the
    // emptied handle.
    hud->PlayFxAttackEnnemy();  // no effect node: nothing happens
}

}  // namespace
}  // namespace dm::test
