#pragma once
// An authored sound the game asks for by key. Each kind says how its playback parameters are
// made (a fresh copy of its fields, or a random member's).
#include <memory>
#include <string>

#include "audio/AudioEventParameters.h"
#include "platform/assets/DataAsset.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class AudioEvent : public DataAsset {
public:
    ~AudioEvent() override = 0;

    static void Describe(TypeBuilder<AudioEvent>& t) { t.Field("m_eventKey", &AudioEvent::m_eventKey); }

    const std::string& EventKey() const { return m_eventKey; }
    void SetEventKey(std::string key) { m_eventKey = std::move(key); }

    // The base gives the event's own (empty) parameters.
    virtual std::shared_ptr<AudioEventParameters> GetEventParameters();

protected:
    std::string m_eventKey = "defaultKey";
    std::shared_ptr<AudioEventParameters> m_eventParams = std::make_shared<AudioEventParameters>();
};

}  // namespace dm
