#pragma once
// The fight's head-up display: both pairs of life bars with their numbers, the mana bars with
// their number, the clash point between the two laser ends, the four particle effects and the
// life-bar shakes. It reads the combatants and never changes them; the life bars move only when
// asked (UpdateLifeBars), which the landing feedback texts do.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/MainCharStatsManager.h"
#include "fx/Shake.h"
#include "fx/ShakeManager.h"
#include "platform/input/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace dm {

class HUD final : public Singleton<HUD> {
public:
    HUD() { SetProcessing(Processing::kWithFrames); }
    float _defaultPlayerLife = 0.5f;
    float _defaultEnnemyLife = 0.5f;
    int _defaultPlayerMana = 42;
    Rgba _colorManaActive{0, 1, 1, 1};
    Rgba _colorManaEmpty{0.5f, 0.5f, 0.5f, 1};
    NodeTemplate* _prefabBar = nullptr;
    Handle<SceneNode> _manaBarsParent;
    Handle<Image> _playerProgressLifeBar;
    Handle<Image> _playerProgressLifeBarBG;
    Handle<Image> _ennemyProgressLifeBar;
    Handle<Image> _ennemyProgressLifeBarBG;
    Handle<Text> _playerTextLife;
    Handle<Text> _ennemyTextLife;
    Handle<Text> _manaTextDisplay;
    Handle<BoxCollider> _colliderFx;
    Handle<SceneNode> _laserPlayer;
    Handle<SceneNode> _laserEnnemi;
    Shake* _shakeLifebar = nullptr;
    Handle<ShakeManager> _playerShakeManger;
    Handle<ShakeManager> _ennemyShakeManger;
    Handle<SceneNode> _fxHealPlayer;
    Handle<SceneNode> _fxHealEnnemy;
    Handle<SceneNode> _fxAttackPlayer;
    Handle<SceneNode> _fxAttackEnnemy;

    float EnnemyLife() { return GetEnnemyLife(); }
    float PlayerLife() { return GetPlayerLife(); }
    float PlayerMana() { return static_cast<float>(GetPlayerMana()); }
    EnnemyCharStatsManager* Ennemy() { return GetEnnemy(); }
    MainCharStatsManager* Player() { return GetPlayer(); }
    Text* PlayerTextLife() const { return _playerTextLife.Get(); }
    void SetPlayerTextLife(Text* t) { _playerTextLife = Handle<Text>(t); }
    Text* EnnemyTextLife() const { return _ennemyTextLife.Get(); }
    void SetEnnemyTextLife(Text* t) { _ennemyTextLife = Handle<Text>(t); }
    ShakeManager* PlayerShakeManager() const { return _playerShakeManger.Get(); }
    void SetPlayerShakeManager(ShakeManager* s) { _playerShakeManger = Handle<ShakeManager>(s); }
    ShakeManager* EnnemyShakeManager() const { return _ennemyShakeManger.Get(); }
    void SetEnnemyShakeManager(ShakeManager* s) { _ennemyShakeManger = Handle<ShakeManager>(s); }
    const std::vector<Handle<Image>>& ManaBars() const { return _manaBars; }

    // Brings both pairs of bars and both labels to the combatants' life over timeFill seconds
    // (widened by the size of the change); 0 moves them at once.
    void UpdateLifeBars(float timeFill = 1.0f);
    // The end of a fight resets the player for the next one: from here on the display keeps the
    // life and mana the fight ended with, shown at once.
    void KeepPlayerAsTheFightEnded();
    void ShakePlayerLifeBar();
    void ShakeEnnemyLifeBar();
    void PlayFxHealPlayer();
    void PlayFxHealEnnemy();
    void PlayFxAttackEnnemy();
    void PlayFxAttackPlayer();

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<HUD>& t);

private:
    EnnemyCharStatsManager* GetEnnemy();
    MainCharStatsManager* GetPlayer();
    float GetPlayerLife();
    float GetEnnemyLife();
    int GetPlayerMana();
    void InitManaBars();
    void UpdateMana();
    void UpdateLaser();
    Rgba ManaBarColor(std::size_t bar, float mana) const;
    bool ManaBarsMissing(float mana) const;
    // Where the clash of the two lasers stands for the lives; none without its parts.
    std::optional<Vec3> ClashPoint();
    std::optional<int> GetPlayerHp();  // none without a player
    // `hp`: the number its label shows; none leaves the label as authored.
    void UpdateLifeBar(std::optional<int> hp, float fraction, Handle<Image>& front, Handle<Image>& back,
                       Handle<Text>& label, RoutineHandle& animation, float timeFill);
    TimedRoutine FillLifeBarWithDT(float finalValue, Handle<Image> lifeBar_0, Handle<Image> lifeBar_1,
                                   float timeFill = 1.0f);

    std::vector<Handle<Image>> _manaBars;
    RoutineHandle fillPlayerLifeBar;
    RoutineHandle fillEnnemyLifeBar;
    Handle<EnnemyCharStatsManager> _ennemy;
    Handle<MainCharStatsManager> _player;
    struct KeptPlayer {
        int hp;
        float life;
        int mana;
    };
    std::optional<KeptPlayer> _keptPlayer;
    // What the clash point was last placed from, and the clash node's world stamp then: while
    // all of it reads the same, the point is where it would be placed again.
    struct ClashPlaced {
        float playerLife, ennemyLife;
        ObjectId playerEnd, ennemyEnd, clash;
        std::uint64_t playerStamp, ennemyStamp, clashStamp;
        bool operator==(const ClashPlaced&) const = default;
    };
    std::optional<ClashPlaced> _clashPlaced;
};

}  // namespace dm
