/*
 * Shows both combatants' life, the player's mana and the point where the two lasers meet. Mana and
 * laser are refreshed at each late update, while the life bars move only when UpdateLifeBars is
 * called. Values are read from the combatants, with authored defaults while none is found. Once
 * KeepPlayerAsTheFightEnded has run, the player's figures come from a kept copy and no longer
 * follow the live state.
 */
#include "fight/HUD.h"

#include <algorithm>
#include <cmath>

#include "core/Easing.h"
#include "fx/Vibration.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/render/ParticleSystem.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
constexpr int kHitBuzzMs = 60;  // the player feels the hit as its bar shakes

void PlayParticles(const Handle<SceneNode>& node) {
    if (SceneNode* n = node.Get())
        for (auto* p : n->GetComponentsInChildren<ParticleSystem>()) p->Play();
}
}  // namespace

void HUD::Describe(TypeBuilder<HUD>& t) {
    t.Field("_defaultPlayerLife", &HUD::_defaultPlayerLife)
        .Field("_defaultEnnemyLife", &HUD::_defaultEnnemyLife)
        .Field("_defaultPlayerMana", &HUD::_defaultPlayerMana)
        .Field("_colorManaActive", &HUD::_colorManaActive)
        .Field("_colorManaEmpty", &HUD::_colorManaEmpty)
        .Field("_prefabBar", &HUD::_prefabBar)
        .Field("_manaBarsParent", &HUD::_manaBarsParent)
        .Field("_playerProgressLifeBar", &HUD::_playerProgressLifeBar)
        .Field("_playerProgressLifeBarBG", &HUD::_playerProgressLifeBarBG)
        .Field("_ennemyProgressLifeBar", &HUD::_ennemyProgressLifeBar)
        .Field("_ennemyProgressLifeBarBG", &HUD::_ennemyProgressLifeBarBG)
        .Field("_playerTextLife", &HUD::_playerTextLife)
        .Field("_ennemyTextLife", &HUD::_ennemyTextLife)
        .Field("_manaTextDisplay", &HUD::_manaTextDisplay)
        .Field("_colliderFx", &HUD::_colliderFx)
        .Field("_laserPlayer", &HUD::_laserPlayer)
        .Field("_laserEnnemi", &HUD::_laserEnnemi)
        .Field("_shakeLifebar", &HUD::_shakeLifebar)
        .Field("_playerShakeManger", &HUD::_playerShakeManger)
        .Field("_ennemyShakeManger", &HUD::_ennemyShakeManger)
        .Field("_fxHealPlayer", &HUD::_fxHealPlayer)
        .Field("_fxHealEnnemy", &HUD::_fxHealEnnemy)
        .Field("_fxAttackPlayer", &HUD::_fxAttackPlayer)
        .Field("_fxAttackEnnemy", &HUD::_fxAttackEnnemy)
        .Operation("UpdateLifeBars", &HUD::UpdateLifeBars)
        .Operation("ShakePlayerLifeBar", &HUD::ShakePlayerLifeBar)
        .Operation("ShakeEnnemyLifeBar", &HUD::ShakeEnnemyLifeBar)
        .Operation("PlayFxHealPlayer", &HUD::PlayFxHealPlayer)
        .Operation("PlayFxHealEnnemy", &HUD::PlayFxHealEnnemy)
        .Operation("PlayFxAttackEnnemy", &HUD::PlayFxAttackEnnemy)
        .Operation("PlayFxAttackPlayer", &HUD::PlayFxAttackPlayer);
}

void HUD::OnStart() {
    InitManaBars();
    // A time of 0 sets the bars at once, so the fight does not open with an animated fill.
    UpdateLifeBars(0);
}

void HUD::OnLateUpdate() {
    UpdateMana();
    UpdateLaser();
}

// Searches the world only while the handle is empty or its object is gone; otherwise the last one
// found is reused.
EnnemyCharStatsManager* HUD::GetEnnemy() {
    if (!_ennemy) _ennemy = Handle<EnnemyCharStatsManager>(World::Get().FindObjectOfType<EnnemyCharStatsManager>());
    return _ennemy.Get();
}

MainCharStatsManager* HUD::GetPlayer() {
    if (!_player) _player = Handle<MainCharStatsManager>(World::Get().FindObjectOfType<MainCharStatsManager>());
    return _player.Get();
}

// Unlike life and mana, hit points have no default: an empty result leaves the label's text alone.
std::optional<int> HUD::GetPlayerHp() {
    if (_keptPlayer) return _keptPlayer->hp;
    MainCharStatsManager* p = GetPlayer();
    return p ? std::optional<int>(p->CurrentHp()) : std::nullopt;
}

