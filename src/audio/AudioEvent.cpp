/*
 * Defines the base event, whose GetEventParameters shares one object, not copies.
 */
#include "audio/AudioEvent.h"

namespace dm {

AudioEvent::~AudioEvent() = default;

std::shared_ptr<AudioEventParameters> AudioEvent::GetEventParameters() { return m_eventParams; }

}  // namespace dm
