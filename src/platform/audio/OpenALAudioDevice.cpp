#include "platform/audio/OpenALAudioDevice.h"

#include "platform/audio/OpenALLibrary.h"
// OpenAL Soft's extensions give the loopback device; the browser's OpenAL has none.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define DM_OPENAL_LOOPBACK 1
#endif

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace dm {

struct OpenALAudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    void (*render)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;  // set for loopback devices
    std::unordered_map<ObjectId, ALuint> buffers;  // by clip; 0: the silence of a clip still on its way

    ~Context() {
        if (context) {
            MakeCurrent();
            for (auto& [id, buffer] : buffers) Al().alDeleteBuffers(1, &buffer);
            Al().alcMakeContextCurrent(nullptr);
            Al().alcDestroyContext(context);
        }
        if (device) Al().alcCloseDevice(device);
    }

    // Tests may open several devices in turn; every call works on this one's context.
    void MakeCurrent() const {
        if (Al().alcGetCurrentContext() != context) Al().alcMakeContextCurrent(context);
    }

    ALuint BufferFor(const AudioClip& clip) {
        // A clip waiting for its file plays the silence it stands for, kept once for all of them.
        const ObjectId key = clip.Waiting() ? 0 : clip.GetInstanceID();
        auto it = buffers.find(key);
        if (it != buffers.end()) return it->second;
        ALuint buffer = 0;
        Al().alGenBuffers(1, &buffer);
        const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        Al().alBufferData(buffer, format, clip.Samples().data(), ALsizei(clip.Samples().size() * sizeof(std::int16_t)),
                     clip.SampleRate());
        buffers.emplace(key, buffer);
        return buffer;
    }
};

namespace {

// OpenAL rewinds a source that reaches its end to 0 and stops it; the voice remembers the end so
// its position reads as the clip's length, as every backend's does.
class OpenALVoice : public AudioVoice {
public:
    explicit OpenALVoice(std::shared_ptr<OpenALAudioDevice::Context> context) : context_(std::move(context)) {
        context_->MakeCurrent();
        Al().alGenSources(1, &source_);
        Al().alSourcei(source_, AL_LOOPING, AL_FALSE);
        Al().alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        Al().alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    ~OpenALVoice() override {
        context_->MakeCurrent();
        Al().alSourceStop(source_);
        Al().alSourcei(source_, AL_BUFFER, 0);
        Al().alDeleteSources(1, &source_);
    }

    void SetClip(const AudioClip* clip) override {
        context_->MakeCurrent();
        Al().alSourceStop(source_);
        Al().alSourcei(source_, AL_BUFFER, clip ? ALint(context_->BufferFor(*clip)) : 0);
        clip_ = clip;
        length_ = clip ? clip->Length() : 0.0f;
        state_ = State::Stopped;
        stoppedAt_ = 0.0f;
    }
    const AudioClip* Clip() const override { return clip_; }

    void SetPosition(float seconds) override {
        if (!clip_) return;
        context_->MakeCurrent();
        SyncEnd();
        seconds = std::clamp(seconds, 0.0f, length_);
        if (seconds >= length_) {
            Al().alSourceStop(source_);
            state_ = State::Stopped;
            stoppedAt_ = length_;
            return;
        }
        // A stopped source keeps the offset for its next play; a paused or playing one seeks.
        Seek(seconds);
        stoppedAt_ = seconds;
    }

    float Position() const override {
        if (!clip_) return 0.0f;
        context_->MakeCurrent();
        if (state_ == State::Stopped) return stoppedAt_;
        ALfloat offset = 0.0f;
        Al().alGetSourcef(source_, AL_SEC_OFFSET, &offset);
        // Read after the offset: a source that ended in between reports the end, not a rewound 0.
        SyncEnd();
        return state_ == State::Stopped ? stoppedAt_ : std::min(float(offset), length_);
    }

    void Play() override {
        if (!clip_) return;
        context_->MakeCurrent();
        SyncEnd();
        if (state_ == State::Playing) return;
        if (state_ == State::Stopped) {
            if (stoppedAt_ >= length_) stoppedAt_ = 0.0f;
            Seek(stoppedAt_);
        }
        Al().alSourcePlay(source_);
        state_ = State::Playing;
    }

    void Pause() override {
        if (!clip_) return;
        context_->MakeCurrent();
        SyncEnd();
        if (state_ != State::Playing) return;
        Al().alSourcePause(source_);
        state_ = State::Paused;
    }

    bool IsPlaying() const override {
        if (!clip_) return false;
        context_->MakeCurrent();
        SyncEnd();
        return state_ == State::Playing;
    }

    void SetVolume(float volume) override {
        context_->MakeCurrent();
        Al().alSourcef(source_, AL_GAIN, std::max(volume, 0.0f));
    }
    void SetPitch(float pitch) override {
        context_->MakeCurrent();
        Al().alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f));
    }

private:
    enum class State { Stopped, Playing, Paused };

