#pragma once

#include <string>
#include <vector>

#include "hovrast_export.h"

// The audio output library: one output device, fed by a data source that
// the library pulls in fixed blocks on a thread of its own, and a resampler
// for the blocks whose format differs from the source's.
namespace audioplayer {

// One block of interleaved signed 16-bit samples.
struct AudioFrame
{
    void *buffer = nullptr;
    int samples = 0; // per channel
    int channels = 1;
    int rate = -1; // Hz
    int bytesPerSample = 0;
};

class HOVRAST_EXPORT AudioDataSourceInterface
{
public:
    virtual ~AudioDataSourceInterface();
    // Fills exactly frame->samples × frame->channels samples of
    // frame->bytesPerSample bytes into frame->buffer. Called on the
    // library's audio thread.
    virtual bool PullAudioData(AudioFrame *frame) = 0;
};

class HOVRAST_EXPORT AudioPlayerObserverInterface
{
public:
    // The output device failed (it could not be opened, or went away).
    virtual bool OnPlayError() = 0;
    virtual bool OnDeviceChangeNotify() = 0;

protected:
    ~AudioPlayerObserverInterface() = default;
};

class HOVRAST_EXPORT AudioPlayerInterface
{
public:
    virtual ~AudioPlayerInterface();
    virtual int Init() = 0;
    virtual int GetOutputDevices(std::vector<std::string> *names) = 0;
    // Later output goes to the device of that name; an unknown or empty name
    // is the system's default device.
    virtual int SelectOutputDevice(const std::string &name) = 0;
    virtual int GetCurrentOutputDevice(std::string *name) = 0;
    virtual bool StartOutput() = 0;
    virtual void StopOutput() = 0;
    // Pulls blocks of `blockMs` milliseconds from `source` while the output
    // runs. With a null source it returns only after the last pull has
    // returned: no pull follows.
    virtual void SetDataSource(AudioDataSourceInterface *source, int blockMs) = 0;
    virtual void RegisterObserver(AudioPlayerObserverInterface *observer) = 0;
    // Why the sound system did not start or the last StartOutput found no
    // device, in the sound system's words; empty when neither failed.
    virtual std::string LastError() const { return std::string(); }
    // The sound system in use ("pulseaudio", "alsa" …); empty when none
    // started.
    virtual std::string DriverName() const { return std::string(); }
    // The channel count the output asks the device for.
    virtual int OutputChannels() const { return 2; }
};

class HOVRAST_EXPORT AudioResamplerInterface
{
public:
    virtual ~AudioResamplerInterface();
    // Converts src (s16) to dst's rate and channels, filling exactly
    // dst->samples × dst->channels samples (silence where the source falls
    // short). 0 on success, negative on a descriptor it cannot convert.
    virtual int Resample(const AudioFrame *src, AudioFrame *dst) = 0;
};

HOVRAST_EXPORT AudioPlayerInterface *CreateAudioPlayer();
HOVRAST_EXPORT void DestroyAudioPlayer(AudioPlayerInterface *&player);
HOVRAST_EXPORT AudioResamplerInterface *CreateAudioResampler();
HOVRAST_EXPORT void DestroyAudioResampler(AudioResamplerInterface *&resampler);

} // namespace audioplayer
