#pragma once
// The OpenAL functions the sound device calls. On the desktop they are loaded from
// libopenal.so.1 when the first output device opens rather than linked, so a run that plays
// nothing aloud maps neither OpenAL nor the sound servers' libraries it brings; the browser's
// OpenAL is linked into the page and taken as it is. Each is typed from OpenAL's own headers;
// calls read Al().alSourcePlay(source). A function used anywhere in the device's code belongs
// in this list.
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

namespace dm {

#define DM_OPENAL_FUNCTIONS(X)                                                                              \
    X(alcOpenDevice) X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext) X(alcMakeContextCurrent)      \
    X(alcGetCurrentContext) X(alcGetError) X(alcIsExtensionPresent) X(alcGetProcAddress)                      \
    X(alDistanceModel) X(alGenBuffers) X(alDeleteBuffers) X(alBufferData)                                     \
    X(alGenSources) X(alDeleteSources) X(alSourcei) X(alSourcef) X(alSource3f) X(alGetSourcei) X(alGetSourcef) \
    X(alSourcePlay) X(alSourcePause) X(alSourceStop) X(alSourceRewind)

struct OpenALLibrary {
#define DM_OPENAL_POINTER(name) decltype(&::name) name = nullptr;
    DM_OPENAL_FUNCTIONS(DM_OPENAL_POINTER)
#undef DM_OPENAL_POINTER
};

// Loads OpenAL once for the process; null, with `error` naming the library and any function it
// lacks, when it cannot be used.
const OpenALLibrary* LoadOpenAL(std::string& error);
// The loaded functions, loading them first if need be; throws std::runtime_error with
// LoadOpenAL's message when they cannot be had (a device that opened has them).
const OpenALLibrary& Al();

}  // namespace dm
