/*
 * Builds an enemy's action from code, and describes its fields for the authored form.
 */
#include "fight/AiPattern.h"
#include "fight/FightLimits.h"

namespace dm {

// Stores the values as given: the range 0 to kMaxEffect is stated only in Describe, so a caller
// building a pattern in code must keep to it.
AiPattern::AiPattern(AiPatternType patternType, int effectValue, Sprite* sprite, std::string effectName,
                     std::string description)
    : _patternType(patternType),
      _effectValue(effectValue),
      _effectName(std::move(effectName)),
      effectDescription(std::move(description)),
      spritePattern(sprite) {}

void AiPattern::Describe(RecordBuilder<AiPattern>& r) {
    r.Field("_patternType", &AiPattern::_patternType)
        .Field("_effectValue", &AiPattern::_effectValue, 0, kMaxEffect)
        .Field("_effectName", &AiPattern::_effectName)
        .Field("effectDescription", &AiPattern::effectDescription)
        .Field("spritePattern", &AiPattern::spritePattern);
}

}  // namespace dm
