/*
 * Describes the tutorial's authored data and reports, as errors with their place, the two gaps
 * that StageManager skips while playing: a group without steps and an empty slot in a step list.
 */
#include "staging/Stage.h"

namespace dm {

void Stage::Group::Describe(RecordBuilder<Group>& r) {
    r.Field("_description", &Group::_description)
        .Field("_objStaged", &Group::_objStaged)
        .Field("_stageEvents", &Group::_stageEvents);
}

void Stage::Describe(TypeBuilder<Stage>& t) { t.Field("titre", &Stage::titre).Field("_groups", &Stage::_groups); }

void Stage::CheckAuthored(LoadContext& ctx) const {
    for (std::size_t g = 0; g < _groups.size(); ++g) {
        // The scopes add up to the error's place and last as long as their variables, so they need
        // names: an empty slot 2 in group 1 is reported under _groups, 1, _stageEvents, 2.
        auto groupScope = ctx.In("_groups");
        auto indexScope = ctx.In(g);
        const auto& events = _groups[g]._stageEvents;
        if (events.empty()) {
            auto scope = ctx.In("_stageEvents");
            ctx.Error("a group needs at least one step; the tutorial passes over an empty one");
        }
        for (std::size_t e = 0; e < events.size(); ++e)
            if (!events[e]) {
                auto listScope = ctx.In("_stageEvents");
                auto scope = ctx.In(e);
                ctx.Error("no step here; the tutorial passes over it");
            }
    }
}

}  // namespace dm
