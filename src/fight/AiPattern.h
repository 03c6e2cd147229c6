/*
 * A plain value that can be copied freely: its fields are public, so Describe can bind them by
 * member pointer, while the accessors give read-only use.
 */
#pragma once
// One action of an enemy, authored inside its definition.
#include <string>

#include "platform/render/Texture.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class AiPattern {
public:
    // What each kind means is in FightKinds.
    enum class AiPatternType { Attack = 0, Heal = 1, Random = 2, Effect = 3 };

    // Left untouched, a pattern is an attack of value 0 with no name, description or sprite.
    AiPatternType _patternType = AiPatternType::Attack;
    int _effectValue = 0;
    std::string _effectName;
    std::string effectDescription;
    // Not owned: copies of a pattern share the same sprite, and null means none.
    Sprite* spritePattern = nullptr;

    // Has to be declared, since the constructor below suppresses the implicit one.
    AiPattern() = default;
    AiPattern(AiPatternType patternType, int effectValue, Sprite* sprite, std::string effectName = "",
              std::string effectDescription = "");

    AiPatternType PatternType() const { return _patternType; }
    int EffectValue() const { return _effectValue; }
    const std::string& EffectName() const { return _effectName; }
    const std::string& EffectDescription() const { return effectDescription; }
    Sprite* SpritePattern() const { return spritePattern; }

    static void Describe(RecordBuilder<AiPattern>& r);
};

}  // namespace dm
