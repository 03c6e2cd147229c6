#pragma once
// An enemy's definition: its life and the list of actions it plays, one per turn, cyclically.
// `portrait` and `displayName` are what the fight scene shows of the enemy; `rewards` the cards
// a campaign's victory over it offers (none: the victory offers nothing).
#include <string>
#include <vector>

#include "fight/AiPattern.h"
#include "platform/assets/DataAsset.h"
#include "platform/render/Texture.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class RewardPool;

class AiPatternsModel : public DataAsset {
public:
    std::string description;
    bool tuto = false;
    int _aiLife = 50;
    int _aiLifeMax = 100;
    std::vector<AiPattern> _patterns;
    std::string displayName;
    Sprite* portrait = nullptr;
    RewardPool* rewards = nullptr;

    int AiStartLife() const { return _aiLife; }
    void SetAiStartLife(int v) { _aiLife = v; }
    int AiLifeMax() const { return _aiLifeMax; }
    void SetAiLifeMax(int v) { _aiLifeMax = v; }
    const std::vector<AiPattern>& Patterns() const { return _patterns; }
    void SetPatterns(std::vector<AiPattern> p) { _patterns = std::move(p); }

    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<AiPatternsModel>& t);
};

}  // namespace dm
