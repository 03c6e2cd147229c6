#include "audio/AudioRandomGroup.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace dm {
namespace {

// A group that holds itself (directly or through other groups) would otherwise recurse until the
// stack runs out when the draw keeps landing on it.
constexpr int kMaxNesting = 16;
int g_nesting = 0;

}  // namespace

AudioEvent* AudioRandomGroup::GetRandomInGroup() {
    if (RandomGroup.empty()) return nullptr;
    return RandomGroup[std::size_t(Random::Range(0, int(RandomGroup.size())))];
}

std::shared_ptr<AudioEventParameters> AudioRandomGroup::GetEventParameters() {
    AudioEvent* member = GetRandomInGroup();
    if (member && g_nesting >= kMaxNesting) {
        Log::Warning("AudioRandomGroup " + Name() + " holds itself; nothing plays");
        return m_eventParams;
    }
    if (member) {
        ++g_nesting;
        auto params = member->GetEventParameters();
        --g_nesting;
        return params;
    }
    Log::Warning("Null AudioEvent in " + Name());
    return m_eventParams;
}

}  // namespace dm
