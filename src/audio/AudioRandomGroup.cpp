#include "audio/AudioRandomGroup.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace dm {
namespace {

// The groups whose draw is under way. A group drawn again while it is on the way holds itself
// (directly or through other groups) and would recurse for ever; a long chain of distinct groups
// is fine.
std::vector<const AudioRandomGroup*> g_onTheWay;

// Whether `group` can reach `target` through its members.
bool Reaches(const AudioRandomGroup& group, const AudioRandomGroup& target, std::vector<const AudioRandomGroup*>& seen) {
    if (std::find(seen.begin(), seen.end(), &group) != seen.end()) return false;
    seen.push_back(&group);
    for (AudioEvent* member : group.RandomGroup) {
        auto* inner = dynamic_cast<const AudioRandomGroup*>(member);
        if (inner && (inner == &target || Reaches(*inner, target, seen))) return true;
    }
    return false;
}

}  // namespace

AudioEvent* AudioRandomGroup::GetRandomInGroup() {
    if (RandomGroup.empty()) return nullptr;
    return RandomGroup[std::size_t(Random::Range(0, int(RandomGroup.size())))];
}

std::shared_ptr<AudioEventParameters> AudioRandomGroup::GetEventParameters() {
    AudioEvent* member = GetRandomInGroup();
    if (!member) {
        Log::Warning("Null AudioEvent in " + Name());
        return m_eventParams;
    }
    if (member == this || std::find(g_onTheWay.begin(), g_onTheWay.end(), member) != g_onTheWay.end()) {
        Log::Warning("AudioRandomGroup " + member->Name() + " holds itself; nothing plays");
        return m_eventParams;
    }
    g_onTheWay.push_back(this);
    auto params = member->GetEventParameters();
    g_onTheWay.pop_back();
    return params;
}

void AudioRandomGroup::CheckAuthored(LoadContext& ctx) const {
    std::vector<const AudioRandomGroup*> seen;
    if (!Reaches(*this, *this, seen)) return;
    auto s = ctx.In("RandomGroup");
    ctx.Error("the group holds itself, directly or through other groups");
}

}  // namespace dm