    // A source that played to its end is rewound before it takes an offset: the browser's OpenAL
    // fails on a seek past the last of its queue, which such a source is at.
    void Seek(float seconds) {
        if (state_ == State::Stopped) Al().alSourceRewind(source_);
        Al().alSourcef(source_, AL_SEC_OFFSET, seconds);
    }

    void SyncEnd() const {
        if (state_ != State::Playing) return;
        ALint alState = AL_PLAYING;
        Al().alGetSourcei(source_, AL_SOURCE_STATE, &alState);
        if (alState == AL_STOPPED) {
            state_ = State::Stopped;
            stoppedAt_ = length_;
        }
    }

    std::shared_ptr<OpenALAudioDevice::Context> context_;
    ALuint source_ = 0;
    const AudioClip* clip_ = nullptr;
    float length_ = 0.0f;
    mutable State state_ = State::Stopped;
    // The position while stopped; in the other states the source's own offset is the one that
    // counts.
    mutable float stoppedAt_ = 0.0f;
};

std::shared_ptr<OpenALAudioDevice::Context> CreateContext(ALCdevice* device, const std::vector<ALCint>& attributes,
                                                          std::string& error) {
    auto ctx = std::make_shared<OpenALAudioDevice::Context>();
    ctx->device = device;
    ctx->context = Al().alcCreateContext(device, attributes.data());
    if (!ctx->context) {
        error = "the audio device refused a context (error " + std::to_string(Al().alcGetError(device)) + ")";
        return nullptr;
    }
    ctx->MakeCurrent();
    // Every sound is heard as authored: no attenuation with distance.
    Al().alDistanceModel(AL_NONE);
    return ctx;
}

}  // namespace

OpenALAudioDevice::OpenALAudioDevice(std::shared_ptr<Context> context) : context_(std::move(context)) {}

OpenALAudioDevice::~OpenALAudioDevice() = default;

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(std::string& error) {
    if (!LoadOpenAL(error)) return nullptr;
    ALCdevice* device = Al().alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    auto ctx = CreateContext(device, {0}, error);
    if (!ctx) return nullptr;
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(std::move(ctx)));
}

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::OpenLoopback(int sampleRate, std::string& error) {
#ifndef DM_OPENAL_LOOPBACK
    (void)sampleRate;
    error = "this OpenAL has no loopback device";
    return nullptr;
#else
    if (!LoadOpenAL(error)) return nullptr;
    if (!Al().alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(Al().alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(Al().alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) {
        error = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Plain stereo mixing: no head-related filtering and no limiter, so levels can be measured.
    const std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    auto ctx = CreateContext(device, attributes, error);
    if (!ctx) return nullptr;
    ctx->render = render;
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(std::move(ctx)));
#endif
}

std::unique_ptr<AudioVoice> OpenALAudioDevice::CreateVoice() { return std::make_unique<OpenALVoice>(context_); }

void OpenALAudioDevice::Render(float* out, int frames) {
    // On an ordinary output device render is unset, so `out` is left as the caller passed it.
    if (!context_->render) return;
    context_->MakeCurrent();
    context_->render(context_->device, out, frames);
}

}  // namespace dm