float HUD::GetPlayerLife() {
    if (_keptPlayer) return _keptPlayer->life;
    MainCharStatsManager* p = GetPlayer();
    return p ? p->GetLifePourcentage() : _defaultPlayerLife;
}

float HUD::GetEnnemyLife() {
    EnnemyCharStatsManager* e = GetEnnemy();
    return e ? e->GetLifePourcentage() : _defaultEnnemyLife;
}

int HUD::GetPlayerMana() {
    if (_keptPlayer) return _keptPlayer->mana;
    MainCharStatsManager* p = GetPlayer();
    return p ? p->CurrentMana() : _defaultPlayerMana;
}

void HUD::InitManaBars() {
    // Bars already placed under the parent are collected first, so UpdateMana creates only those
    // still lacking.
    if (SceneNode* parent = _manaBarsParent.Get())
        for (Image* image : parent->GetComponentsInChildren<Image>()) _manaBars.emplace_back(image);
}

void HUD::UpdateLifeBars(float timeFill) {
    EnnemyCharStatsManager* ennemy = GetEnnemy();
    UpdateLifeBar(GetPlayerHp(), GetPlayerLife(), _playerProgressLifeBar, _playerProgressLifeBarBG, _playerTextLife,
                  fillPlayerLifeBar, timeFill);
    UpdateLifeBar(ennemy ? std::optional<int>(ennemy->CurrentHp()) : std::nullopt, GetEnnemyLife(),
                  _ennemyProgressLifeBar, _ennemyProgressLifeBarBG, _ennemyTextLife, fillEnnemyLifeBar, timeFill);
}

void HUD::KeepPlayerAsTheFightEnded() {
    MainCharStatsManager* player = GetPlayer();
    if (!player) return;
    const FightState& s = CurrentFight::State();
    // Built from `ended`, since the live life and mana have been restored by then; the maximum
    // still comes from the live player.
    _keptPlayer = KeptPlayer{s.ended.hp, CharStatsManager::LifeFraction(s.ended.hp, s.player.maxHp), s.ended.mana};
    UpdateLifeBars(1.0f);
}

void HUD::UpdateLifeBar(std::optional<int> hp, float fraction, Handle<Image>& front, Handle<Image>& back, Handle<Text>& label,
                        RoutineHandle& animation, float timeFill) {
    Image* bar = front.Get();
    // A bar already at its target is left alone. After a loss the front bar is there from the
    // start, so a repeated call does not restart the trailing one.
    if (!bar || bar->fillAmount == fraction) return;
    if (Text* l = label.Get(); l && hp) l->text = std::to_string(std::max(0, *hp));  // life may fall below 0; its label never
    // Two fills running together would write to the same images, so the earlier one stops where it
    // is and the new one starts from that fill.
    animation.Stop();
    animation = StartRoutine(FillLifeBarWithDT(fraction, front, back, timeFill));
}

TimedRoutine HUD::FillLifeBarWithDT(float finalValue, Handle<Image> lifeBar_0, Handle<Image> lifeBar_1,
                                    float timeFill) {
    if (!lifeBar_0 || !lifeBar_1) co_return;
    const float start = lifeBar_0->fillAmount;
    const float delta = finalValue - start;
    if (timeFill == 0) {
        lifeBar_0->fillAmount = finalValue;
        lifeBar_1->fillAmount = finalValue;
        co_return;
    }
    // Larger changes take longer: with timeFill 1, a change of 0.2 lasts 2 s and one of 0.5 lasts
    // 3.5 s.
    const float duration = timeFill + 5 * std::fabs(delta);
    Handle<Image> animated;
    // One bar jumps to the result and the other catches up. From 0.5 to 0.8 the back bar shows 0.8
    // in green while the front one rises; from 0.8 to 0.5 the front bar drops at once and the back
    // one shrinks in red.
    if (finalValue > start) {
        lifeBar_1->color = Rgba{0, 1, 0, 1};
        lifeBar_1->fillAmount = finalValue;
        animated = lifeBar_0;
    } else {
        lifeBar_1->color = Rgba{1, 0, 0, 1};
        lifeBar_0->fillAmount = finalValue;
        animated = lifeBar_1;
    }
    // Animate receives a pointer to this function, so it must be a local of the routine, which
    // lives through the wait.
    const Animation fill = [=](float elapsed) {
        if (animated) animated->fillAmount = start + delta * MathTools::Easing::EaseInCubic(elapsed / duration);
    };
    co_await Animate{duration, &fill};
    // The images may have been destroyed during the wait, so the handles are checked again before
    // the exact end value is written.
    if (!lifeBar_0 || !lifeBar_1) co_return;
    lifeBar_0->fillAmount = finalValue;
    lifeBar_1->fillAmount = finalValue;
}

