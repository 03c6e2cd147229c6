/*
 * Describes an enemy's authored fields, with both life values ranging from 1 to kMaxLife, and
 * checks that its pattern list holds something to play.
 */
#include "fight/AiPatternsModel.h"
#include "fight/FightLimits.h"

#include <algorithm>

#include "fight/FightKinds.h"
#include "fight/RewardPool.h"
#include "platform/object/LoadContext.h"

namespace dm {

void AiPatternsModel::Describe(TypeBuilder<AiPatternsModel>& t) {
    t.Field("description", &AiPatternsModel::description)
        .Field("tuto", &AiPatternsModel::tuto)
        .Field("_aiLife", &AiPatternsModel::_aiLife, 1, kMaxLife)
        .Field("_aiLifeMax", &AiPatternsModel::_aiLifeMax, 1, kMaxLife)
        .Field("_patterns", &AiPatternsModel::_patterns)
        .Field("displayName", &AiPatternsModel::displayName)
        .Field("portrait", &AiPatternsModel::portrait)
        .Field("rewards", &AiPatternsModel::rewards);
}

// At least one pattern must be of a kind that doesn't draw another: a list of Random alone is
// refused, while Random with Attack passes.
void AiPatternsModel::CheckAuthored(LoadContext& ctx) const {
    bool playable = std::any_of(_patterns.begin(), _patterns.end(), [](const AiPattern& p) {
        return !FightKinds::Of(p.PatternType()).drawsAnother;
    });
    if (!playable) {
        // Held in a variable so that it lasts until after the Error call.
        auto s = ctx.In("_patterns");
        // An empty list gets here too, as any_of is false for an empty range.
        ctx.Error(_patterns.empty() ? "an enemy needs at least one pattern"
                                    : "an enemy needs at least one pattern that is not Random");
    }
}

}  // namespace dm
