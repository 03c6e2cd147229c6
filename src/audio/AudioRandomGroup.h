#pragma once
// An event that plays one of its members, picked at random each time it starts.
#include <vector>

#include "audio/AudioEvent.h"

namespace dm {

class AudioRandomGroup : public AudioEvent {
public:
    static void Describe(TypeBuilder<AudioRandomGroup>& t) { t.Field("RandomGroup", &AudioRandomGroup::RandomGroup); }

    // Members may be events of any kind, groups included; entries may be empty.
    std::vector<AudioEvent*> RandomGroup;

    // One member drawn with the shared generator, or none for an empty group.
    AudioEvent* GetRandomInGroup();
    // The drawn member's parameters; without a member, a warning and the group's own empty ones.
    std::shared_ptr<AudioEventParameters> GetEventParameters() override;
    // A group that holds itself is an error: its draw could never end.
    void CheckAuthored(LoadContext& ctx) const override;
};

}  // namespace dm