Rgba HUD::ManaBarColor(std::size_t bar, float mana) const {
    // With mana 3, bars 0 to 3 are active. ManaBarsMissing uses the same bound, mana + 1, and the
    // two must change together.
    return static_cast<float>(bar) < mana + 1 ? _colorManaActive : _colorManaEmpty;
}

bool HUD::ManaBarsMissing(float mana) const {
    return _manaBarsParent && _prefabBar && static_cast<float>(_manaBars.size()) < mana + 1;
}

void HUD::UpdateMana() {
    const float mana = PlayerMana();
    if (Text* label = _manaTextDisplay.Get()) label->text = ShortestText(mana);
    SceneNode* parent = _manaBarsParent.Get();
    if (!parent) return;
    while (ManaBarsMissing(mana)) {
        SceneNode* bar = World::Get().Instantiate(*_prefabBar, parent);
        Image* image = bar ? bar->GetComponentInChildren<Image>() : nullptr;
        if (!image) Log::Error(_prefabBar->AssetPath() + ": a mana bar template needs an Image");
        // Added even when the template has no Image: the list must grow at each pass, or the loop
        // would never end.
        _manaBars.emplace_back(image);
    }
    // Bars are never removed; those beyond the current mana take the empty colour.
    for (std::size_t i = 0; i < _manaBars.size(); ++i)
        if (Image* image = _manaBars[i].Get()) image->color = ManaBarColor(i, mana);
}

std::optional<Vec3> HUD::ClashPoint() {
    SceneNode* playerEnd = _laserPlayer.Get();
    SceneNode* ennemyEnd = _laserEnnemi.Get();
    if (!_colliderFx || !playerEnd || !ennemyEnd) return std::nullopt;
    // Equal lives give 0.5, the middle. At 0.9 against 0.6 the result is 0.7, nearer the enemy's
    // end; a lead of 0.75 or more puts the clash right on it.
    float t = Clamp01((PlayerLife() - EnnemyLife()) / 1.5f + 0.5f);
    Vec3 a = playerEnd->Position(), b = ennemyEnd->Position();
    return a + (b - a) * t;
}

void HUD::UpdateLaser() {
    SceneNode* playerEnd = _laserPlayer.Get();
    SceneNode* ennemyEnd = _laserEnnemi.Get();
    BoxCollider* collider = _colliderFx.Get();
    if (!collider || !playerEnd || !ennemyEnd) return;
    SceneNode& clash = *collider->Node();
    // At every frame that runs: the ends are looked up only when a life or a place changed.
    auto placed = [&] {
        // The instance ids notice an end replaced by another node, and the stamps notice one that
        // moved.
        return ClashPlaced{PlayerLife(), EnnemyLife(), playerEnd->GetInstanceID(), ennemyEnd->GetInstanceID(),
                           clash.GetInstanceID(), playerEnd->WorldStamp(), ennemyEnd->WorldStamp(), clash.WorldStamp()};
    };
    if (_clashPlaced && *_clashPlaced == placed()) return;
    if (std::optional<Vec3> at = ClashPoint()) clash.SetPosition(*at);
    // Taken again after SetPosition, because moving the clash node changes its own stamp; the
    // earlier value would never match at the next frame.
    _clashPlaced = placed();
}

void HUD::ShakePlayerLifeBar() {
    if (ShakeManager* s = _playerShakeManger.Get(); s && _shakeLifebar) s->AddShake(_shakeLifebar);
    // The buzz belongs to the player's hits alone, and comes even when no shake is set up.
    Vibration::Play(kHitBuzzMs);
}

void HUD::ShakeEnnemyLifeBar() {
    if (ShakeManager* s = _ennemyShakeManger.Get(); s && _shakeLifebar) s->AddShake(_shakeLifebar);
}

void HUD::PlayFxHealPlayer() { PlayParticles(_fxHealPlayer); }
void HUD::PlayFxHealEnnemy() { PlayParticles(_fxHealEnnemy); }
void HUD::PlayFxAttackEnnemy() { PlayParticles(_fxAttackEnnemy); }
void HUD::PlayFxAttackPlayer() { PlayParticles(_fxAttackPlayer); }

}  // namespace dm
